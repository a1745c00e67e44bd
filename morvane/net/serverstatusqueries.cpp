#include "net/serverstatusqueries.h"

#include "content/serveraddress.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QTimer>
#include <QTimerEvent>
#include <QUdpSocket>

#include <algorithm>

namespace {

// Datagrams read in one go; the rest wait for the next turn of the event loop, so a flood of
// them cannot hold it.
constexpr int RepliesPerTurn = 64;

} // namespace

struct ServerStatusQueries::Query {
    quint64 serial = 0;
    QString address;
    quint16 port = 0;
    int lookupId = -1;
    QHostAddress host;
    int sends = 0;
    int timerId = 0;
    QElapsedTimer sent;
};

ServerStatusQueries::ServerStatusQueries(QObject* parent) : ServerStatusSource(parent) {}

ServerStatusQueries::~ServerStatusQueries() {
    Clear();
}

void ServerStatusQueries::Ask(const QString& address) {
    if (std::find(queued_.begin(), queued_.end(), address) != queued_.end() ||
        std::any_of(inFlight_.begin(), inFlight_.end(),
                    [&](const auto& query) { return query->address == address; }))
        return;
    queued_.push_back(address);
    StartQueued();
}

void ServerStatusQueries::Clear() {
    for (const auto& query : inFlight_) {
        if (query->lookupId >= 0)
            QHostInfo::abortHostLookup(query->lookupId);
        if (query->timerId != 0)
            killTimer(query->timerId);
    }
    inFlight_.clear();
    queued_.clear();
}

void ServerStatusQueries::StartQueued() {
    while (inFlight_.size() < MaxInFlight && !queued_.empty()) {
        auto query = std::make_unique<Query>();
        query->serial = ++nextSerial_;
        query->address = queued_.front();
        queued_.pop_front();
        const quint64 serial = query->serial;
        const std::optional<ServerAddress> target = ParseServerAddress(query->address);
        query->port = target ? target->port : 0;
        inFlight_.push_back(std::move(query));
        if (!target) {
            QTimer::singleShot(0, this, [this, serial] {
                Finish(serial, {ServerStatusAnswer::State::UnknownHost, {}, 0});
            });
            continue;
        }
        // An IP address is answered without a look-up; a name resolves in Qt's own
        // resolver, and the answer comes back on the event loop.
        const int lookupId = QHostInfo::lookupHost(
            target->host, this, [this, serial](const QHostInfo& info) { Resolved(serial, info); });
        if (Query* started = Find(serial))
            started->lookupId = lookupId;
    }
}

void ServerStatusQueries::Resolved(quint64 serial, const QHostInfo& info) {
    Query* query = Find(serial);
    if (!query)
        return;
    query->lookupId = -1;
    if (!OpenSocket()) {
        Finish(serial, {ServerStatusAnswer::State::NoAnswer, {}, 0});
        return;
    }
    // An IPv4 address first: most servers have one; IPv6 only where the socket can reach it.
    const bool ipv6 = socket_->localAddress().protocol() != QAbstractSocket::IPv4Protocol;
    const QList<QHostAddress> addresses =
        info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>();
    auto chosen = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress& a) {
        return a.protocol() == QAbstractSocket::IPv4Protocol;
    });
    if (chosen == addresses.end() && ipv6)
        chosen = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress& a) {
            return a.protocol() == QAbstractSocket::IPv6Protocol;
        });
    if (chosen == addresses.end()) {
        Finish(serial, {ServerStatusAnswer::State::UnknownHost, {}, 0});
        return;
    }
    query->host = *chosen;
    Send(*query);
}

void ServerStatusQueries::Send(Query& query) {
    socket_->writeDatagram(StatusQueryDatagram, query.host, query.port);
    ++query.sends;
    query.sent.start();
    query.timerId = startTimer(AttemptMs);
}

void ServerStatusQueries::timerEvent(QTimerEvent* event) {
    const int timerId = event->timerId();
    killTimer(timerId);
    const auto query = std::find_if(inFlight_.begin(), inFlight_.end(),
                                    [&](const auto& q) { return q->timerId == timerId; });
    if (query == inFlight_.end())
        return;
    (*query)->timerId = 0;
    if ((*query)->sends < 2)
        Send(**query);
    else
        Finish((*query)->serial, {ServerStatusAnswer::State::NoAnswer, {}, 0});
}

// Every call reads at least once, also when nothing seems to wait: only a read lets the
// socket report the next datagram, and a report can come for a datagram that an earlier read
// already took. Without that read the socket would never report a datagram again.
void ServerStatusQueries::ReadReplies() {
    for (int i = 0; i < RepliesPerTurn && (i == 0 || socket_->hasPendingDatagrams()); ++i) {
        QHostAddress from;
        quint16 port = 0;
        // A longer datagram is cut at the buffer's end; the rest of it is discarded.
        const qint64 size = socket_->readDatagram(buffer_.data(), buffer_.size(), &from, &port);
        if (size < 0)
            break;
        std::vector<quint64> askers;
        for (const auto& query : inFlight_) {
            if (query->sends > 0 && query->port == port &&
                query->host.isEqual(from, QHostAddress::ConvertV4MappedToIPv4))
                askers.push_back(query->serial);
        }
        if (askers.empty())
            continue;
        const std::optional<ServerStatus> status =
            ReadStatusReply(QByteArrayView(buffer_.constData(), size));
        if (!status)
            continue;
        for (quint64 serial : askers) {
            if (const Query* query = Find(serial))
                Finish(serial,
                       {ServerStatusAnswer::State::Answered, *status, query->sent.elapsed()});
        }
    }
    if (socket_->hasPendingDatagrams())
        QTimer::singleShot(0, this, &ServerStatusQueries::ReadReplies);
}

void ServerStatusQueries::Finish(quint64 serial, const ServerStatusAnswer& answer) {
    const auto found = std::find_if(inFlight_.begin(), inFlight_.end(),
                                    [&](const auto& query) { return query->serial == serial; });
    if (found == inFlight_.end())
        return;
    const std::unique_ptr<Query> query = std::move(*found);
    inFlight_.erase(found);
    if (query->lookupId >= 0)
        QHostInfo::abortHostLookup(query->lookupId);
    if (query->timerId != 0)
        killTimer(query->timerId);
    emit Answered(query->address, answer);
    StartQueued();
}

ServerStatusQueries::Query* ServerStatusQueries::Find(quint64 serial) {
    const auto found = std::find_if(inFlight_.begin(), inFlight_.end(),
                                    [&](const auto& query) { return query->serial == serial; });
    return found == inFlight_.end() ? nullptr : found->get();
}

bool ServerStatusQueries::OpenSocket() {
    if (socket_)
        return true;
    // Both address families where the system has them, else IPv4 alone.
    for (const QHostAddress& any :
         {QHostAddress(QHostAddress::Any), QHostAddress(QHostAddress::AnyIPv4)}) {
        auto socket = std::make_unique<QUdpSocket>(this);
        if (!socket->bind(any, 0))
            continue;
        socket_ = socket.release();
        buffer_.resize(StatusReplyBound);
        connect(socket_, &QUdpSocket::readyRead, this, &ServerStatusQueries::ReadReplies);
        return true;
    }
    return false;
}

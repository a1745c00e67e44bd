#pragma once

#include "content/serverstatussource.h"

#include <QByteArray>
#include <QHostAddress>

#include <deque>
#include <memory>
#include <vector>

class QHostInfo;
class QTimerEvent;
class QUdpSocket;

// Server status over UDP, on the event loop: names resolve through QHostInfo, one socket
// sends StatusQueryDatagram and reads the replies. Only a reply from the address and port a
// query was sent to counts; any other datagram, and one that is no status reply, is dropped.
// A query is sent again once after AttemptMs without a reply and gives up ("no answer")
// after AttemptMs more. At most MaxInFlight queries run at a time (resolving or waiting);
// the others wait their turn in the order they were asked.
class ServerStatusQueries : public ServerStatusSource {
    Q_OBJECT

  public:
    static constexpr int MaxInFlight = 16;
    static constexpr int AttemptMs = 500;

    explicit ServerStatusQueries(QObject* parent = nullptr);
    ~ServerStatusQueries() override;

    void Ask(const QString& address) override;
    void Clear() override;

  protected:
    // A query's attempt is over without a reply: sent again once, then "no answer".
    void timerEvent(QTimerEvent* event) override;

  private:
    struct Query;

    void StartQueued();
    void Resolved(quint64 serial, const QHostInfo& info);
    void Send(Query& query);
    void ReadReplies();
    void Finish(quint64 serial, const ServerStatusAnswer& answer);
    Query* Find(quint64 serial);
    bool OpenSocket();

    std::deque<QString> queued_;
    std::vector<std::unique_ptr<Query>> inFlight_;
    QUdpSocket* socket_ = nullptr;
    QByteArray buffer_;
    quint64 nextSerial_ = 0;
};

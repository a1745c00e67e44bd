#include "support/statusresponder.h"

#include "content/serverstatus.h"

#include "support/temptree.h"

#include <QNetworkDatagram>
#include <QTimer>

QByteArray RecordedReply(const QString& name) {
    // MORVANE_TEST_DATA is a path built in at compile time.
    return ReadTestFile(QStringLiteral(MORVANE_TEST_DATA "/") + name);
}

StatusResponder::StatusResponder(QByteArray replyDatagram, QObject* parent)
    : QObject(parent), reply(std::move(replyDatagram)) {
    // Port 0 lets the system choose; address() reports the port that was chosen.
    socket_.bind(QHostAddress::LocalHost, 0);
    other_.bind(QHostAddress::LocalHost, 0);
    connect(&socket_, &QUdpSocket::readyRead, this, &StatusResponder::Receive);
}

QString StatusResponder::address() const {
    return QStringLiteral("127.0.0.1:%1").arg(socket_.localPort());
}

void StatusResponder::Receive() {
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram query = socket_.receiveDatagram();
        received_.append(query.data());
        // Any datagram other than the exact status query is kept but never answered.
        if (query.data() != StatusQueryDatagram || mode == Mode::Silent)
            continue;
        const QHostAddress to = query.senderAddress();
        const quint16 port = quint16(query.senderPort());
        // The sender is captured by value. Even with a delay of 0 the reply goes out only once the
        // event loop runs.
        QTimer::singleShot(delayMs, this, [this, to, port] {
            for (const QByteArray& stray : strays)
                socket_.writeDatagram(stray, to, port);
            (mode == Mode::FromOtherPort ? other_ : socket_).writeDatagram(reply, to, port);
            ++repliesSent_;
            emit replied();
        });
    }
}

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUdpSocket>

// A datagram a real Quake 2 server sent (tests/data/<name>), read from the source tree.
QByteArray RecordedReply(const QString& name);

// A Quake 2 server on 127.0.0.1 as far as its status goes: every datagram it receives is kept,
// and a status query is answered with `reply`, after `delayMs`, from its own port or, to
// play a stranger, from another one. Any `strays` are sent from its own port first.
class StatusResponder : public QObject {
    Q_OBJECT

  public:
    enum class Mode { Reply, Silent, FromOtherPort };

    explicit StatusResponder(QByteArray reply = RecordedReply("q2-status-reply-players.bin"),
                             QObject* parent = nullptr);

    QString address() const; // "127.0.0.1:<port>"
    const QList<QByteArray>& received() const { return received_; }
    int repliesSent() const { return repliesSent_; }

    Mode mode = Mode::Reply;
    int delayMs = 0;
    QByteArray reply;
    QList<QByteArray> strays;

  signals:
    void replied();

  private:
    void Receive();

    QUdpSocket socket_;
    QUdpSocket other_;
    QList<QByteArray> received_;
    int repliesSent_ = 0;
};

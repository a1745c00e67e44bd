#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The connectionless status query of a Quake 2 server: the one datagram this launcher ever
// sends to a server.
inline const QByteArray StatusQueryDatagram = QByteArrayLiteral("\xff\xff\xff\xffstatus\n");

// Bounds of what a reply may make us keep, whatever it holds: bytes read of one datagram (the
// rest is cut off), players listed by name, characters of a text (a server's own limit for an
// info value is 64 bytes).
inline constexpr qsizetype StatusReplyBound = 16384;
inline constexpr qsizetype MaxListedPlayers = 256;
inline constexpr qsizetype MaxStatusText = 64;

struct ServerPlayer {
    int score = 0;
    int ping = 0;
    QString name;

    bool operator==(const ServerPlayer&) const = default;
};

// What a server says about itself in its status reply.
struct ServerStatus {
    QString hostname;
    QString mapname;
    int maxclients = 0;    // 0 when the server gave no number
    bool needpass = false; // players need a password (bit 1 of needpass; bit 2 is spectators')
    int playerCount = 0;   // every player line of the reply
    QList<ServerPlayer> players; // the first MaxListedPlayers of them

    bool operator==(const ServerStatus&) const = default;
};

// The state of one server as the address book and the host box show it.
struct ServerStatusAnswer {
    enum class State { Asking, Answered, NoAnswer, UnknownHost };
    State state = State::Asking;
    ServerStatus status;    // when Answered
    qint64 roundTripMs = 0; // when Answered

    bool operator==(const ServerStatusAnswer&) const = default;
};

// Reads a status reply: "\xff\xff\xff\xffprint\n", a line of "\key\value" pairs, then one
// line "score ping \"name\"" per player. Only the first StatusReplyBound bytes are looked at.
// None when the header is missing (the datagram is no status reply). A line end missing at
// the end of the datagram ends the last line all the same; a key without a value has the
// empty value; the first of repeated keys counts; lines that are no player line are skipped.
// Texts are cut to MaxStatusText characters and made safe to show (ServerText).
std::optional<ServerStatus> ReadStatusReply(QByteArrayView datagram);

// A text a server sent, as shown: UTF-8 when the bytes are valid UTF-8, else the Quake
// character set (the upper half is the lower half in another colour, so the high bit is
// dropped); control and format characters, which could move or hide other text, become
// U+FFFD. Cut to MaxStatusText characters.
QString ServerText(QByteArrayView bytes);

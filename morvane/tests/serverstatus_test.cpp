/*
 * Tests reading a game server's status reply and turning it into text. ReadStatusReply parses a
 * datagram into a ServerStatus, ServerText makes one server-sent string fit to show, and
 * ParseServerAddress reads an address as a player types it. StatusLine and StatusToolTip describe
 * a ServerStatusAnswer. Replies come from recorded files through RecordedReply. Damaged replies
 * are made by cutting or extending them, so the parser is checked on every prefix and on replies
 * far beyond its bound.
 */
#include "content/serveraddress.h"
#include "content/serverstatus.h"
#include "content/serverstatustext.h"

#include "support/statusresponder.h"

#include <gtest/gtest.h>

namespace {

// The fixed prefix every status reply starts with. A datagram that does not begin with all of it
// reads as no reply.
const QByteArray Header = QByteArrayLiteral("\xff\xff\xff\xffprint\n");

QByteArray Players() {
    return RecordedReply("q2-status-reply-players.bin");
}

// The recorded reply's info line and players, the players replaced.
QByteArray WithPlayers(const QByteArray& lines) {
    // Keeps everything up to and including the first line end after the header, that is the info
    // line, and puts the given lines in place of the recorded players.
    const QByteArray players = Players();
    return players.left(players.indexOf('\n', Header.size()) + 1) + lines;
}

// The recorded reply from an empty server reads with hostname noname and no players. The players
// reply gives two players, each with its three fields in the order of its reply line.
TEST(StatusReplyTest, RecordedRepliesOfARealServer) {
    const std::optional<ServerStatus> empty =
        ReadStatusReply(RecordedReply("q2-status-reply-empty.bin"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, (ServerStatus{"noname", "q2dm1", 16, false, 0, {}}));

    const std::optional<ServerStatus> players = ReadStatusReply(Players());
    ASSERT_TRUE(players);
    EXPECT_EQ(*players,
              (ServerStatus{
                  "Friday Frags", "q2dm1", 16, false, 2, {{0, 0, "Ranger"}, {1, 0, "Big Mike"}}}));
}

// A named datagram and what ReadStatusReply must return for it; nullopt means the datagram is not
// a status reply.
struct HostileReply {
    const char* name;
    QByteArray datagram;
    std::optional<ServerStatus> expected;
};

TEST(StatusReplyTest, DamagedAndHostileReplies) {
    const QByteArray players = Players();
    const QList<ServerPlayer> both = {{0, 0, "Ranger"}, {1, 0, "Big Mike"}};
    // Anything that does not start with the full header is rejected. After the header, parsing is
    // lenient: a cut line keeps what was read, a key without a value gives an empty field, and the
    // first of repeated keys wins. Also, needpass 1 sets the password flag but 2 does not, numbers
    // are held to plus or minus 2147483647, and lines that lack two numbers and a quoted name are
    // skipped.
    const HostileReply cases[] = {
        {"empty datagram", "", std::nullopt},
        {"no header", players.mid(4), std::nullopt},
        {"another reply", "\xff\xff\xff\xffinfo\n\\hostname\\x\n", std::nullopt},
        {"header cut short", players.left(9), std::nullopt},
        {"header alone", Header, ServerStatus{}},
        {"cut inside the info line", players.left(0x70), ServerStatus{"Fr", "", 0, false, 0, {}}},
        {"cut inside the last name", players.chopped(4),
         ServerStatus{"Friday Frags", "q2dm1", 16, false, 2, {{0, 0, "Ranger"}, {1, 0, "Big Mi"}}}},
        {"no line end at the end", players.chopped(1),
         ServerStatus{"Friday Frags", "q2dm1", 16, false, 2, both}},
        {"keys without values", Header + "\\hostname\\\\mapname\\\\maxclients",
         ServerStatus{"", "", 0, false, 0, {}}},
        {"a key without a value at the end", Header + "\\mapname\\q2dm2\\hostname",
         ServerStatus{"", "q2dm2", 0, false, 0, {}}},
        {"the first of repeated keys",
         Header + "hostname\\a\\hostname\\b\\maxclients\\8\\maxclients\\9",
         ServerStatus{"a", "", 8, false, 0, {}}},
        {"a player password", Header + "\\needpass\\1", ServerStatus{"", "", 0, true, 0, {}}},
        {"a spectator password only", Header + "\\needpass\\2", ServerStatus{}},
        {"numbers beyond int",
         Header + "\\maxclients\\99999999999999999999\n-99999999999 7 \"x\"\n",
         ServerStatus{"", "", 2147483647, false, 1, {{-2147483647, 7, "x"}}}},
        {"lines that are no player",
         WithPlayers("\n\nscore ping name\n3 \"x\"\n4 5 x\n0 0 \"ok\"\n"),
         ServerStatus{"Friday Frags", "q2dm1", 16, false, 1, {{0, 0, "ok"}}}},
    };
    for (const HostileReply& c : cases)
        EXPECT_EQ(ReadStatusReply(c.datagram), c.expected) << c.name;
}

// Every prefix, from zero bytes up to the whole reply, must either parse or be rejected. Any
// prefix at least as long as the header gives a status, and its count never exceeds the two
// players recorded.
TEST(StatusReplyTest, EveryPrefixOfARealReplyReadsWithoutHarm) {
    const QByteArray players = Players();
    for (qsizetype n = 0; n <= players.size(); ++n) {
        const std::optional<ServerStatus> status = ReadStatusReply(players.left(n));
        EXPECT_EQ(status.has_value(), n >= Header.size()) << n;
        if (status) {
            EXPECT_LE(status->playerCount, 2) << n;
        }
    }
}

// Whatever follows the bound is not looked at: a megabyte of players reads exactly as its
// first StatusReplyBound bytes (and not as fewer), and listing stops at MaxListedPlayers names.
TEST(StatusReplyTest, ThousandsOfPlayersAreCutAtTheBound) {
    // 120000 player lines of eight bytes each make about a megabyte.
    QByteArray lines;
    for (int i = 0; i < 120000; ++i)
        lines += "0 0 \"p\"\n";
    const QByteArray huge = WithPlayers(lines);
    const std::optional<ServerStatus> status = ReadStatusReply(huge);
    ASSERT_TRUE(status);
    // The result equals reading the first StatusReplyBound bytes but not 8 bytes fewer, which is
    // one player line less, so the whole bound is read.
    EXPECT_EQ(status, ReadStatusReply(huge.left(StatusReplyBound)));
    EXPECT_NE(status, ReadStatusReply(huge.left(StatusReplyBound - 8)));
    EXPECT_EQ(status->players.size(), MaxListedPlayers);
    EXPECT_GT(status->playerCount, MaxListedPlayers);
    // Each player line takes 8 bytes, so the count cannot pass StatusReplyBound / 8.
    EXPECT_LE(status->playerCount, StatusReplyBound / 8);
}

TEST(StatusReplyTest, ServerTextsAreShownSafely) {
    const struct {
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"Ranger", "Ranger"},
        {"J\xc3\xbcrgen", QString::fromUtf8("J\xc3\xbcrgen")},
        // Not UTF-8: the Quake character set, whose upper half is the lower one in colour.
        {"\xd2\xe1\xee\xe7\xe5\xf2", "Ranger"},
        {"\x01"
         "Evil\x1b[31m\x7f",
         "\ufffdEvil\ufffd[31m\ufffd"},
        {"\x8a"
         "two\x8dlines",
         "\ufffdtwo\ufffdlines"},
        {"a\xe2\x80\xae"
         "b\xe2\x80\xa8"
         "c",
         "a\ufffdb\ufffdc"}, // right-to-left override, line separator
        {"<b>bold</b> &amp;", "<b>bold</b> &amp;"},
        {QByteArray(200, 'x'), QString(MaxStatusText, 'x')},
        // A character outside the basic plane is never cut in half.
        {QByteArray(MaxStatusText - 1, 'x') + "\xf0\x9f\x98\x80", QString(MaxStatusText - 1, 'x')},
    };
    // Stray control characters, invalid bytes, the direction override and the line separator each
    // become U+FFFD. Markup is left as it is, since escaping is the tool tip's job. Text is cut at
    // MaxStatusText characters, dropping a whole character that does not fit.
    for (const auto& c : cases)
        EXPECT_EQ(ServerText(c.bytes), c.shown) << c.bytes.toHex().constData();
}

TEST(ServerAddressTest, AddressesAsPlayersTypeThem) {
    const struct {
        QString text;
        std::optional<ServerAddress> address;
    } cases[] = {
        {"q2.example.net", ServerAddress{"q2.example.net", 27910}},
        {" 10.0.0.1:27911 ", ServerAddress{"10.0.0.1", 27911}},
        {"[::1]:27912", ServerAddress{"::1", 27912}},
        {"[::1]", ServerAddress{"::1", 27910}},
        {"fe80::1", ServerAddress{"fe80::1", 27910}},
        {"host:65535", ServerAddress{"host", 65535}},
        {"", std::nullopt},
        {":27910", std::nullopt},
        {"host:", std::nullopt},
        {"host:0", std::nullopt},
        {"host:65536", std::nullopt},
        {"host:27x", std::nullopt},
        {"two words", std::nullopt},
        {"host\t:27910", std::nullopt},
        {"[::1", std::nullopt},
        {"[::1]27910", std::nullopt},
        {"[]:27910", std::nullopt},
    };
    // A bare host or IPv6 address gets port 27910. A port must be 1 to 65535 and follow a colon
    // directly, and an IPv6 address needs brackets to take a port. Spaces around the text are
    // trimmed, but white space inside it rejects the text.
    for (const auto& c : cases)
        EXPECT_EQ(ParseServerAddress(c.text), c.address) << c.text.toStdString();
}

// An answered line joins hostname, map, players/max and ping with middle dots. A max of 0 shows
// just the player count, a locked server adds the word password, and empty fields are dropped, as
// the last case shows.
TEST(StatusTextTest, LinesForEveryState) {
    using State = ServerStatusAnswer::State;
    ServerStatus locked{"Lan", "q2ctf2", 0, true, 3, {}};
    const struct {
        ServerStatusAnswer answer;
        QString line;
    } cases[] = {
        {{State::Asking, {}, 0}, "asking..."},
        {{State::NoAnswer, {}, 0}, "no answer"},
        {{State::UnknownHost, {}, 0}, "unknown host"},
        {{State::Answered, *ReadStatusReply(Players()), 23},
         "Friday Frags \u00b7 q2dm1 \u00b7 2/16 \u00b7 23 ms"},
        {{State::Answered, locked, 140},
         "Lan \u00b7 q2ctf2 \u00b7 3 \u00b7 password \u00b7 140 ms"},
        {{State::Answered, ServerStatus{}, 0}, "0 \u00b7 0 ms"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusLine(c.answer), c.line);
}

// With 40 players listed, the tip shows the first 32 names, 0 to 31, then 'and 8 more', that is 40
// less the 32 shown. Every server text is HTML-escaped inside a paragraph that keeps its white
// space.
TEST(StatusTextTest, ToolTipEscapesWhatTheServerSentAndListsTheFirstPlayers) {
    ServerStatusAnswer answer{ServerStatusAnswer::State::Answered, {}, 5};
    answer.status.hostname = "<b>x</b>&";
    answer.status.playerCount = 40;
    for (int i = 0; i < 40; ++i)
        answer.status.players.append({0, 0, i == 0 ? QString("<img src=x>") : QString::number(i)});
    const QString tip = StatusToolTip(answer);
    EXPECT_TRUE(tip.startsWith("<p style=\"white-space:pre\">&lt;b&gt;x&lt;/b&gt;&amp; \u00b7 "))
        << tip.toStdString();
    EXPECT_TRUE(tip.contains("<br>&lt;img src=x&gt;<br>1<br>"));
    EXPECT_TRUE(tip.contains("<br>31<br>and 8 more</p>"));
    EXPECT_FALSE(tip.contains("<br>32<"));

    // A state without a status gives just its line inside the paragraph.
    EXPECT_EQ(StatusToolTip({ServerStatusAnswer::State::NoAnswer, {}, 0}),
              "<p style=\"white-space:pre\">no answer</p>");
}

} // namespace

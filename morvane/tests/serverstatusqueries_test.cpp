/*
 * Checks ServerStatusQueries, which sends one status datagram per asked address and emits Answered
 * with that address and a ServerStatusAnswer, against local StatusResponder servers. Answers
 * records every emission in order, and each test polls it with a bounded wait. The cases cover
 * recorded replies, a timeout with one retry, replies from a wrong port or without a header, stray
 * and oversized datagrams, addresses that name no server, asking an address twice, the cap on
 * queries in flight, and Clear.
 */
#include "net/serverstatusqueries.h"

#include "support/statusresponder.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using State = ServerStatusAnswer::State;

// Generous bound on every wait: the tests stop by themselves, also when a query never ends.
constexpr int WaitMs = 10000;

// Every answer a source gives, in order.
class Answers {
  public:
    explicit Answers(ServerStatusSource& source) {
        // The private context_ is the receiver, so the connection ends when this Answers object is
        // destroyed and the lambda's this never dangles.
        QObject::connect(&source, &ServerStatusSource::Answered, &context_,
                         [this](const QString& address, const ServerStatusAnswer& answer) {
                             list.append({address, answer});
                         });
    }
    bool waitFor(qsizetype count) {
        // True once at least count answers have arrived; more answers do not make it fail.
        return QTest::qWaitFor([&] { return list.size() >= count; }, WaitMs);
    }
    std::map<QString, ServerStatusAnswer> byAddress() const {
        std::map<QString, ServerStatusAnswer> answers;
        for (const auto& [address, answer] : list)
            answers.emplace(address, answer);
        return answers;
    }

    QList<std::pair<QString, ServerStatusAnswer>> list;

  private:
    QObject context_;
};

class StatusQueriesTest : public ::testing::Test {
  protected:
    ServerStatusQueries queries;
    // Declared after queries, so it connects to a source that exists and is destroyed before it.
    Answers answers{queries};
};

TEST_F(StatusQueriesTest, RecordedRepliesAnswerTheStatusQuery) {
    StatusResponder players;
    StatusResponder empty(RecordedReply("q2-status-reply-empty.bin"));
    StatusResponder byName;
    // Same port as byName, reached through the name localhost, so this address has to be resolved.
    const QString named = "localhost:" + byName.address().section(':', 1);
    queries.Ask(players.address());
    queries.Ask(empty.address());
    queries.Ask(named);
    // Ask returns without emitting anything.
    EXPECT_TRUE(answers.list.isEmpty()) << "answers come later, on the event loop";
    ASSERT_TRUE(answers.waitFor(3));
    const auto answered = answers.byAddress();
    EXPECT_EQ(answered.at(players.address()).state, State::Answered);
    // The parsed status must equal parsing the same recorded file directly.
    EXPECT_EQ(answered.at(players.address()).status,
              ReadStatusReply(RecordedReply("q2-status-reply-players.bin")));
    EXPECT_EQ(answered.at(empty.address()).status.hostname, "noname");
    EXPECT_EQ(answered.at(named).status.hostname, "Friday Frags");
    EXPECT_GE(answered.at(players.address()).roundTripMs, 0);
    // Each server received exactly one datagram, the status query: an answer stops any retry.
    for (const StatusResponder* server : {&players, &empty, &byName})
        EXPECT_EQ(server->received(), QList<QByteArray>{StatusQueryDatagram});
}

// Cases made from the recorded reply: how the server answers, what the query makes of it,
// and how many queries the server saw (one retry at most).
TEST_F(StatusQueriesTest, OnlyAReplyFromTheAddressAndPortAskedCounts) {
    const QByteArray recorded = RecordedReply("q2-status-reply-players.bin");
    // Grows the recorded reply by player lines of 8 bytes each until it passes 60000 bytes.
    QByteArray oversized = recorded;
    while (oversized.size() < 60000)
        oversized += "0 0 \"p\"\n";
    // queries is how many datagrams the server must have seen: 1 for the first attempt, 2 with one
    // retry. A server delayed AttemptMs + 200 ms answers after the retry went out and still
    // counts; one delayed 3 × AttemptMs answers too late for both.
    const struct {
        const char* name;
        StatusResponder::Mode mode;
        int delayMs;
        QList<QByteArray> strays;
        QByteArray reply;
        State expected;
        int queries;
    } cases[] = {
        {"answering at once", StatusResponder::Mode::Reply, 0, {}, recorded, State::Answered, 1},
        {"silent", StatusResponder::Mode::Silent, 0, {}, recorded, State::NoAnswer, 2},
        {"slow: the first reply arrives after the retry",
         StatusResponder::Mode::Reply,
         ServerStatusQueries::AttemptMs + 200,
         {},
         recorded,
         State::Answered,
         2},
        {"too slow: the replies arrive after giving up",
         StatusResponder::Mode::Reply,
         3 * ServerStatusQueries::AttemptMs,
         {},
         recorded,
         State::NoAnswer,
         2},
        {"replying from another port",
         StatusResponder::Mode::FromOtherPort,
         0,
         {},
         recorded,
         State::NoAnswer,
         2},
        {"datagrams that are no reply first",
         StatusResponder::Mode::Reply,
         0,
         {"", "garbage", recorded.mid(4), "\xff\xff\xff\xffprint"},
         recorded,
         State::Answered,
         1},
        {"a datagram far beyond the bound",
         StatusResponder::Mode::Reply,
         0,
         {},
         oversized,
         State::Answered,
         1},
        {"a reply without a header",
         StatusResponder::Mode::Reply,
         0,
         {},
         recorded.mid(4),
         State::NoAnswer,
         2},
    };
    std::vector<std::unique_ptr<StatusResponder>> servers;
    for (const auto& c : cases) {
        servers.push_back(std::make_unique<StatusResponder>(c.reply));
        servers.back()->mode = c.mode;
        servers.back()->delayMs = c.delayMs;
        servers.back()->strays = c.strays;
        queries.Ask(servers.back()->address());
    }
    // One answer per case.
    ASSERT_TRUE(answers.waitFor(std::size(cases)));
    // The replies of the servers that were too slow arrive after all; they change nothing.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Then waits until every replying server has sent all its replies, late ones included;
            // servers in other modes are not waited for.
            return std::all_of(servers.begin(), servers.end(), [](const auto& server) {
                return server->mode != StatusResponder::Mode::Reply ||
                       server->repliesSent() == server->received().size();
            });
        },
        WaitMs));
    // A short extra turn lets a late datagram be handled before the count; it must still be one
    // answer per server.
    QTest::qWait(50);
    ASSERT_EQ(answers.list.size(), qsizetype(std::size(cases)));

    const auto answered = answers.byAddress();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ServerStatusAnswer& answer = answered.at(servers[i]->address());
        EXPECT_EQ(answer.state, cases[i].expected) << cases[i].name;
        EXPECT_EQ(servers[i]->received().size(), cases[i].queries) << cases[i].name;
    }
    // servers[6] is the oversized case.
    const StatusResponder& beyondTheBound = *servers[6];
    ASSERT_EQ(beyondTheBound.reply, oversized);
    const ServerStatus& cut = answered.at(beyondTheBound.address()).status;
    EXPECT_EQ(cut.hostname, "Friday Frags");
    EXPECT_EQ(cut.players.size(), MaxListedPlayers);
    // Only MaxListedPlayers names are kept, and the count is below StatusReplyBound / 8, the
    // number of 8-byte player lines that fit in the bound, so the reply was cut near the bound.
    EXPECT_LT(cut.playerCount, StatusReplyBound / 8);
}

// More datagrams than are read in one go: the rest are read on the next turns, and the
// socket goes on reporting replies afterwards.
TEST_F(StatusQueriesTest, ABurstOfDatagramsLeavesTheSocketListening) {
    StatusResponder burst;
    // Two hundred stray datagrams reach the socket before the reply.
    burst.strays = QList<QByteArray>(200, "garbage");
    queries.Ask(burst.address());
    ASSERT_TRUE(answers.waitFor(1));
    EXPECT_EQ(answers.list[0].second.state, State::Answered);
    for (int i = 0; i < 3; ++i) {
        StatusResponder later;
        queries.Ask(later.address());
        ASSERT_TRUE(answers.waitFor(i + 2));
        EXPECT_EQ(answers.list.last().second.state, State::Answered) << i;
        // Each later server answers on its first query, so the socket still reports arrivals after
        // the burst.
        EXPECT_EQ(later.received().size(), 1) << i;
    }
}

TEST_F(StatusQueriesTest, AddressesThatNameNoServerAreUnknownHosts) {
    queries.Ask("");
    queries.Ask("127.0.0.1:0");
    // An empty string, port 0 and text with a blank each give UnknownHost.
    queries.Ask("two words");
    ASSERT_TRUE(answers.waitFor(3));
    for (const auto& [address, answer] : answers.list)
        EXPECT_EQ(answer.state, State::UnknownHost) << address.toStdString();
}

TEST_F(StatusQueriesTest, AnAddressBeingAskedIsAskedOnce) {
    StatusResponder server;
    queries.Ask(server.address());
    // Asked again while the first query is pending: no second query and no second answer.
    queries.Ask(server.address());
    ASSERT_TRUE(answers.waitFor(1));
    // Waits a little longer so that a second answer would show.
    QTest::qWait(50);
    EXPECT_EQ(answers.list.size(), 1);
    EXPECT_EQ(server.received().size(), 1);
}

// When the first silent server gives up, exactly as many servers have been asked as may be
// in flight; the others follow, and every server is asked twice in the end.
TEST_F(StatusQueriesTest, AtMostAFixedNumberOfQueriesAreInFlight) {
    std::vector<std::unique_ptr<StatusResponder>> servers;
    // Four more silent servers than may be in flight, so four have to wait.
    for (int i = 0; i < ServerStatusQueries::MaxInFlight + 4; ++i) {
        servers.push_back(std::make_unique<StatusResponder>());
        servers.back()->mode = StatusResponder::Mode::Silent;
        queries.Ask(servers.back()->address());
    }
    int askedAtFirstAnswer = -1;
    QObject context;
    // The first Answered comes from the first silent server giving up after its retry; at that
    // moment, counts the servers that have received anything.
    QObject::connect(&queries, &ServerStatusSource::Answered, &context, [&] {
        if (askedAtFirstAnswer < 0)
            askedAtFirstAnswer =
                int(std::count_if(servers.begin(), servers.end(),
                                  [](const auto& s) { return !s->received().isEmpty(); }));
    });
    ASSERT_TRUE(answers.waitFor(qsizetype(servers.size())));
    // Exactly MaxInFlight had been asked; the rest start only as slots free up.
    EXPECT_EQ(askedAtFirstAnswer, ServerStatusQueries::MaxInFlight);
    for (const auto& server : servers)
        EXPECT_EQ(server->received().size(), 2);
}

TEST_F(StatusQueriesTest, ClearForgetsWhatIsBeingAsked) {
    std::vector<std::unique_ptr<StatusResponder>> silent;
    // Fills every slot with a silent server.
    for (int i = 0; i < ServerStatusQueries::MaxInFlight; ++i) {
        silent.push_back(std::make_unique<StatusResponder>());
        silent.back()->mode = StatusResponder::Mode::Silent;
        queries.Ask(silent.back()->address());
    }
    StatusResponder waiting;
    queries.Ask(waiting.address()); // queued behind the others
    // Clears only once the first query is out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !silent.front()->received().isEmpty(); }, WaitMs));
    queries.Clear();
    QTest::qWait(3 * ServerStatusQueries::AttemptMs);
    // The pending queries were dropped without a retry, the queued one was never sent, and nothing
    // was emitted.
    EXPECT_EQ(silent.front()->received().size(), 1) << "no retry after Clear";
    EXPECT_TRUE(waiting.received().isEmpty());
    EXPECT_TRUE(answers.list.isEmpty());
}

} // namespace

// Server status for a full address book (127 entries) on loopback: 127 local servers, each
// replaying the reply a real Quake 2 server sent, run in a thread of their own so that the
// launcher's event loop does only the launcher's work.
//
// BM_StatusQueries: the queries alone, every server asked at once. The time runs from the
// first question to the last answer.
// BM_AddressBookWindow: the address book window holding the 127 entries, shown; it asks every
// server once it is on the screen. The time runs from its first question to the last line
// showing its server's answer.
//
// Both report how many servers answered (answered, of 127) and two measures of the longest
// stall of the event loop while the answers arrive, the largest of all iterations:
// max_stall_ms, the longest gap between two ticks of a 1 ms timer (it includes up to 1 ms of
// the timer's own period, and any time the system gave the process no processor), and
// max_event_cpu_ms, the processor time of the longest handling of one event (a socket's
// report, a timer, a paint) from the event loop: the launcher's own share of a stall, which a
// busy machine does not lengthen.
#include "floortimes.h"
#include "installationgenerator.h"
#include "returninguser.h"
#include "runbenchmarks.h"

#include "content/addressbookdialog.h"
#include "launch/programstate.h"
#include "net/serverstatusqueries.h"

#include "support/statusresponder.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <ctime>
#endif
#include <vector>

namespace {

constexpr int BookSize = int(MaxAddressBookEntries);

// The 127 servers, in a thread with its own event loop.
class Servers {
  public:
    Servers() {
        thread_.start();
        home_ = new QObject;
        home_->moveToThread(&thread_);
        QMetaObject::invokeMethod(
            home_,
            [this] {
                for (int i = 0; i < BookSize; ++i)
                    addresses_.append(
                        (new StatusResponder(RecordedReply("q2-status-reply-players.bin"), home_))
                            ->address());
            },
            Qt::BlockingQueuedConnection);
    }
    ~Servers() {
        QMetaObject::invokeMethod(
            home_, [this] { delete home_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    const QStringList& addresses() const { return addresses_; }

  private:
    QThread thread_;
    QObject* home_ = nullptr;
    QStringList addresses_;
};

// The processor time this thread has used.
std::chrono::nanoseconds ThreadCpuTime() {
#ifdef Q_OS_WIN
    FILETIME creation, exit, kernel, user;
    GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user);
    const auto ticks = [](const FILETIME& t) {
        return (quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return std::chrono::nanoseconds(100 * (ticks(kernel) + ticks(user)));
#else
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
#endif
}

// The application, timing the processor time of every event it hands out from the event loop
// (events sent while one is handled count with that one).
class EventTimingApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        const std::chrono::nanoseconds start = ThreadCpuTime();
        const bool handled = QApplication::notify(receiver, event);
        longestEvent = std::max(longestEvent, ThreadCpuTime() - start);
        --depth_;
        return handled;
    }

    std::chrono::nanoseconds longestEvent{};

  private:
    int depth_ = 0;
};

EventTimingApplication* App() {
    return static_cast<EventTimingApplication*>(QCoreApplication::instance());
}

// Stalls of the event loop: the longest gap between two ticks of a 1 ms timer, and the
// processor time of the longest handling of one event.
class StallMeter {
  public:
    StallMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            const Clock::time_point now = Clock::now();
            longestGap_ = std::max(longestGap_, now - lastTick_);
            lastTick_ = now;
        });
        Restart();
        timer_.start();
    }
    void Restart() {
        lastTick_ = Clock::now();
        longestGap_ = {};
        App()->longestEvent = {};
    }
    double LongestGapMs() const { return 1000 * Seconds(longestGap_); }
    double LongestEventCpuMs() const { return 1000 * Seconds(App()->longestEvent); }

  private:
    QTimer timer_;
    Clock::time_point lastTick_;
    Clock::duration longestGap_{};
};

// The queries, noting when the first question is asked.
class TimedQueries : public ServerStatusQueries {
  public:
    void Ask(const QString& address) override {
        if (!asked) {
            asked = true;
            stalls.Restart();
            start = Clock::now();
        }
        ServerStatusQueries::Ask(address);
    }

    StallMeter stalls;
    bool asked = false;
    Clock::time_point start;
};

// Runs the event loop until `count` answers have come from `source` (at most ten seconds);
// answers how many came.
int WaitForAnswers(ServerStatusSource& source, int count) {
    int answered = 0;
    QEventLoop loop;
    QObject::connect(&source, &ServerStatusSource::Answered, &loop,
                     [&](const QString&, const ServerStatusAnswer& answer) {
                         if (answer.state == ServerStatusAnswer::State::Answered)
                             ++answered;
                         if (answered == count)
                             loop.quit();
                     });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return answered;
}

// The worst of all iterations.
struct Worst {
    void Add(const StallMeter& stalls, int answered) {
        stallMs = std::max(stallMs, stalls.LongestGapMs());
        eventCpuMs = std::max(eventCpuMs, stalls.LongestEventCpuMs());
        fewestAnswered = std::min(fewestAnswered, answered);
    }
    void Report(benchmark::State& state) const {
        state.counters["max_stall_ms"] = stallMs;
        state.counters["max_event_cpu_ms"] = eventCpuMs;
        state.counters["answered"] = fewestAnswered;
    }

    double stallMs = 0;
    double eventCpuMs = 0;
    int fewestAnswered = BookSize;
};

void BM_StatusQueries(benchmark::State& state) {
    Servers servers;
    Worst worst;
    for (auto _ : state) {
        TimedQueries queries;
        for (const QString& address : servers.addresses())
            queries.Ask(address);
        const int answered = WaitForAnswers(queries, BookSize);
        state.SetIterationTime(Seconds(Clock::now() - queries.start));
        QCoreApplication::processEvents();
        worst.Add(queries.stalls, answered);
    }
    worst.Report(state);
}
BENCHMARK(BM_StatusQueries)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AddressBookWindow(benchmark::State& state) {
    Servers servers;
    AddressBook book;
    for (int i = 0; i < BookSize; ++i)
        book.append({QStringLiteral("Server %1").arg(i + 1), servers.addresses()[i]});
    ProgramState program;
    SilentPrompter prompter;
    Worst worst;
    for (auto _ : state) {
        TimedQueries queries;
        frmAddressBook window(
            book, program, prompter, [](const QString&) {}, &queries);
        window.show();
        const int answered = WaitForAnswers(queries, BookSize);
        state.SetIterationTime(Seconds(Clock::now() - queries.start));
        // The lines repaint with the last answers.
        QCoreApplication::processEvents();
        worst.Add(queries.stalls, answered);
    }
    worst.Report(state);
}
BENCHMARK(BM_AddressBookWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    UseBenchmarkHome(home.path());
    EventTimingApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}

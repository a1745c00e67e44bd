// The start-up of the launch window for a returning user, on generated installations of 100,
// 10,000 and 100,000 maps (the mod "mymod" chosen, pack maps listed).
//
// BM_StartUp times, in one process, the start-up sequence from creating the launch window to
// the window shown and painted, and in the same iterations its floor: the window's .ui layout
// alone, built on a plain widget and shown the same way. Counters: the floor time, the ratio
// to it (x_floor), and the heap peak of one start and of one floor (peak_MB, floor_peak_MB).
//
// BM_Process times whole programs: startup_program (the launcher's own start-up code, ending
// once its window is painted) against empty_window (a widgets program showing an empty window
// of the same size), started alternately. Counters as above, with the peak resident memory of
// the two processes (rss_MB, floor_rss_MB) in place of the heap peaks.
#include "floortimes.h"
#include "heapcounter.h"
#include "installationgenerator.h"
#include "returninguser.h"
#include "runbenchmarks.h"

#include "launch/programstate.h"
#include "ui/frmmain.h"
#include "ui/launcherapplication.h"

#include "ui_frmmain.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace {

double MB(qint64 bytes) {
    return double(bytes) / (1024 * 1024);
}

// Counts the paint events of the widgets of one window.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Handles events until the window has been painted (at most a few seconds), then those
    // already waiting.
    void WaitUntilPainted() {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (paints_ == 0 && Clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::processEvents();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_)
            ++paints_;
        return false;
    }

  private:
    QWidget& window_;
    int paints_ = 0;
};

// The floor: the launch window's layout on a plain widget of its size, shown and painted with
// its controls in view, as the launch window shows them (the layout's cover, which hides them
// while the window starts, is put away; painted, it would stand for the whole window).
void ShowLayout() {
    QWidget window;
    Ui::frmMain form;
    form.setupUi(&window);
    form.fraCover->hide();
    window.setFixedSize(424, 520);
    PaintCounter painted(window);
    window.show();
    painted.WaitUntilPainted();
}

// The launcher's start-up up to its window shown and painted; the number of maps it listed,
// or nothing when it asked a question or showed no window. The window is ended without saving.
std::optional<int> StartLauncher() {
    SilentPrompter prompter;
    ProgramState program{QString()};
    frmMain window(program, prompter);
    PaintCounter painted(window);
    const bool shown = window.Form_Load() && window.isVisible();
    if (shown)
        painted.WaitUntilPainted();
    window.mnu_End();
    if (!shown || prompter.questions() != 0)
        return std::nullopt;
    return window.form()->cboMapName->count();
}

void BM_StartUp(benchmark::State& state) {
    const QString root = StartUpInstallation(int(state.range(0)));
    if (!StoreReturningUser(root)) {
        state.SkipWithError("the returning user's start asked a question or showed nothing");
        return;
    }
    StartHeapCount();
    ShowLayout();
    const HeapCount floorHeap = StopHeapCount();
    StartHeapCount();
    const std::optional<int> maps = StartLauncher();
    const HeapCount startHeap = StopHeapCount();
    if (maps != state.range(0)) {
        state.SkipWithError("the start-up did not list every map");
        return;
    }

    FloorTimes times;
    for (auto _ : state) {
        const auto floorStart = Clock::now();
        ShowLayout();
        const auto floorDone = Clock::now();
        if (!StartLauncher()) {
            state.SkipWithError("the start-up asked a question or showed nothing");
            break;
        }
        times.Add(state, floorDone - floorStart, Clock::now() - floorDone);
    }
    times.Report(state);
    state.counters["peak_MB"] = MB(startHeap.peak);
    state.counters["floor_peak_MB"] = MB(floorHeap.peak);
}
BENCHMARK(BM_StartUp)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Runs a program, started in the home directory as from a desktop, to its end; its peak resident
// memory in kB, which it prints as its last output, or nothing when it failed.
std::optional<double> RunToEnd(const QString& program) {
    QProcess process;
    process.setWorkingDirectory(QDir::homePath());
    process.start(program, QStringList());
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    bool ok = false;
    const double kilobytes = process.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(kilobytes) : std::nullopt;
}

void BM_Process(benchmark::State& state) {
    const QString root = StartUpInstallation(int(state.range(0)));
    if (!StoreReturningUser(root)) {
        state.SkipWithError("the returning user's start asked a question or showed nothing");
        return;
    }
    FloorTimes times;
    double floorRss = 0;
    double startRss = 0;
    for (auto _ : state) {
        const auto floorStart = Clock::now();
        const std::optional<double> empty = RunToEnd(QStringLiteral(EMPTY_WINDOW_BIN));
        const auto floorDone = Clock::now();
        const std::optional<double> launcher = RunToEnd(QStringLiteral(STARTUP_PROGRAM_BIN));
        const auto startDone = Clock::now();
        if (!empty || !launcher) {
            state.SkipWithError("a program failed");
            break;
        }
        floorRss = std::max(floorRss, *empty);
        startRss = std::max(startRss, *launcher);
        times.Add(state, floorDone - floorStart, startDone - floorDone);
    }
    times.Report(state);
    if (state.iterations() > 0) {
        state.counters["rss_MB"] = startRss / 1024;
        state.counters["floor_rss_MB"] = floorRss / 1024;
    }
}
BENCHMARK(BM_Process)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Everything runs headless with a home of its own, so no real settings are touched; the
    // programs of BM_Process inherit it.
    QTemporaryDir home;
    UseBenchmarkHome(home.path());
    QApplication app(argc, argv);
    SetUpApplication(app);
    return RunBenchmarks(argc, argv);
}

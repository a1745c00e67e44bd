/*
 * Counts down before launching Quake2 and shows the seconds left in the title. A one-second timer
 * starts at the first show. When the count reaches zero it stops, calls launch_, then calls end_
 * if "/end" is given, and accepts. Cancel or any other reject stops the timer without launching.
 */
#include "launch/waitdialog.h"

#include "launch/programstate.h"

#include "ui_frmwait.h"

frmWait::frmWait(const ProgramState& state, int waitSeconds, std::function<void()> launch,
                 std::function<void()> end, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::frmWait>()), state_(state), waitSeconds_(waitSeconds),
      launch_(std::move(launch)), end_(std::move(end)) {
    ui_->setupUi(this);
    // The dialog is fixed at its natural size but at least 260 pixels wide.
    setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
    SetTitle();
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &frmWait::Timer1_Timer);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmWait::reject);
}

frmWait::~frmWait() = default;

void frmWait::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Showing it again neither restarts the count nor logs twice.
    if (started_)
        return;
    started_ = true;
    state_.DebugLog(QStringLiteral("waiting to launch Quake2..."));
    SetTitle();
    timer_.start();
}

void frmWait::SetTitle() {
    setWindowTitle(QStringLiteral("Launch Quake2 : ") + QString::number(waitSeconds_));
}

void frmWait::Timer1_Timer() {
    if (stopped_)
        return;
    // Starting from 3, the ticks give 2, 1, 0 and launch on the third. A start of 0 or below
    // launches on the first tick.
    --waitSeconds_;
    SetTitle();
    if (waitSeconds_ > 0)
        return;
    // Stopped before the launch: a question box inside it runs the event loop, and a tick
    // arriving there must not launch a second time.
    timer_.stop();
    stopped_ = true;
    launched_ = true;
    launch_();
    if (state_.SwitchPresent(QStringLiteral("/end")))
        end_();
    accept();
}

// stopped_ also blocks a tick that is already queued.
void frmWait::reject() {
    timer_.stop();
    stopped_ = true;
    QDialog::reject();
}

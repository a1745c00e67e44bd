#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

class ProgramState;

namespace Ui {
class frmWait;
}

// The countdown before a launch ("/go:wait x"): one tick a second lowers WaitSeconds and
// the title; at 0 the launch runs once, then the program ends when the command line holds
// "/end", else the window closes. "&Cancel" (also Enter, Escape and the window manager's
// close) stops the count without a launch.
class frmWait : public QDialog {
    Q_OBJECT

  public:
    // `launch` presses "Run Quake2"; `end` closes the launcher.
    frmWait(const ProgramState& state, int waitSeconds, std::function<void()> launch,
            std::function<void()> end, QWidget* parent = nullptr);
    ~frmWait() override;

    int WaitSeconds() const { return waitSeconds_; }
    bool launched() const { return launched_; }
    // One second has passed (the timer's tick; tests call it directly).
    void Timer1_Timer();

    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SetTitle();

    std::unique_ptr<Ui::frmWait> ui_;
    const ProgramState& state_;
    int waitSeconds_;
    std::function<void()> launch_;
    std::function<void()> end_;
    QTimer timer_;
    bool started_ = false;
    bool stopped_ = false;
    bool launched_ = false;
};

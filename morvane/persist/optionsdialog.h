#pragma once

#include "launch/launcheroptions.h"

#include <QDialog>

#include <functional>
#include <memory>

class ProgramState;
class Prompter;

namespace Ui {
class frmOptions;
}

// "Morvane Options": the program options that are not part of a launch. It reads the options
// when it opens and copies them back on OK (Escape is OK too); Cancel and the close box keep
// them as they were. The two clear-history buttons empty a history of the launch window at
// once, after asking, through the hooks they are given; Cancel does not bring it back.
class frmOptions : public QDialog {
    Q_OBJECT

  public:
    struct Hooks {
        std::function<void()> clearHostHistory;
        std::function<void()> clearCommandHistory;
    };

    frmOptions(LauncherOptions& options, const ProgramState& program, Prompter& prompter,
               Hooks hooks, QWidget* parent = nullptr);
    ~frmOptions() override;

    void cmdOK_Click();
    void cmdCancel_Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void cmdClearHostHistory_Click();
    void cmdClearComHistory_Click();

    std::unique_ptr<Ui::frmOptions> ui_;
    LauncherOptions& options_;
    const ProgramState& program_;
    Prompter& prompter_;
    Hooks hooks_;
};

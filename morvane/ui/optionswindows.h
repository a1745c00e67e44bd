#pragma once

class frmMain;
class ProgramState;
class Prompter;

// The Options dialog of the right-click menu and the windows of a first start.
class OptionsWindows {
  public:
    OptionsWindows(frmMain& window, ProgramState& program, Prompter& prompter);

    // "&Options...": the Options dialog, modal.
    void ShowOptions();
    // The welcome window and then the Options dialog, each modal.
    void ShowFirstRunWindows();

  private:
    frmMain& window_;
    ProgramState& program_;
    Prompter& prompter_;
};

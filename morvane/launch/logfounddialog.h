#pragma once

#include <QDialog>

#include <memory>

class ProgramState;
class Prompter;

namespace Ui {
class frmLogFound;
}

// Deals with a "qconsole.log" left in the game directory before a launch that would make
// Quake 2 write a new one: delete, rename or move it, leave it, or cancel the launch. The
// destination field is kept in the store ("Log File Dir") whenever the dialog closes.
// Escape and the window manager's close count as "&Cancel".
class frmLogFound : public QDialog {
    Q_OBJECT

  public:
    frmLogFound(ProgramState& state, Prompter& prompter, const QString& logFoundDir,
                QWidget* parent = nullptr);
    ~frmLogFound() override;

    // Whether there is a log to deal with; when not, the dialog is not shown and the launch
    // goes on.
    bool LogPresent() const;
    // Shows the dialog modally when there is a log.
    void Run();

    Ui::frmLogFound* form() const { return ui_.get(); }

    void reject() override;
    void done(int result) override;

  private:
    void cmdDelete_Click();
    void cmdRename_Click();
    void cmdMove_Click();

    std::unique_ptr<Ui::frmLogFound> ui_;
    ProgramState& state_;
    Prompter& prompter_;
    QString logFoundDir_;
};

#pragma once

#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"
#include "launch/programstate.h"
#include "launch/prompter.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmIPBan;
}

// "IP Ban List": edits listip.cfg of the current game directory and the filterban option.
// "&OK" (also Escape) saves the list; "&Cancel" leaves file and option as they were. When the
// list cannot be saved the user is told and the dialog stays open, so no entry is lost.
class frmIPBan : public QDialog {
    Q_OBJECT

  public:
    frmIPBan(const LaunchSettings& settings, LauncherOptions& options, const ProgramState& state,
             Prompter& prompter, QWidget* parent = nullptr);
    ~frmIPBan() override;

    void reject() override;

  private:
    QStringList Entries() const;
    void LoadIPBanList();
    void Add();
    void Remove();
    void Clear();
    void Revert();
    void Ok();
    void Cancel();

    std::unique_ptr<Ui::frmIPBan> ui_;
    LauncherOptions& options_;
    const ProgramState& state_;
    Prompter& prompter_;
    QString path_;
};

#pragma once

#include "launch/usermenu.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

struct ConfigFile;
struct LaunchSettings;
class ProgramState;
class Prompter;
class QComboBox;
class QMenu;
class QPushButton;

// The ">" button beside the additional parameters (cmdInsertCommand) and its popup
// mnuRMB_InsertCom: the fixed commands, the user's custom commands (edited in frmEditUser)
// and "+exec" of the config files of baseq2 and of the game directory. Each appends its
// command to cboAddidCommand unless the box already holds it. The menu is built anew on
// every click.
class InsertCommandMenu {
  public:
    struct Controls {
        QPushButton* cmdInsertCommand;
        QComboBox* cboAddidCommand;
    };
    // `userMenu` is the custom commands as the settings store keeps them; `configFileName`
    // the main config file, left out of the "+exec" lists; `patchName` the game directory.
    InsertCommandMenu(Controls controls, UserMenu& userMenu, const ProgramState& program,
                      Prompter& prompter, std::function<QString()> configFileName,
                      std::function<QString()> patchName);

    // The popup as it opens now.
    std::unique_ptr<QMenu> BuildInsertCommandMenu();
    // Where the popup opens: at the button's right edge, level with its top.
    QPoint PopupPosition() const;
    void cmdInsertCommand_Click();

    // Appends a fixed or custom command; appends "+exec " and a config's name.
    void InsertCommand(const QString& command);
    void InsertExec(const QString& execName);
    // frmEditUser, modal; OK replaces the custom commands.
    void EditUserCommands();

    // The additional parameters and their history in and out of the window's settings.
    void snapshot(LaunchSettings& settings) const;
    void apply(const LaunchSettings& settings);
    // The additional parameters lost the focus: they lose their blanks and a new line goes
    // to the top of the history.
    void cboAddidCommand_LostFocus();

  private:
    void AddExecConfigs(QMenu* into, const QString& dir, const QString& itemName);

    Controls ui_;
    UserMenu& userMenu_;
    const ProgramState& program_;
    Prompter& prompter_;
    std::function<QString()> configFileName_;
    std::function<QString()> patchName_;
};

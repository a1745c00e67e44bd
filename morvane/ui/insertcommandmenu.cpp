/*
 * Builds the pop-up menu of the insert-command button on each click and appends the chosen entry
 * to the additional-command box. The menu holds two fixed commands, the user's custom commands
 * from userMenu_ with an entry that edits them, and +exec entries for config files found in baseq2
 * and in the game directory that patchName_ gives. InsertCommand and InsertExec refuse an entry
 * already on the command line and report it through the prompter; snapshot, apply and the
 * leave-field check handle the box's text and history.
 */
#include "ui/insertcommandmenu.h"

#include "content/configfiles.h"
#include "content/edituserdialog.h"
#include "content/insertcommand.h"
#include "content/usercommands.h"
#include "launch/fieldchecks.h"
#include "launch/launchsettings.h"
#include "launch/prompter.h"
#include "platform/menucaption.h"
#include "ui/controlvalues.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>

InsertCommandMenu::InsertCommandMenu(Controls controls, UserMenu& userMenu,
                                     const ProgramState& program, Prompter& prompter,
                                     std::function<QString()> configFileName,
                                     std::function<QString()> patchName)
    : ui_(controls), userMenu_(userMenu), program_(program), prompter_(prompter),
      configFileName_(std::move(configFileName)), patchName_(std::move(patchName)) {
    QObject::connect(ui_.cmdInsertCommand, &QPushButton::clicked, ui_.cmdInsertCommand,
                     [this] { cmdInsertCommand_Click(); });
}

std::unique_ptr<QMenu> InsertCommandMenu::BuildInsertCommandMenu() {
    // The menu is parented to the button but owned by the returned pointer, so it is deleted when
    // cmdInsertCommand_Click ends.
    auto menu = std::make_unique<QMenu>(ui_.cmdInsertCommand);
    menu->setObjectName(QStringLiteral("mnuRMB_InsertCom"));
    menu->setTitle(QStringLiteral("mnuRMB_InsertCom"));

    QMenu* fixed = menu->addMenu(QStringLiteral("Insert Command"));
    fixed->setObjectName(QStringLiteral("mnuRMB_AdidCom"));
    const QString fixedCommands[] = {QStringLiteral("+set logfile 1"),
                                     QStringLiteral("+set cheats 1")};
    // The loop index gives the items the names _0 and _1.
    for (int i = 0; i < 2; ++i) {
        const QString command = fixedCommands[i];
        QAction* item = fixed->addAction(command);
        item->setObjectName("mnuRMB_AdidComSub_" + QString::number(i));
        QObject::connect(item, &QAction::triggered, fixed,
                         [this, command] { InsertCommand(command); });
    }

    QMenu* custom = menu->addMenu(QStringLiteral("Insert Custom"));
    custom->setObjectName(QStringLiteral("mnuRMB_UserComHead"));
    QAction* edit = custom->addAction(QStringLiteral("Edit Custom Comands..."));
    edit->setObjectName(QStringLiteral("mnuRMB_EditUserCom"));
    QObject::connect(edit, &QAction::triggered, custom, [this] { EditUserCommands(); });
    custom->addSeparator();
    // Every slot gets an item, and a hidden slot keeps its place, so slot i is always named
    // mnuRMB_UserCom_i.
    for (int i = 0; i < UserMenu::Size; ++i) {
        const QString command = userMenu_.Caption[size_t(i)];
        QAction* item = custom->addAction(platform::MenuCaption(command));
        item->setObjectName("mnuRMB_UserCom_" + QString::number(i));
        item->setData(command);
        item->setVisible(userMenu_.Visible[size_t(i)]);
        QObject::connect(item, &QAction::triggered, custom,
                         [this, command] { InsertCommand(command); });
    }
    // With no custom commands, slot 0 becomes a disabled "No Custom Commands" entry and is shown
    // even when its slot was hidden.
    if (userMenu_.Number == 0) {
        QAction* first = custom->findChild<QAction*>(QStringLiteral("mnuRMB_UserCom_0"));
        first->setText(QStringLiteral("No Custom Commands"));
        first->setEnabled(false);
        first->setVisible(true);
    }

    QMenu* exec = menu->addMenu(QStringLiteral("+exec"));
    exec->setObjectName(QStringLiteral("mnuRMB_exec"));
    QMenu* base = exec->addMenu(QStringLiteral("BaseQ2"));
    base->setObjectName(QStringLiteral("mnuRMB_exec_BaseQ2"));
    AddExecConfigs(base, QStringLiteral("baseq2"), QStringLiteral("mnuRMB_exec_item"));
    QMenu* patchMenu = exec->addMenu(QStringLiteral("In Patchname"));
    patchMenu->setObjectName(QStringLiteral("mnuRMB_exec_patchname"));
    const QString patch = patchName_();
    // A game directory equal to baseq2 in any case counts as no patch, so its configs appear only
    // under BaseQ2.
    if (patch.compare(QStringLiteral("baseq2"), Qt::CaseInsensitive) == 0) {
        patchMenu->setTitle(QStringLiteral("No Patch Selected"));
        patchMenu->setEnabled(false);
        QAction* none = patchMenu->addAction(QStringLiteral("No Configs Found"));
        none->setObjectName(QStringLiteral("mnuRMB_exec_patch_0"));
        none->setEnabled(false);
    } else {
        patchMenu->setTitle(platform::MenuCaption(patch));
        AddExecConfigs(patchMenu, patch, QStringLiteral("mnuRMB_exec_patch"));
    }
    return menu;
}

// A config whose name the engine would split into commands of its own is not offered.
void InsertCommandMenu::AddExecConfigs(QMenu* into, const QString& dir, const QString& itemName) {
    // The index counts only offered configs, so names run without gaps: with a refused config and
    // then an offered one, the offered one is _0.
    int index = 0;
    for (const ConfigFile& config : ConfigSearch(dir, configFileName_())) {
        if (!SafeExecName(config.execName))
            continue;
        QAction* item = into->addAction(platform::MenuCaption(config.caption));
        item->setObjectName(itemName + "_" + QString::number(index++));
        item->setData(config.execName);
        const QString execName = config.execName;
        QObject::connect(item, &QAction::triggered, into,
                         [this, execName] { InsertExec(execName); });
    }
    // When nothing was offered, a disabled placeholder takes the name _0.
    if (index == 0) {
        QAction* none = into->addAction(QStringLiteral("No confgs found"));
        none->setObjectName(itemName + "_0");
        none->setEnabled(false);
    }
}

QPoint InsertCommandMenu::PopupPosition() const {
    // The point is the button's top right corner, so the menu opens beside the button.
    return ui_.cmdInsertCommand->mapToGlobal(QPoint(ui_.cmdInsertCommand->width(), 0));
}

void InsertCommandMenu::cmdInsertCommand_Click() {
    std::unique_ptr<QMenu> menu = BuildInsertCommandMenu();
    // Moving the focus with OtherFocusReason gives the field being left its check before the menu
    // opens.
    ui_.cboAddidCommand->setFocus(Qt::OtherFocusReason);
    // exec blocks until an item is chosen or the menu is dismissed; a chosen item's handler runs
    // before it returns.
    menu->exec(PopupPosition());
}

void InsertCommandMenu::InsertCommand(const QString& command) {
    const QString text = ui_.cboAddidCommand->currentText();
    if (AlreadyInCommandLine(text, command)) {
        prompter_.Message(Prompter::Icon::Information, QStringLiteral("Already in command line"),
                          "'" + command + "' is already in the command line");
        return;
    }
    // Text of blanks only is replaced by the command; any other text gets a space and the command
    // appended.
    ui_.cboAddidCommand->setEditText(text.trimmed().isEmpty() ? command : text + " " + command);
}

void InsertCommandMenu::InsertExec(const QString& execName) {
    const QString command = "+exec " + execName;
    const QString text = ui_.cboAddidCommand->currentText();
    if (AlreadyInCommandLine(text, command)) {
        prompter_.Message(Prompter::Icon::Information, QStringLiteral("Already In Command Line"),
                          command + " is already in the command line");
        return;
    }
    // Here only an empty text is replaced; any other text, blanks included, gets a space and the
    // command appended.
    ui_.cboAddidCommand->setEditText(text.isEmpty() ? command : text + " " + command);
}

void InsertCommandMenu::EditUserCommands() {
    frmEditUser editor(UserCommands(userMenu_), program_, prompter_,
                       ui_.cmdInsertCommand->window());
    // On accept the user menu is replaced, and the next click builds the menu from the new
    // commands.
    if (editor.exec() == QDialog::Accepted)
        userMenu_ = WithUserCommands(userMenu_, editor.commands());
}

void InsertCommandMenu::snapshot(LaunchSettings& settings) const {
    settings.cboAddidCommand = ui_.cboAddidCommand->currentText();
    settings.cboAddidCommandList = ComboItems(ui_.cboAddidCommand);
}

void InsertCommandMenu::apply(const LaunchSettings& settings) {
    SetComboItems(ui_.cboAddidCommand, settings.cboAddidCommandList, settings.cboAddidCommand);
}

void InsertCommandMenu::cboAddidCommand_LostFocus() {
    const QString command = ui_.cboAddidCommand->currentText().trimmed();
    ui_.cboAddidCommand->setEditText(command);
    const QStringList history = ComboItems(ui_.cboAddidCommand);
    const QStringList updated = CheckPatchName(command, history);
    // The combo is refilled only when the history changed, with the trimmed command as its text.
    if (updated != history)
        SetComboList(ui_.cboAddidCommand, updated, command);
}

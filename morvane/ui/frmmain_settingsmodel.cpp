/*
 * Wires the launch window's controls to their handlers and runs one application-wide event filter
 * that turns focus, key and mouse events into leave-field checks, function-key commands and
 * right-click menus. connectHandlers and watchFocusAndMouse set this up. The filter then sends a
 * FocusOut from a field in focusChecked_ to handleFocusOut, a key press to handleKey and a right
 * release over a widget in menuAreas_ to handleRightRelease. Scroll bars and their fields mirror
 * each other, and movingScroll_ marks a value set from code so the scroll handlers do not write it
 * back into the field. MultiPlayer, Start_Game and the Enable helpers decide which groups are
 * enabled for single player, hosting and joining, and CleanUpAfterLoad reapplies those rules and
 * the field checks after settings are loaded.
 */
#include "ui/frmmain.h"

#include "launch/fieldchecks.h"
#include "launch/helpers.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "ui/comboitems.h"

#include "ui/documentviewer.h"
#include "ui/gamedirboxes.h"
#include "ui/mapchooser.h"
#include "ui/mapfilebuttons.h"
#include "ui/windowbusy.h"

#include "ui_frmmain.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>

namespace {

// Sets a combo box's list and text without firing item selections as changes.
void SetComboList(QComboBox* combo, const QStringList& items, const QString& text) {
    // Adding items to an emptied editable combo makes the first item current, which replaces the
    // edit text; the last step puts the wanted text back.
    combo->clear();
    combo->addItems(items);
    combo->setEditText(text);
}

// A field's focus changes only when the focus moves between the window's controls, not
// when another window (a message box the field's own handler opened) or a popup takes it.
bool MovesBetweenControls(const QEvent* event) {
    // The cast holds because the filter calls this only for FocusIn and FocusOut events.
    // ActiveWindowFocusReason and PopupFocusReason are left out, so a message box opened by a
    // check does not run the check a second time.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason;
}

// A control that is disabled, or lies inside a disabled frame, takes no clicks: the filter
// leaves its mouse events alone, and Qt hands them on to the first enabled container, as a
// disabled control passes a click to its container on Windows.
bool TakesNoClicks(const QObject* watched, const QEvent* event) {
    // Any event other than the three mouse-button types is never treated as a click here.
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // An object that is not a widget is never treated as disabled.
    return widget != nullptr && !widget->isEnabled();
}

} // namespace

void frmMain::connectHandlers() {
    connect(ui->chkMPOptions, &QCheckBox::toggled, this, &frmMain::chkMPOptions_Click);
    // Toggled fires for the button being unchecked as well as for the one being checked; acting
    // only on true runs one handler per switch.
    for (int i = 0; i < 2; ++i)
        connect(optHost[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optHost_Click(i);
        });
    connect(ui->DedicatedServer, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            DedicatedServer_Click();
    });
    connect(ui->ListenServer, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ListenServer_Click();
    });
    connect(ui->chkPassword, &QCheckBox::toggled, this, &frmMain::chkPassword_Click);
    connect(ui->cmdClearHost, &QPushButton::clicked, this, &frmMain::cmdClearHost_Click);
    connect(ui->cboHostName, &QComboBox::editTextChanged, this, &frmMain::cboHostName_Change);
    connect(ui->cmdRun_Quake, &QPushButton::clicked, this, &frmMain::cmdRun_Quake_Click);
    connect(ui->cmdAbout, &QPushButton::clicked, this, &frmMain::cmdAbout_Click);

    // The last argument says whether moving the bar also enables the multiplayer frame and the
    // field: true for the frag and time limits, false for max players.
    connect(ui->MaxPlayScroll, &QScrollBar::valueChanged, this,
            [this] { scrollChanged(ui->MaxPlayScroll, ui->txtMaxPlayers, false); });
    connect(ui->FragScroll, &QScrollBar::valueChanged, this,
            [this] { scrollChanged(ui->FragScroll, ui->txtFrag, true); });
    connect(ui->TimeScroll, &QScrollBar::valueChanged, this,
            [this] { scrollChanged(ui->TimeScroll, ui->txtTime, true); });
    const std::pair<QScrollBar*, QLineEdit*> armour[] = {
        {ui->vsArmourMaxTeamSize, ui->txtArmourMaxTeamSize},
        {ui->vsArmourMaxNumTeams, ui->txtArmourMaxNumTeams},
        {ui->vsMaxRunes, ui->txtMaxRunes}};
    // These three bars copy their value into their field and focus it whatever the multiplayer
    // state, unlike scrollChanged.
    for (const auto& [bar, field] : armour) {
        connect(bar, &QScrollBar::valueChanged, this, [this, bar, field](int value) {
            // The value was set by moveScroll after a leave-field check, and writing it back would
            // overwrite the checked text.
            if (movingScroll_)
                return;
            field->setText(QString::number(value));
            field->setFocus();
        });
    }
}

void frmMain::watchFocusAndMouse() {
    // Every field here gets its leave-field check from handleFocusOut, which needs a branch for
    // each of them.
    focusChecked_ = {ui->txtMaxPlayers,        ui->txtFrag,      ui->txtTime,
                     ui->txtPassword,          ui->cboHostName,  ui->cboAddidCommand,
                     ui->cboMapName,           ui->cboPatchName, ui->txtArmourMaxTeamSize,
                     ui->txtArmourMaxNumTeams, ui->txtMaxRunes};
    // Right releases over these widgets may open the right-click menu; handleRightRelease decides
    // from the child under the pointer.
    menuAreas_ = {this,
                  ui->tabGameType,
                  ui->tabGameType->tabBar(),
                  ui->tabStandard,
                  ui->tabArmourBack,
                  ui->tabMAD,
                  ui->tabEntities,
                  ui->MPSetings,
                  ui->HostFrame,
                  ui->ServeTypeFrame,
                  ui->fraDeathmatchFlags,
                  ui->fraMADRule};
    // One application-wide filter sees the key, focus and mouse events of every control of
    // the window before the control does (function keys, Enter, leave-field checks).
    qApp->installEventFilter(this);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // The disabled control's own event gets no handling from this window.
    if (TakesNoClicks(watched, event))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // The extra deathmatch flag field runs its change handler both on entering and on leaving,
        // but only for a tab, click or programmatic move.
        if (watched == ui->txtExtraDMFlag && MovesBetweenControls(event))
            txtExtraDMFlag_Change();
        break;
    case QEvent::FocusOut:
        // A focus loss to another window or a popup skips every check, so the field is checked
        // again only when the user really leaves it.
        if (!MovesBetweenControls(event))
            break;
        if (watched == ui->txtExtraDMFlag)
            txtExtraDMFlag_Change();
        if (focusChecked_.contains(watched))
            handleFocusOut(watched);
        break;
    case QEvent::KeyPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only keys in this window are handled, so keys in dialogs and message boxes pass through;
        // true eats the key before the focused control sees it.
        if (widget && widget->window() == this && handleKey(widget, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The right press is eaten so the Run button does not go down; the popup opens at the
        // pointer.
        if (watched == ui->cmdRun_Quake && mouse->button() == Qt::RightButton) {
            ShowRunQuakePopup(mouse->globalPosition().toPoint());
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == ui->cmdAdvancedOptions) {
            // The menu opens once the button has taken its release; a release of another
            // button than the left one goes no further.
            QTimer::singleShot(0, this, &frmMain::ShowAdvancedServerMenu);
            return mouse->button() != Qt::LeftButton;
        }
        // This label covers the disabled password field, so a left click on the field arrives
        // here.
        if (watched == ui->lblPasswrdClick && mouse->button() == Qt::LeftButton) {
            lblPasswrdClick_Click();
            return true;
        }
        // handleRightRelease always returns true, so every right release over a menu area is
        // eaten, whether or not the menu opened.
        if (mouse->button() == Qt::RightButton && menuAreas_.contains(watched) &&
            handleRightRelease(watched, mouse))
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::handleFocusOut(QObject* watched) {
    if (watched == ui->txtMaxPlayers)
        txtMaxPlayers_LostFocus();
    else if (watched == ui->txtFrag)
        txtFrag_LostFocus();
    else if (watched == ui->txtTime)
        txtTime_LostFocus();
    else if (watched == ui->txtPassword)
        txtPassword_LostFocus();
    else if (watched == ui->cboHostName)
        cboHostName_LostFocus();
    else if (watched == ui->cboAddidCommand)
        cboAddidCommand_LostFocus();
    else if (watched == ui->cboMapName)
        maps_->cboMapName_LostFocus();
    else if (watched == ui->cboPatchName) {
        // The map list is rebuilt only when the game directory exists and CheckForMaps is on.
        if (gameDirs_->cboPatchName_LostFocus(prompter_) && options_.CheckForMaps)
            UpdateAllMaps();
    } else if (watched == ui->txtArmourMaxTeamSize)
        txtArmourMaxTeamSize_LostFocus();
    else if (watched == ui->txtArmourMaxNumTeams)
        txtArmourMaxNumTeams_LostFocus();
    else if (watched == ui->txtMaxRunes)
        txtMaxRunes_LostFocus();
}

// Key events reach the window before the control that has the focus (the receiver).
bool frmMain::handleKey(QWidget* receiver, QKeyEvent* event) {
    // The function keys work from any control of the window. Enter on a push button clicks it;
    // anywhere else it moves the focus to the Run button with OtherFocusReason, which counts as a
    // move between controls, so the field being left gets its check.
    switch (event->key()) {
    case Qt::Key_F1:
        documents_->ShowTextFile();
        return true;
    case Qt::Key_F2:
        mapFiles_->cmdRenameMap_Click();
        return true;
    case Qt::Key_F5:
        RefreshGameDirsAndMaps();
        return true;
    case Qt::Key_F10:
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (auto* button = qobject_cast<QPushButton*>(receiver)) {
            button->click();
            return true;
        }
        ui->cmdRun_Quake->setFocus(Qt::OtherFocusReason);
        return true;
    }
    default:
        return false;
    }
}

void frmMain::RefreshGameDirsAndMaps() {
    // The busy guard lasts for both steps.
    const WindowBusy busy(this);
    gameDirs_->mnuRMB_Refresh_Patch_Click();
    UpdateAllMaps();
}

// The right-click menu opens over the window itself and the frames and tab pages that pass
// a click on them to it; a click on any other enabled control inside them does not open it
// (a disabled one has passed its click on to them).
bool frmMain::handleRightRelease(QObject* watched, QMouseEvent* event) {
    auto* widget = static_cast<QWidget*>(watched);
    // childAt gives null when the point is on the widget itself. A release on a frame's bare area
    // opens the menu; one over an enabled check box inside it does not.
    const QWidget* child = widget->childAt(event->position().toPoint());
    if (child == nullptr || !child->isEnabled())
        ShowRightClickMenu(event->globalPosition().toPoint());
    return true;
}

// The flag stays set only while setValue runs, so the valueChanged handlers it fires return at
// once.
void frmMain::moveScroll(QScrollBar* bar, int value) {
    movingScroll_ = true;
    bar->setValue(value);
    movingScroll_ = false;
}

void frmMain::scrollChanged(QScrollBar* bar, QLineEdit* field, bool enableFrame) {
    if (movingScroll_)
        return;
    field->setText(QString::number(bar->value()));
    // optHost[0] is the host choice (optHost_Click gives it "Host A Game As"). The field is
    // focused only while hosting a multiplayer game.
    if (optHost[0]->isChecked() && ui->chkMPOptions->isChecked()) {
        if (enableFrame) {
            ui->MPSetings->setEnabled(true);
            field->setEnabled(true);
        }
        field->setFocus();
    } else {
        // A bar moved while its setting does not apply disables itself.
        bar->setEnabled(false);
    }
}

void frmMain::txtMaxPlayers_LostFocus() {
    // The check gives the corrected text and the value for the bar; moveScroll makes the bar
    // follow without writing back into the field.
    FieldCheck check = CheckMaxPlayers(ui->txtMaxPlayers->text(), prompter_);
    ui->txtMaxPlayers->setText(check.text);
    moveScroll(ui->MaxPlayScroll, *check.scrollValue);
}

void frmMain::txtFrag_LostFocus() {
    FieldCheck check = CheckFragLimit(ui->txtFrag->text(), prompter_);
    ui->txtFrag->setText(check.text);
    // The frag and time bars move only when the check gives a value; otherwise they keep their
    // position.
    if (check.scrollValue)
        moveScroll(ui->FragScroll, *check.scrollValue);
}

void frmMain::txtTime_LostFocus() {
    FieldCheck check = CheckTimeLimit(ui->txtTime->text(), prompter_);
    ui->txtTime->setText(check.text);
    if (check.scrollValue)
        moveScroll(ui->TimeScroll, *check.scrollValue);
}

bool frmMain::txtPassword_LostFocus() {
    // The trimmed text is written back even when the password is refused.
    const QString password = ui->txtPassword->text().trimmed();
    ui->txtPassword->setText(password);
    if (CheckPassword(password, prompter_))
        return true;
    // The focus is returned on the next turn of the event loop, after the focus change that left
    // the field is over.
    QTimer::singleShot(0, ui->txtPassword, [this] { ui->txtPassword->setFocus(); });
    return false;
}

void frmMain::cboHostName_LostFocus() {
    ui->cboHostName->setEditText(ui->cboHostName->currentText().trimmed());
    CheckHost();
}

void frmMain::CheckHost() {
    const QString name = ui->cboHostName->currentText();
    // An empty name leaves the history as it is.
    if (name.isEmpty())
        return;
    // The helper returns the new history list, and the typed name is put back as the text.
    SetComboList(ui->cboHostName, ::CheckHost(name, ComboItems(ui->cboHostName)), name);
}

void frmMain::cboAddidCommand_LostFocus() {
    const QString command = ui->cboAddidCommand->currentText().trimmed();
    ui->cboAddidCommand->setEditText(command);
    const QStringList history = ComboItems(ui->cboAddidCommand);
    // The list is rebuilt only when the history changed, which spares the combo a clear and
    // refill.
    const QStringList updated = CheckPatchName(command, history);
    if (updated != history)
        SetComboList(ui->cboAddidCommand, updated, command);
}

void frmMain::txtArmourMaxTeamSize_LostFocus() {
    // This check takes no prompter and moves no bar; only the text is corrected.
    ui->txtArmourMaxTeamSize->setText(
        CheckArmourMaxTeamSize(ui->txtArmourMaxTeamSize->text()).text);
}

void frmMain::txtArmourMaxNumTeams_LostFocus() {
    FieldCheck check = CheckArmourMaxNumTeams(ui->txtArmourMaxNumTeams->text());
    ui->txtArmourMaxNumTeams->setText(check.text);
    moveScroll(ui->vsArmourMaxNumTeams, *check.scrollValue);
}

void frmMain::txtMaxRunes_LostFocus() {
    FieldCheck check = CheckMaxRunes(ui->txtMaxRunes->text(), prompter_);
    ui->txtMaxRunes->setText(check.text);
    moveScroll(ui->vsMaxRunes, *check.scrollValue);
}

void frmMain::chkPassword_Click() {
    const bool on = ui->chkPassword->isChecked();
    ui->txtPassword->setEnabled(on);
    // The click area lies over the field only while the field cannot take the click itself.
    ui->lblPasswrdClick->setVisible(!ui->txtPassword->isEnabled());
}

void frmMain::lblPasswrdClick_Click() {
    // setChecked fires toggled only when the box was unchecked; the next two lines make the field
    // usable even when it was already checked.
    ui->chkPassword->setChecked(true);
    ui->txtPassword->setEnabled(true);
    ui->lblPasswrdClick->setVisible(false);
    ui->txtPassword->setFocus();
}

void frmMain::cboHostName_Change() {
    // The tool tip depends on both the current text and the kept name, so it is refreshed on each
    // edit.
    ui->cmdClearHost->setToolTip(ClearHostToolTip(ui->cboHostName->currentText(), OldcboHostName_));
}

void frmMain::cmdClearHost_Click() {
    const QString text = ui->cboHostName->currentText();
    // The first click keeps the name and empties the box; a click on the empty box puts the kept
    // name back. With "abc" typed: kept "abc", box empty; next click, "abc" again.
    if (!text.isEmpty()) {
        OldcboHostName_ = text;
        ui->cboHostName->setEditText(QString());
    } else {
        ui->cboHostName->setEditText(OldcboHostName_);
    }
    ui->cboHostName->setFocus();
}

void frmMain::chkMPOptions_Click() {
    MultiPlayer(ui->chkMPOptions->isChecked());
    // Each switch of multiplayer shows the standard tab.
    ui->tabGameType->setCurrentWidget(ui->tabStandard);
}

void frmMain::optHost_Click(int index) {
    // Index 1 joins a game; index 0 hosts one.
    if (index == 1) {
        ui->lblHostMessage->setText(QStringLiteral("Join A Game At"));
        Start_Game(false);
    } else {
        ui->lblHostMessage->setText(QStringLiteral("Host A Game As"));
        Start_Game(true);
    }
}

void frmMain::DedicatedServer_Click() {
    // Choosing a dedicated server checks the host option, which runs optHost_Click(0).
    optHost[0]->setChecked(true);
}

void frmMain::ListenServer_Click() {
    optHost[1]->setEnabled(true);
}

// The server type, the three limits and the deathmatch flags: what only a hosted game uses.
void frmMain::EnableServerControls(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->ServeTypeFrame, ui->DedicatedServer, ui->ListenServer, ui->txtMaxPlayers,
             ui->MaxPlayScroll, ui->PlayLabel, ui->txtFrag, ui->FragScroll, ui->FragLabel,
             ui->txtTime, ui->TimeScroll, ui->TimeLabel, ui->fraDeathmatchFlags,
             ui->chkExtraDMFlag})
        w->setEnabled(on);
    for (QCheckBox* box : chkDMFlag)
        box->setEnabled(on);
    // The extra flag field is enabled only when the server controls are on and its own check box
    // is checked.
    ui->txtExtraDMFlag->setEnabled(on && ui->chkExtraDMFlag->isChecked());
}

void frmMain::EnableMapControls(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->fraMapName, ui->cboMapName, ui->cmdRenameMap, ui->cmdDeleteMap, ui->cmdInsertMap})
        w->setEnabled(on);
}

void frmMain::EnableHostControls(bool on) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->MPSetings, ui->HostFrame, ui->lblHostMessage,
                                         ui->cboHostName, optHost[0], optHost[1]})
        w->setEnabled(on);
}

void frmMain::MultiPlayer(bool on) {
    // Turning multiplayer off shows the standard tab before the tab widget is disabled.
    if (!on)
        ui->tabGameType->setCurrentWidget(ui->tabStandard);
    ui->tabGameType->setEnabled(on);
    // In multiplayer with the join option checked, Start_Game(false) leaves the server and map
    // controls disabled. In every other case they follow the multiplayer state, and the map
    // controls stay enabled because single player picks maps too.
    if (on && optHost[1]->isChecked()) {
        Start_Game(false);
    } else {
        EnableServerControls(on);
        EnableHostControls(on);
        ui->cmdAddressBook->setEnabled(on);
        EnableMapControls(true);
    }
    // The Run button's caption follows the mode: single player, hosting or joining.
    if (!on)
        ui->cmdRun_Quake->setText(QStringLiteral("Run &Quake2"));
    else if (optHost[0]->isChecked())
        ui->cmdRun_Quake->setText(QStringLiteral("Host &Game"));
    else
        ui->cmdRun_Quake->setText(QStringLiteral("Join &Game"));
    ui->cmdClearHost->setEnabled(on);
    ui->chkPassword->setEnabled(on);
    ui->fraPassword->setEnabled(on);
    // The password field is enabled only in multiplayer with its box checked; the click area
    // covers it whenever it is disabled.
    ui->txtPassword->setEnabled(on && ui->chkPassword->isChecked());
    ui->lblPasswrdClick->setVisible(!ui->txtPassword->isEnabled());
}

void frmMain::Start_Game(bool host) {
    // Hosting enables the server and map controls and joining disables them; the address book and
    // host controls are enabled for both.
    ui->cmdAddressBook->setEnabled(true);
    EnableServerControls(host);
    // A joined game takes its map from the server.
    EnableMapControls(host);
    EnableHostControls(true);
    ui->cmdRun_Quake->setText(host ? QStringLiteral("Host &Game") : QStringLiteral("Join &Game"));
}

void frmMain::CleanUpAfterLoad() {
    program_.DebugLog(QStringLiteral("Cleaning up settings..."));
    ui->tabGameType->setCurrentWidget(ui->tabStandard);
    // MultiPlayer sets the enabled states from the loaded check box before the host label and
    // password area are brought in line with the loaded options.
    MultiPlayer(ui->chkMPOptions->isChecked());
    ui->lblHostMessage->setText(optHost[0]->isChecked() ? QStringLiteral("Host A Game As")
                                                        : QStringLiteral("Join A Game At"));
    chkPassword_Click();
    const bool ctf = ui->chkMADCTF->isChecked();
    for (QCheckBox* box : chkMADCTFDMFlags)
        box->setEnabled(ctf);
    // A game-directory text that names no existing file is cleared.
    if (!FileExists(ui->cboPatchName->currentText()))
        ui->cboPatchName->setEditText(QString());
    // Rerunning these checks corrects the loaded texts and moves the team-count and rune bars to
    // match them.
    txtArmourMaxNumTeams_LostFocus();
    txtArmourMaxTeamSize_LostFocus();
    txtMaxRunes_LostFocus();
}

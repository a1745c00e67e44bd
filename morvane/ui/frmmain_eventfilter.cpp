#include "ui/frmmain.h"

#include "ui/deathmatchflags.h"
#include "ui/documentviewer.h"
#include "ui/gamedirboxes.h"
#include "ui/hostandpassword.h"
#include "ui/insertcommandmenu.h"
#include "ui/launchmenus.h"
#include "ui/mapchooser.h"
#include "ui/mapfilebuttons.h"
#include "ui/modpages.h"
#include "ui/rightclickmenu.h"
#include "ui/serversettings.h"
#include "ui/windowbusy.h"

#include "ui_frmmain.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

// A field's focus changes only when the focus moves between the window's controls, not
// when another window (a message box the field's own handler opened) or a popup takes it.
bool MovesBetweenControls(const QEvent* event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason;
}

// A control that is disabled, or lies inside a disabled frame, takes no clicks: the filter
// leaves its mouse events alone, and Qt hands them on to the first enabled container, as a
// disabled control passes a click to its container on Windows (disabled buttons keep theirs,
// so the right-click menu passes their right-button releases on itself).
bool TakesNoClicks(const QObject* watched, const QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget != nullptr && !widget->isEnabled();
}

} // namespace

void frmMain::connectHandlers() {
    connect(ui->cmdRun_Quake, &QPushButton::clicked, this, &frmMain::cmdRun_Quake_Click);
    connect(ui->cmdAbout, &QPushButton::clicked, this, &frmMain::cmdAbout_Click);
}

void frmMain::watchFocusAndMouse() {
    focusChecked_ = {ui->txtMaxPlayers,        ui->txtFrag,      ui->txtTime,
                     ui->txtPassword,          ui->cboHostName,  ui->cboAddidCommand,
                     ui->cboMapName,           ui->cboPatchName, ui->txtArmourMaxTeamSize,
                     ui->txtArmourMaxNumTeams, ui->txtMaxRunes};
    // One application-wide filter sees the key, focus and mouse events of every control of
    // the window before the control does (function keys, Enter, leave-field checks).
    qApp->installEventFilter(this);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        rightClickMenu_->passDisabledButtonRelease(watched, static_cast<QMouseEvent*>(event)))
        return true;
    if (TakesNoClicks(watched, event))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == ui->txtExtraDMFlag && MovesBetweenControls(event))
            deathmatchFlags_->txtExtraDMFlag_Change();
        break;
    case QEvent::FocusOut:
        if (!MovesBetweenControls(event))
            break;
        if (watched == ui->txtExtraDMFlag)
            deathmatchFlags_->txtExtraDMFlag_Change();
        if (focusChecked_.contains(watched))
            handleFocusOut(watched);
        break;
    case QEvent::KeyPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && handleKey(widget, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == ui->cmdRun_Quake && mouse->button() == Qt::RightButton) {
            launchMenus_->ShowRunQuakePopup(mouse->globalPosition().toPoint());
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == ui->cmdAdvancedOptions) {
            // The menu opens once the button has taken its release; a release of another
            // button than the left one goes no further.
            QTimer::singleShot(0, this, [this] { launchMenus_->ShowAdvancedServerMenu(); });
            return mouse->button() != Qt::LeftButton;
        }
        if (watched == ui->lblPasswrdClick && mouse->button() == Qt::LeftButton) {
            hostAndPassword_->lblPasswrdClick_Click();
            return true;
        }
        if (mouse->button() == Qt::RightButton && rightClickMenu_->IsArea(watched) &&
            rightClickMenu_->handleRightRelease(watched, mouse))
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
        serverSettings_->txtMaxPlayers_LostFocus();
    else if (watched == ui->txtFrag)
        serverSettings_->txtFrag_LostFocus();
    else if (watched == ui->txtTime)
        serverSettings_->txtTime_LostFocus();
    else if (watched == ui->txtPassword)
        hostAndPassword_->txtPassword_LostFocus();
    else if (watched == ui->cboHostName)
        hostAndPassword_->cboHostName_LostFocus();
    else if (watched == ui->cboAddidCommand)
        insertCommand_->cboAddidCommand_LostFocus();
    else if (watched == ui->cboMapName)
        maps_->cboMapName_LostFocus();
    else if (watched == ui->cboPatchName) {
        if (gameDirs_->cboPatchName_LostFocus(prompter_) && options_.CheckForMaps)
            UpdateAllMaps();
    } else if (watched == ui->txtArmourMaxTeamSize)
        modPages_->txtArmourMaxTeamSize_LostFocus();
    else if (watched == ui->txtArmourMaxNumTeams)
        modPages_->txtArmourMaxNumTeams_LostFocus();
    else if (watched == ui->txtMaxRunes)
        modPages_->txtMaxRunes_LostFocus();
}

// Key events reach the window before the control that has the focus (the receiver).
bool frmMain::handleKey(QWidget* receiver, QKeyEvent* event) {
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
    const WindowBusy busy(this);
    gameDirs_->mnuRMB_Refresh_Patch_Click();
    UpdateAllMaps();
}

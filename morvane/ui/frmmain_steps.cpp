#include "ui/frmmain.h"

#include "launch/logfounddialog.h"
#include "launch/prelaunchchecks.h"
#include "launch/programstate.h"
#include "launch/waitdialog.h"
#include "persist/checkforquake.h"
#include "persist/programswitches.h"
#include "platform/centreonscreen.h"
#include "ui/addressbookbutton.h"
#include "ui/gamedirboxes.h"
#include "ui/mapchooser.h"
#include "ui/optionswindows.h"
#include "ui/profilecommands.h"
#include "ui/storebinding.h"

#include "ui_frmmain.h"

// Steps of the start-up, launch and closing sequences whose behaviour lives with the
// subsystems that own them. A step whose subsystem has not arrived yet keeps its place in
// the sequence, leaves the window as it is and lets the sequence go on.

// Cancel in a message box of the search ends the program at once: nothing has been loaded
// yet, so nothing is saved; only the closing lines of the debug log are written.
bool frmMain::CheckForQuake() {
    if (::CheckForQuake(program_, prompter_) == QuakeSearch::Found)
        return true;
    ended_ = true;
    LogClosingLines();
    return false;
}

void frmMain::LoadAddressBook() {
    addressBookButton_->LoadAddressBook();
}

void frmMain::FindPatch() {
    gameDirs_->FindPatch();
}

void frmMain::UpdateAllMaps() {
    maps_->UpdateAllMaps();
}

void frmMain::ProcessCommandLine() {
    SwitchActions actions;
    actions.LoadProfile = [this](const QString& path) { profiles_->GetSettingsFromFile(path); };
    actions.ReadSettings = [this] { return snapshot(); };
    actions.ApplySettings = [this](const LaunchSettings& settings) { apply(settings); };
    actions.RunQuake = [this] { cmdRun_Quake_Click(); };
    actions.Wait = [this](int seconds) {
        frmWait wait(
            program_, seconds, [this] { cmdRun_Quake_Click(); },
            [this] {
                if (!ended_)
                    close();
            });
        wait.exec(); // no owner: the launch window is not shown yet, so it centres on the screen
    };
    actions.Close = [this] {
        if (!ended_)
            close();
    };
    actions.Ended = [this] { return ended_; };
    ::ProcessCommandLine(program_, prompter_, actions);
}

void frmMain::LoadStuff() {
    store_->LoadStuff();
}

void frmMain::CheckPreviousVersion() {
    store_->CheckPreviousVersion();
}

bool frmMain::CheckOKRun() {
    LaunchSettings settings = snapshot();
    CheckActions actions;
    actions.ShowLogFound = [this](const QString& logFoundDir) {
        // Over the launch window when it is shown; in a hidden start in the middle of the
        // screen (a hidden owner would put it at the screen's top left).
        frmLogFound dialog(program_, prompter_, logFoundDir, this);
        if (!isVisible())
            CentreOnScreen(&dialog);
        dialog.Run();
    };
    actions.FocusPassword = [this] { ui->txtPassword->setFocus(); };
    const bool ok = ::CheckOKRun(settings, options_, program_, prompter_, actions);
    if (settings.cboMapName != ui->cboMapName->currentText())
        ui->cboMapName->setEditText(settings.cboMapName);
    return ok;
}

void frmMain::SaveStuff() {
    store_->SaveStuff();
}

void frmMain::SaveAddressBook() {
    addressBookButton_->SaveAddressBook();
}

void frmMain::ShowFirstRunWindows() {
    optionsWindows_->ShowFirstRunWindows();
}

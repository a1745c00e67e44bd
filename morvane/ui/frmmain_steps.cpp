#include "ui/frmmain.h"

#include "persist/checkforquake.h"
#include "ui/addressbookbutton.h"
#include "ui/gamedirboxes.h"
#include "ui/mapchooser.h"
#include "ui/optionswindows.h"
#include "ui/storebinding.h"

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

void frmMain::ProcessCommandLine() {}

void frmMain::LoadStuff() {
    store_->LoadStuff();
}

void frmMain::CheckPreviousVersion() {
    store_->CheckPreviousVersion();
}

bool frmMain::CheckOKRun() {
    return true;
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

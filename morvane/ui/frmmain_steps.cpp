#include "ui/frmmain.h"

// Steps of the start-up, launch and closing sequences that this build does not carry out
// yet. Each keeps its place in the sequence; until its subsystem arrives it leaves the
// window as it is and lets the sequence go on.

bool frmMain::CheckForQuake() {
    return true;
}

void frmMain::LoadAddressBook() {}

void frmMain::FindPatch() {}

void frmMain::UpdateAllMaps() {}

void frmMain::ProcessCommandLine() {}

void frmMain::CheckPreviousVersion() {}

bool frmMain::CheckOKRun() {
    return true;
}

void frmMain::SaveStuff() {}

void frmMain::SaveAddressBook() {}

void frmMain::ShowFirstRunWindows() {}

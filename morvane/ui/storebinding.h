#pragma once

#include "launch/usermenu.h"

class frmMain;
class ProgramState;
class Prompter;

// Moves the launch window's settings, the program options and the custom commands in and
// out of the settings store.
class StoreBinding {
  public:
    StoreBinding(frmMain& window, ProgramState& program, Prompter& prompter);

    // Reads the store into the window (each control set as a user would set it), the options
    // and the custom commands. The histories and custom commands are replaced, not added to.
    void LoadStuff();
    // Writes everything at a normal close; a store that cannot be written is reported.
    void SaveStuff();
    // Run once at start-up, before the store is first read: says when the store's file is no
    // regular file (it is then left alone and nothing is saved) or cannot be read whole (the
    // settings it does not hold start from their defaults, and the next save keeps the file
    // under another name).
    void CheckSettingsStore();
    void CheckPreviousVersion();

    const UserMenu& userMenu() const { return userMenu_; }
    UserMenu& userMenu() { return userMenu_; }

  private:
    frmMain& window_;
    ProgramState& program_;
    Prompter& prompter_;
    UserMenu userMenu_;
};

#pragma once

#include <QString>

class frmMain;
class ProgramState;
class Prompter;
class StoreBinding;

// The profile commands of the launch window's right-click menu, and loading a profile named
// on the program's command line.
class ProfileCommands {
  public:
    ProfileCommands(frmMain& window, StoreBinding& store, ProgramState& program,
                    Prompter& prompter);

    // "&Save Profile..." and "&Load Profile...".
    void SaveToFile();
    void LoadFromFile();

    // Writes the window's settings and the options to `path` (a host path), replacing the
    // file whole; on failure the old file stays and the error box shows. False then.
    bool PutSettingsInFile(const QString& path);
    // Reads the profile at `path` (a Windows-style path, as "/use:" gives it) into the window
    // and the options, then CleanUpAfterLoad. A path where no file exists reads nothing. A
    // file that cannot be read asks whether to go back to the stored settings.
    void GetSettingsFromFile(const QString& path);

  private:
    // GetSettingsFromFile for a host path (as the file dialog gives it). Only a regular file
    // of at most 1 MB is read; anything else (a FIFO, a device, a huge file) is not opened or
    // read, and a box says why.
    void LoadProfile(const QString& hostPath);

    frmMain& window_;
    StoreBinding& store_;
    ProgramState& program_;
    Prompter& prompter_;
    // The name the file dialogs propose: kept after a declined overwrite, cleared after a
    // save or a load.
    QString fileName_;
};

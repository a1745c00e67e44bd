#pragma once

#include "content/addressbookfile.h"

#include <functional>

struct LauncherOptions;
class ProgramState;
class Prompter;
class QComboBox;
class QPushButton;
class QRadioButton;
class QWidget;
class ServerStatusSource;

// The address book part of the launch window: the "&Open Address Book" button, the book's
// start-up and closing steps, and joining a server from the book. The window owns the book
// (AddressToUse reads it at launch) and the controls.
class AddressBookButton {
  public:
    struct Controls {
        QWidget* window;
        QPushButton* cmdAddressBook;
        QComboBox* cboHostName;
        QRadioButton* optJoinGame; // optHost(1)
        QPushButton* cmdRun_Quake;
    };

    // `run` launches exactly as the Run button does. With `serverStatus` the address book
    // window shows the status of its servers.
    AddressBookButton(Controls controls, AddressBook& book, const LauncherOptions& options,
                      const ProgramState& state, Prompter& prompter, std::function<void()> run,
                      ServerStatusSource* serverStatus);

    // Start-up: reads the book; from then on the book counts as loaded in this run, also when
    // no file existed.
    void LoadAddressBook();
    // Closing: writes the book back, only when it was loaded in this run and has changed since.
    void SaveAddressBook();
    // Shows the address book window modally.
    void GoAddressBook();
    // A double click in the address book: the alias into the host box, "Join Game", then the
    // launch when AutoJoin is on, else the focus on the Run button.
    void Join(const QString& alias);

  private:
    Controls controls_;
    AddressBook& book_;
    const LauncherOptions& options_;
    const ProgramState& state_;
    Prompter& prompter_;
    std::function<void()> run_;
    ServerStatusSource* serverStatus_;
    std::optional<AddressBookFile> read_; // what start-up read; empty until then
};

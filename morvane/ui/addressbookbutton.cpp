/*
 * Connects the launch window's address book button to the window's shared book. Start-up loads the
 * book and keeps the file record it read, and closing saves the book against that record. The
 * button opens a modal dialog, and a double-clicked alias comes back through Join: it fills the
 * host box, then either launches or moves the focus to the Run button.
 */
#include "ui/addressbookbutton.h"

#include "content/addressbookdialog.h"
#include "launch/launcheroptions.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

AddressBookButton::AddressBookButton(Controls controls, AddressBook& book,
                                     const LauncherOptions& options, const ProgramState& state,
                                     Prompter& prompter, std::function<void()> run,
                                     ServerStatusSource* serverStatus)
    : controls_(controls), book_(book), options_(options), state_(state), prompter_(prompter),
      run_(std::move(run)), serverStatus_(serverStatus) {
    QObject::connect(controls_.cmdAddressBook, &QPushButton::clicked, controls_.window,
                     [this] { GoAddressBook(); });
}

void AddressBookButton::LoadAddressBook() {
    // The record read here stays in read_ so SaveAddressBook can later tell whether the book
    // changed. The window's book then takes the entries from that record.
    read_ = ::LoadAddressBook(state_);
    book_ = read_->book;
}

void AddressBookButton::SaveAddressBook() {
    ::SaveAddressBook(book_, read_, state_, prompter_);
}

void AddressBookButton::GoAddressBook() {
    frmAddressBook dialog(
        book_, state_, prompter_, [this](const QString& alias) { Join(alias); }, serverStatus_,
        controls_.window);
    dialog.exec();
}

void AddressBookButton::Join(const QString& alias) {
    controls_.cboHostName->setEditText(alias);
    controls_.optJoinGame->setChecked(true);
    controls_.window->activateWindow();
    controls_.cboHostName->setFocus();
    if (options_.AutoJoin)
        run_();
    else
        controls_.cmdRun_Quake->setFocus();
}

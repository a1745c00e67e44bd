#pragma once

#include "content/addressbook.h"
#include "content/serverstatus.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <memory>

class ProgramState;
class Prompter;
class ServerStatusSource;

namespace Ui {
class frmAddressBook;
}

// "Morvane Address Book": lists the aliases in the book's order, shows the address of the
// selected one, adds, edits and removes entries (on the book itself), and joins a server with
// a double click. "&Close" and Escape close it.
//
// With a status source, every entry's server is asked for its status when the window shows,
// an added or changed address when it is entered, and all of them again with F5 or
// "Re&fresh". Each line shows its server's status to the right of the alias (the item's text
// stays the alias) and in its tool tip; "Server Status" shows the selected entry's status
// and its players. Closing the window forgets what is still being asked.
class frmAddressBook : public QDialog {
    Q_OBJECT

  public:
    // `join` receives the alias of a double-clicked entry while this window is hidden; it
    // sets up the launch window and may launch.
    frmAddressBook(AddressBook& book, const ProgramState& state, Prompter& prompter,
                   std::function<void(const QString& alias)> join,
                   ServerStatusSource* serverStatus = nullptr, QWidget* parent = nullptr);
    ~frmAddressBook() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    int SelectedRow() const;
    void FollowSelection();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void lstName_DblClick();
    void AskServers();
    void AskServer(int row);
    void ShowAnswer(const QString& address, const ServerStatusAnswer& answer);
    void ShowRowStatus(int row);
    void ShowSelectedStatus();

    std::unique_ptr<Ui::frmAddressBook> ui_;
    AddressBook& book_;
    const ProgramState& state_;
    Prompter& prompter_;
    std::function<void(const QString&)> join_;
    ServerStatusSource* serverStatus_;
    // The latest answer for each address asked since the window opened or was refreshed.
    QHash<QString, ServerStatusAnswer> answers_;
    bool asked_ = false;
};

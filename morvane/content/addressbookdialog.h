#pragma once

#include "content/addressbook.h"

#include <QDialog>

#include <functional>
#include <memory>

class ProgramState;
class Prompter;

namespace Ui {
class frmAddressBook;
}

// "Morvane Address Book": lists the aliases in the book's order, shows the address of the
// selected one, adds, edits and removes entries (on the book itself), and joins a server with
// a double click. "&Close" and Escape close it.
class frmAddressBook : public QDialog {
    Q_OBJECT

  public:
    // `join` receives the alias of a double-clicked entry while this window is hidden; it
    // sets up the launch window and may launch.
    frmAddressBook(AddressBook& book, const ProgramState& state, Prompter& prompter,
                   std::function<void(const QString& alias)> join, QWidget* parent = nullptr);
    ~frmAddressBook() override;

  private:
    int SelectedRow() const;
    void FollowSelection();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void lstName_DblClick();

    std::unique_ptr<Ui::frmAddressBook> ui_;
    AddressBook& book_;
    const ProgramState& state_;
    Prompter& prompter_;
    std::function<void(const QString&)> join_;
};

#pragma once

#include "content/addressbook.h"

#include <QDialog>

#include <memory>

class ProgramState;
class Prompter;

namespace Ui {
class frmNew;
}

// "Add New Alias": the alias is checked before the address (not empty, then no control
// character); OK appends the entry, as typed, to the book. Enter in the alias field moves to the
// address field, Enter there to OK.
class frmNew : public QDialog {
    Q_OBJECT

  public:
    frmNew(AddressBook& book, const ProgramState& state, Prompter& prompter,
           QWidget* parent = nullptr);
    ~frmNew() override;

    // Escape is Cancel.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cmdOK_Click();
    void AddToAlias();

    std::unique_ptr<Ui::frmNew> ui_;
    AddressBook& book_;
    const ProgramState& state_;
    Prompter& prompter_;
};

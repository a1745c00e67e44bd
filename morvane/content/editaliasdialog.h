#pragma once

#include "content/addressbook.h"

#include <QDialog>

#include <memory>

class ProgramState;
class Prompter;

namespace Ui {
class frmEditAlias;
}

// "Edit Alias": OK gives the entry the two texts as they stand (empty ones too), unless one
// holds a control character (CheckAliasTexts).
class frmEditAlias : public QDialog {
    Q_OBJECT

  public:
    frmEditAlias(AddressBookEntry& entry, const ProgramState& state, Prompter& prompter,
                 QWidget* parent = nullptr);
    ~frmEditAlias() override;

    // Escape is Cancel.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void cmdOK_Click();

    std::unique_ptr<Ui::frmEditAlias> ui_;
    AddressBookEntry& entry_;
    const ProgramState& state_;
    Prompter& prompter_;
};

#pragma once

#include "content/addressbook.h"

#include <QDialog>

#include <memory>

class ProgramState;

namespace Ui {
class frmEditAlias;
}

// "Edit Alias": OK gives the entry the two texts as they stand (empty ones too).
class frmEditAlias : public QDialog {
    Q_OBJECT

  public:
    frmEditAlias(AddressBookEntry& entry, const ProgramState& state, QWidget* parent = nullptr);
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
};

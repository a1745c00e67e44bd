/*
 * Edits one address book entry in place through the reference the dialog holds, so the entry must
 * outlive the dialog. The fields start with the entry's texts, OK writes both back once
 * CheckAliasTexts passes them, and Cancel or Escape leave the entry unchanged.
 */
#include "content/editaliasdialog.h"

#include "content/aliascheck.h"
#include "launch/programstate.h"
#include "platform/centreonscreen.h"

#include "ui_frmeditalias.h"

frmEditAlias::frmEditAlias(AddressBookEntry& entry, const ProgramState& state, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmEditAlias>()), entry_(entry), state_(state),
      prompter_(prompter) {
    ui_->setupUi(this);
    CentreOnScreen(this);
    ui_->txtNewName->setText(entry.alias);
    ui_->txtNewAddress->setText(entry.address);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmEditAlias::cmdOK_Click);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmEditAlias::reject);
}

frmEditAlias::~frmEditAlias() = default;

void frmEditAlias::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    state_.DebugLog(QStringLiteral("Editing alias..."));
    ui_->txtNewAddress->setFocus();
}

void frmEditAlias::cmdOK_Click() {
    if (const std::optional<AliasField> refused =
            CheckAliasTexts(ui_->txtNewName->text(), ui_->txtNewAddress->text(), prompter_)) {
        (*refused == AliasField::Alias ? ui_->txtNewName : ui_->txtNewAddress)->setFocus();
        return;
    }
    // The entry is assigned only here, after the check, so a refused OK leaves it as it was.
    entry_ = {ui_->txtNewName->text(), ui_->txtNewAddress->text()};
    state_.DebugLog(QStringLiteral("...Changes accepted"));
    accept();
}

void frmEditAlias::reject() {
    state_.DebugLog(QStringLiteral("...Changes canceled"));
    QDialog::reject();
}

/*
 * Runs the Add New Alias dialog. The constructor wires OK to cmdOK_Click and Cancel to reject, and
 * filters key presses on the two fields. cmdOK_Click checks the alias, then the address, then both
 * through CheckAliasTexts, and only when all of these pass does AddToAlias append the entry and
 * accept. Opening, saving and cancelling are each written to the debug log.
 */
#include "content/newaliasdialog.h"

#include "content/aliascheck.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/centreonscreen.h"

#include "ui_frmnew.h"

#include <QKeyEvent>

frmNew::frmNew(AddressBook& book, const ProgramState& state, Prompter& prompter, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmNew>()), book_(book), state_(state),
      prompter_(prompter) {
    ui_->setupUi(this);
    CentreOnScreen(this);
    state_.DebugLog(QStringLiteral("Adding new alias..."));
    ui_->txtNewName->installEventFilter(this);
    ui_->txtNewAddress->installEventFilter(this);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmNew::cmdOK_Click);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmNew::reject);
}

frmNew::~frmNew() = default;

bool frmNew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == ui_->txtNewName)
                ui_->txtNewAddress->setFocus();
            else
                ui_->cmdOK->setFocus();
            // Enter is consumed here, so it only moves the focus and never reaches the field or
            // the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmNew::cmdOK_Click() {
    if (ui_->txtNewName->text().isEmpty()) {
        prompter_.Message(Prompter::Icon::Critical, QStringLiteral("No Alias!"),
                          QStringLiteral("You must enter an alias for this address!"));
        ui_->txtNewName->setFocus();
        return;
    }
    if (ui_->txtNewAddress->text().isEmpty()) {
        prompter_.Message(Prompter::Icon::Critical, QStringLiteral("No Address!"),
                          QStringLiteral("You must enter an address!"));
        ui_->txtNewAddress->setFocus();
        return;
    }
    if (const std::optional<AliasField> refused =
            CheckAliasTexts(ui_->txtNewName->text(), ui_->txtNewAddress->text(), prompter_)) {
        (*refused == AliasField::Alias ? ui_->txtNewName : ui_->txtNewAddress)->setFocus();
        return;
    }
    AddToAlias();
}

void frmNew::AddToAlias() {
    book_.append({ui_->txtNewName->text(), ui_->txtNewAddress->text()});
    state_.DebugLog(QStringLiteral("\tnew alias saved"));
    accept();
}

void frmNew::reject() {
    // Cancel, Escape and closing the window all pass through here, so each of them logs the
    // cancel.
    state_.DebugLog(QStringLiteral("\tnew alias canceled"));
    QDialog::reject();
}

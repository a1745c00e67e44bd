#include "content/addressbookdialog.h"

#include "content/editaliasdialog.h"
#include "content/newaliasdialog.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "ui/centreonscreen.h"

#include "ui_frmaddressbook.h"

#include <QCoreApplication>

frmAddressBook::frmAddressBook(AddressBook& book, const ProgramState& state, Prompter& prompter,
                               std::function<void(const QString&)> join, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmAddressBook>()), book_(book), state_(state),
      prompter_(prompter), join_(std::move(join)) {
    ui_->setupUi(this);
    CentreOnScreen(this);
    state_.DebugLog(QStringLiteral("Opening address book"));
    for (const AddressBookEntry& entry : book_)
        ui_->lstName->addItem(entry.alias);
    FollowSelection();
    connect(ui_->lstName, &QListWidget::itemSelectionChanged, this,
            &frmAddressBook::FollowSelection);
    connect(ui_->lstName, &QListWidget::itemDoubleClicked, this, &frmAddressBook::lstName_DblClick);
    connect(ui_->cmdAdd, &QPushButton::clicked, this, &frmAddressBook::cmdAdd_Click);
    connect(ui_->cmdEdit, &QPushButton::clicked, this, &frmAddressBook::cmdEdit_Click);
    connect(ui_->cmdRemove, &QPushButton::clicked, this, &frmAddressBook::cmdRemove_Click);
    connect(ui_->cmdClose, &QPushButton::clicked, this, &frmAddressBook::reject);
}

frmAddressBook::~frmAddressBook() = default;

int frmAddressBook::SelectedRow() const {
    const QList<QListWidgetItem*> selected = ui_->lstName->selectedItems();
    return selected.isEmpty() ? -1 : ui_->lstName->row(selected.first());
}

// "&Remove" and "Edit" work only while an entry is selected; the address field shows its
// address.
void frmAddressBook::FollowSelection() {
    const int row = SelectedRow();
    ui_->cmdRemove->setEnabled(row >= 0);
    ui_->cmdEdit->setEnabled(row >= 0);
    if (row >= 0 && row < book_.size())
        ui_->txtAddress->setText(book_[row].address);
}

void frmAddressBook::cmdAdd_Click() {
    if (book_.size() >= MaxAddressBookEntries) {
        prompter_.Message(Prompter::Icon::Information, QStringLiteral("Maximum entries reached."),
                          QStringLiteral("Sorry, maximum number of etries (") +
                              QString::number(book_.size()) + QLatin1Char(')') +
                              QStringLiteral(" reached"));
        return;
    }
    const qsizetype before = book_.size();
    frmNew dialog(book_, state_, prompter_, this);
    dialog.exec();
    for (qsizetype i = before; i < book_.size(); ++i)
        ui_->lstName->addItem(book_[i].alias);
    FollowSelection();
}

void frmAddressBook::cmdEdit_Click() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    frmEditAlias dialog(book_[row], state_, prompter_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ui_->lstName->item(row)->setText(book_[row].alias);
    ui_->txtAddress->setText(book_[row].address);
}

void frmAddressBook::cmdRemove_Click() {
    const int row = SelectedRow();
    if (row < 0) {
        prompter_.Message(Prompter::Icon::Information, QStringLiteral("No Alias Selected!"),
                          QStringLiteral("You must select and alias to remove"));
        return;
    }
    const QString alias = book_[row].alias;
    if (prompter_.Message(Prompter::Icon::Question, QStringLiteral("Remove ") + alias + '?',
                          QStringLiteral("Are you sure you want to remove\r\n") + alias +
                              QStringLiteral(" from your address book?"),
                          Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return;
    // The list goes first: taking its item moves the selection while the book still matches.
    delete ui_->lstName->takeItem(row);
    book_.removeAt(row);
    ui_->lstName->clearSelection();
    ui_->txtAddress->clear();
    FollowSelection();
}

// Joining: this window goes out of sight while the launch window takes the alias (and may
// launch at once), then closes.
void frmAddressBook::lstName_DblClick() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const QString alias = book_[row].alias;
    hide();
    join_(alias);
    QCoreApplication::processEvents();
    accept();
}

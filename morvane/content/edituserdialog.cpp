/*
 * Edits a list of custom commands held only in the dialog's list widget, and commands() reads it
 * back in list order. FollowSelection keeps Remove enabled only while an item is selected. It runs
 * at construction, from the selection signal, from the event filter on focus changes and mouse
 * releases, and after every change the buttons make.
 */
#include "content/edituserdialog.h"

#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/centreonscreen.h"

#include "ui_frmedituser.h"

#include <QEvent>

frmEditUser::frmEditUser(const QStringList& commands, const ProgramState& state, Prompter& prompter,
                         QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmEditUser>()), state_(state),
      prompter_(prompter) {
    ui_->setupUi(this);
    CentreOnScreen(this);
    state_.DebugLog(QStringLiteral("Editing user menu..."));
    ui_->lstUserMenu->addItems(commands);
    connect(ui_->cmdAdd, &QPushButton::clicked, this, &frmEditUser::cmdAdd_Click);
    connect(ui_->cmdRemove, &QPushButton::clicked, this, &frmEditUser::cmdRemove_Click);
    connect(ui_->cmdClearAll, &QPushButton::clicked, this, &frmEditUser::cmdClearAll_Click);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmEditUser::cmdOK_Click);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmEditUser::reject);
    connect(ui_->lstUserMenu, &QListWidget::itemSelectionChanged, this,
            &frmEditUser::FollowSelection);
    // Focus changes and mouse releases on the list also refresh the Remove button, in addition to
    // the selection signal.
    ui_->lstUserMenu->installEventFilter(this);
    FollowSelection();
}

frmEditUser::~frmEditUser() = default;

QStringList frmEditUser::commands() const {
    QStringList list;
    for (int i = 0; i < ui_->lstUserMenu->count(); ++i)
        list.push_back(ui_->lstUserMenu->item(i)->text());
    return list;
}

// The filter only watches: it passes every event on to QDialog::eventFilter and never consumes
// one.
bool frmEditUser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->lstUserMenu &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut ||
         event->type() == QEvent::MouseButtonRelease))
        FollowSelection();
    return QDialog::eventFilter(watched, event);
}

void frmEditUser::FollowSelection() {
    ui_->cmdRemove->setEnabled(!ui_->lstUserMenu->selectedItems().isEmpty());
}

void frmEditUser::cmdAdd_Click() {
    state_.DebugLog(QStringLiteral("\tadding user menu item..."));
    const int count = ui_->lstUserMenu->count();
    // The limit is checked before any prompt. The message names the current count, which is 21
    // when the limit was just reached.
    if (count >= MaxCommands) {
        prompter_.Message(Prompter::Icon::Information, QStringLiteral("Maximum user commands"),
                          "Sorry only " + QString::number(count) + " user commands allowed");
        return;
    }
    // The existing commands are read once, since the list does not change while the loop asks.
    const QStringList existing = commands();
    // Asks again until the answer is empty or new. Duplicates are compared ignoring case, so
    // entering "Quit" while "quit" is listed shows a message and asks again.
    for (;;) {
        const QString answer =
            prompter_.Input(QStringLiteral("Enter command to be added to the commands popup menu"),
                            QStringLiteral("Enter command"), QString());
        if (answer.isEmpty())
            return;
        if (!existing.contains(answer, Qt::CaseInsensitive)) {
            ui_->lstUserMenu->addItem(answer);
            FollowSelection();
            return;
        }
        prompter_.Message(Prompter::Icon::None, QString(),
                          "Command '" + answer + "' already in user command menu");
    }
}

void frmEditUser::cmdRemove_Click() {
    QListWidgetItem* item = ui_->lstUserMenu->currentItem();
    // The current item need not be selected, so both conditions must hold before anything is
    // removed.
    if (item == nullptr || !item->isSelected()) {
        prompter_.Message(Prompter::Icon::Information, QStringLiteral("Nothing Selected!"),
                          QStringLiteral("You must select a command to remove"));
        return;
    }
    const QString command = item->text();
    if (prompter_.Message(Prompter::Icon::Question, "Remove " + command + "?",
                          "Are you sure you want to remove\r\n" + command + " ?",
                          Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return;
    // Deleting the item takes it out of the list widget.
    delete item;
    state_.DebugLog(QStringLiteral("\tremoving user menu item..."));
    FollowSelection();
}

void frmEditUser::cmdClearAll_Click() {
    // An empty list is left without asking.
    if (ui_->lstUserMenu->count() == 0)
        return;
    if (prompter_.Message(Prompter::Icon::Question, QStringLiteral("Clear All User Commands?"),
                          QStringLiteral("Clear all user commands!\r\nAre you sure?"),
                          Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return;
    ui_->lstUserMenu->clear();
    state_.DebugLog(QStringLiteral("\tclearing user menu..."));
    FollowSelection();
}

void frmEditUser::cmdOK_Click() {
    state_.DebugLog(QStringLiteral("...Changes accepted"));
    accept();
}

void frmEditUser::reject() {
    state_.DebugLog(QStringLiteral("...Changes canceled"));
    QDialog::reject();
}

/*
 * Keeps a list widget row for row in step with the AddressBook it edits and, when given a
 * ServerStatusSource, shows what each entry's server answers. Answers are kept per address in
 * answers_, so one answer fills every row whose entry has that address, and the rows carry it as
 * item data that StatusColumnDelegate paints beside the alias. Queries start once, after the first
 * show, again on refresh, and for each added or re-addressed entry; the source is cleared on
 * refresh and when the dialog goes. Adding and editing go through frmNew and frmEditAlias, which
 * work on the book itself; this dialog then brings its rows up to date from the book.
 */
#include "content/addressbookdialog.h"

#include "content/editaliasdialog.h"
#include "content/newaliasdialog.h"
#include "content/serverstatussource.h"
#include "content/serverstatustext.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/centreonscreen.h"

#include "ui_frmaddressbook.h"

#include <QApplication>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

// Item data of the alias list: the status line of the entry's server, and whether the
// server answered.
constexpr int StatusLineRole = Qt::UserRole;
constexpr int AnsweredRole = Qt::UserRole + 1;

// Draws an entry's alias in the left three tenths of its line and its server's status in the
// rest, like a second column; the status is dimmed while the server has not answered. Both
// are drawn as plain text.
class StatusColumnDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Rows with no status line, because there is no source or the address was never asked, get
        // the style's ordinary painting with the alias as their text.
        const QString status = index.data(StatusLineRole).toString();
        if (status.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The style option is filled from the index and its text cleared before drawControl, so
        // the style draws background, selection and focus without text; the alias and status are
        // then drawn into the text rectangle by hand.
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString alias = item.text;
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        item.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        // For a text rectangle 200 pixels wide, the alias gets the first 60 pixels less one space
        // as a gap, and the status starts 60 pixels in and runs to the right end.
        const int aliasWidth = text.width() * 3 / 10;
        const int margin = item.fontMetrics.horizontalAdvance(QLatin1Char(' '));
        QRect aliasRect = text;
        aliasRect.setWidth(aliasWidth - margin);
        const QRect statusRect = text.adjusted(aliasWidth, 0, 0, 0);
        // The colour group follows the item's enabled and active state, so the hand-drawn text
        // takes the same palette colours the style would use.
        const QPalette::ColorGroup group =
            !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (item.state & QStyle::State_Active) ? QPalette::Active
                                                  : QPalette::Inactive;
        const bool selected = item.state & QStyle::State_Selected;
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter->save();
        painter->setFont(item.font);
        painter->setPen(
            item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(aliasRect, flags,
                          item.fontMetrics.elidedText(alias, Qt::ElideRight, aliasRect.width()));
        // Only unselected rows are dimmed, so a selected row keeps the highlighted text colour
        // against the selection; any state other than answered counts as not answered.
        if (!selected && !index.data(AnsweredRole).toBool())
            painter->setPen(item.palette.color(group, QPalette::PlaceholderText));
        painter->drawText(statusRect, flags,
                          item.fontMetrics.elidedText(status, Qt::ElideRight, statusRect.width()));
        painter->restore();
    }
};

} // namespace

frmAddressBook::frmAddressBook(AddressBook& book, const ProgramState& state, Prompter& prompter,
                               std::function<void(const QString&)> join,
                               ServerStatusSource* serverStatus, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmAddressBook>()), book_(book), state_(state),
      prompter_(prompter), join_(std::move(join)), serverStatus_(serverStatus) {
    ui_->setupUi(this);
    // Without a status source the refresh button and status frame are hidden, and the early return
    // below leaves F5, refresh and the Answered signal unconnected.
    if (!serverStatus_) {
        ui_->cmdRefresh->hide();
        ui_->fraStatus->hide();
    }
    CentreOnScreen(this);
    state_.DebugLog(QStringLiteral("Opening address book"));
    for (const AddressBookEntry& entry : book_)
        ui_->lstName->addItem(entry.alias);
    // Run once before the signal is connected, so the buttons and address field start out matching
    // the initial selection.
    FollowSelection();
    connect(ui_->lstName, &QListWidget::itemSelectionChanged, this,
            &frmAddressBook::FollowSelection);
    connect(ui_->lstName, &QListWidget::itemDoubleClicked, this, &frmAddressBook::lstName_DblClick);
    connect(ui_->cmdAdd, &QPushButton::clicked, this, &frmAddressBook::cmdAdd_Click);
    connect(ui_->cmdEdit, &QPushButton::clicked, this, &frmAddressBook::cmdEdit_Click);
    connect(ui_->cmdRemove, &QPushButton::clicked, this, &frmAddressBook::cmdRemove_Click);
    connect(ui_->cmdClose, &QPushButton::clicked, this, &frmAddressBook::reject);
    // The delegate is parented to the list, which therefore owns it.
    ui_->lstName->setItemDelegate(new StatusColumnDelegate(ui_->lstName));
    // The player name column takes the spare width; score and ping stay at their own width, headed
    // right-aligned like their values.
    ui_->lstPlayers->header()->setStretchLastSection(false);
    ui_->lstPlayers->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui_->lstPlayers->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    ui_->lstPlayers->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    if (!serverStatus_)
        return;
    connect(serverStatus_, &ServerStatusSource::Answered, this, &frmAddressBook::ShowAnswer);
    connect(ui_->cmdRefresh, &QPushButton::clicked, this, &frmAddressBook::AskServers);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &frmAddressBook::AskServers);
}

frmAddressBook::~frmAddressBook() {
    // The source is only pointed to, not owned; clearing it here drops what this dialog was still
    // asking.
    if (serverStatus_)
        serverStatus_->Clear();
}

// The servers are asked once the window is on the screen: a round trip timed while the
// window is still being laid out and painted would count that work too.
void frmAddressBook::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // asked_ limits the automatic query to the first show; later shows ask nothing until F5 or
    // refresh.
    if (serverStatus_ && !asked_) {
        asked_ = true;
        QTimer::singleShot(0, this, &frmAddressBook::AskServers);
    }
}

int frmAddressBook::SelectedRow() const {
    const QList<QListWidgetItem*> selected = ui_->lstName->selectedItems();
    // The first selected item's row, or -1 when nothing is selected.
    return selected.isEmpty() ? -1 : ui_->lstName->row(selected.first());
}

// "&Remove" and "Edit" work only while an entry is selected; the address field shows its
// address.
void frmAddressBook::FollowSelection() {
    const int row = SelectedRow();
    ui_->cmdRemove->setEnabled(row >= 0);
    ui_->cmdEdit->setEnabled(row >= 0);
    // The row is checked against the book too, since rows index the book; with no selection the
    // address field keeps its text.
    if (row >= 0 && row < book_.size())
        ui_->txtAddress->setText(book_[row].address);
    ShowSelectedStatus();
}

void frmAddressBook::cmdAdd_Click() {
    // The limit is checked before the new-entry dialog opens, and the message reports the current
    // count.
    if (book_.size() >= MaxAddressBookEntries) {
        prompter_.Message(Prompter::Icon::Information, QStringLiteral("Maximum entries reached."),
                          QStringLiteral("Sorry, maximum number of etries (") +
                              QString::number(book_.size()) + QLatin1Char(')') +
                              QStringLiteral(" reached"));
        return;
    }
    // Every entry the book gained at its end while frmNew ran gets a row and is asked at once; a
    // cancelled dialog adds none.
    const qsizetype before = book_.size();
    frmNew dialog(book_, state_, prompter_, this);
    dialog.exec();
    for (qsizetype i = before; i < book_.size(); ++i) {
        ui_->lstName->addItem(book_[i].alias);
        AskServer(int(i));
    }
    FollowSelection();
}

void frmAddressBook::cmdEdit_Click() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The old address is kept so that only a changed address is asked again; a changed alias alone
    // just renames the row.
    const QString address = book_[row].address;
    frmEditAlias dialog(book_[row], state_, prompter_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ui_->lstName->item(row)->setText(book_[row].alias);
    ui_->txtAddress->setText(book_[row].address);
    if (book_[row].address != address)
        AskServer(row);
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
    // With the list and book both one shorter, clearing the selection and the address field leaves
    // FollowSelection to disable Edit and Remove and empty the player list.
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
    // Events waiting after join, such as those it caused in the launch window, get to run before
    // accept ends this dialog's exec.
    QCoreApplication::processEvents();
    accept();
}

// Every entry once; entries sharing an address share one query.
void frmAddressBook::AskServers() {
    // Forgetting every answer means late answers for addresses not asked again are ignored by
    // ShowAnswer.
    serverStatus_->Clear();
    answers_.clear();
    // Bounded by both the list and the book, so a row never indexes past either.
    for (int row = 0; row < ui_->lstName->count() && row < book_.size(); ++row)
        AskServer(row);
}

void frmAddressBook::AskServer(int row) {
    if (!serverStatus_)
        return;
    const QString address = book_[row].address;
    // A default answer replaces any older one, so the row and, if selected, the status panel show
    // the waiting state until the source answers.
    answers_.insert(address, ServerStatusAnswer{});
    ShowRowStatus(row);
    if (row == SelectedRow())
        ShowSelectedStatus();
    serverStatus_->Ask(address);
}

void frmAddressBook::ShowAnswer(const QString& address, const ServerStatusAnswer& answer) {
    // Only addresses asked since the last refresh are taken; anything else is dropped.
    const auto asked = answers_.find(address);
    if (asked == answers_.end())
        return;
    *asked = answer;
    // Each row whose entry shares the address gets the same answer.
    for (int row = 0; row < ui_->lstName->count() && row < book_.size(); ++row) {
        if (book_[row].address == address)
            ShowRowStatus(row);
    }
    const int selected = SelectedRow();
    if (selected >= 0 && selected < book_.size() && book_[selected].address == address)
        ShowSelectedStatus();
}

void frmAddressBook::ShowRowStatus(int row) {
    QListWidgetItem* item = ui_->lstName->item(row);
    // A row whose address was never asked keeps no status data.
    const auto answer = answers_.constFind(book_[row].address);
    if (answer == answers_.cend())
        return;
    item->setData(StatusLineRole, StatusLine(*answer));
    item->setData(AnsweredRole, answer->state == ServerStatusAnswer::State::Answered);
    item->setToolTip(StatusToolTip(*answer));
}

// "Server Status": the selected entry's status line and its players with score and ping.
void frmAddressBook::ShowSelectedStatus() {
    // The player list is emptied first so players of a previous selection never remain.
    ui_->lstPlayers->clear();
    const int row = SelectedRow();
    // With no selection or an unasked address, the label is cleared and no players are shown.
    const auto answer =
        row >= 0 && row < book_.size() ? answers_.constFind(book_[row].address) : answers_.cend();
    if (answer == answers_.cend()) {
        ui_->lblStatus->clear();
        return;
    }
    ui_->lblStatus->setText(StatusLine(*answer));
    QList<QTreeWidgetItem*> players;
    for (const ServerPlayer& player : answer->status.players) {
        auto* item = new QTreeWidgetItem(
            {player.name, QString::number(player.score), QString::number(player.ping)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        players.append(item);
    }
    ui_->lstPlayers->addTopLevelItems(players);
}

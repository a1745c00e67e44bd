/*
 * Drives the address book dialog and the launch window against local status responders, and checks
 * where server status answers reach the user: each book entry's status line and tool tip, the
 * selected entry's label and player tree, and the host box tool tip. BookStatusTest fills a book,
 * opens the dialog on the fixture's ServerStatusQueries and polls item data until every row has a
 * final text. JoinStatusTipTest writes an address book file, then builds frmMain with two separate
 * query sources. Waits poll the event loop with a bound, except where a test checks that nothing
 * more happens.
 */
#include "content/addressbookdialog.h"
#include "content/editaliasdialog.h"
#include "content/newaliasdialog.h"
#include "launch/programstate.h"
#include "net/serverstatusqueries.h"

#include "support/launchwindowfixture.h"
#include "support/modalaction.h"
#include "support/scriptedprompter.h"
#include "support/statusresponder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Bound of every poll, in milliseconds; qWaitFor returns false once it passes, so an ASSERT fails
// instead of the test hanging.
constexpr int WaitMs = 10000;

// What a tool tip shows: its rich text as the user reads it.
QString ShownText(const QString& toolTip) {
    // Reading the tip as HTML and back as plain text compares what the user sees, so markup
    // escaped in the tip compares as its characters.
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

class BookStatusTest : public ::testing::Test {
  protected:
    // Call only after the test has filled book. The alias callback does nothing here, and dialog
    // is declared after queries and the responders, so it is destroyed before them.
    void open() {
        dialog = std::make_unique<frmAddressBook>(
            book, program, prompter, [](const QString&) {}, &queries);
        list = dialog->findChild<QListWidget*>("lstName");
        dialog->show();
    }
    // The status line is kept in the item's Qt::UserRole data; the item text stays the alias.
    QString statusOf(int row) const { return list->item(row)->data(Qt::UserRole).toString(); }
    bool waitUntilAnswered() const {
        return QTest::qWaitFor(
            [this] {
                for (int row = 0; row < list->count(); ++row) {
                    // A row is still unanswered while its status is empty or the "asking..."
                    // placeholder; an empty list counts as answered at once.
                    if (statusOf(row).isEmpty() || statusOf(row) == "asking...")
                        return false;
                }
                return true;
            },
            WaitMs);
    }
    QStringList players() const {
        QStringList names;
        auto* tree = dialog->findChild<QTreeWidget*>("lstPlayers");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            names << tree->topLevelItem(i)->text(0) + ' ' + tree->topLevelItem(i)->text(1) + ' ' +
                         tree->topLevelItem(i)->text(2);
        return names;
    }
    QString statusLabel() const { return dialog->findChild<QLabel*>("lblStatus")->text(); }

    ProgramState program;
    ScriptedPrompter prompter;
    ServerStatusQueries queries;
    StatusResponder friday;
    // Answers with a recorded reply that has no players; friday and silent start with the
    // responder's default reply.
    StatusResponder empty{RecordedReply("q2-status-reply-empty.bin")};
    StatusResponder silent;
    AddressBook book;
    std::unique_ptr<frmAddressBook> dialog;
    QListWidget* list = nullptr;
};

TEST_F(BookStatusTest, EveryEntryShowsItsServerAndTheSelectedOneItsPlayers) {
    silent.mode = StatusResponder::Mode::Silent;
    // One entry per outcome: an answering server, one with no players, one that never answers, a
    // port out of range, and a second alias of friday's address.
    book = {{"Friday", friday.address()},
            {"Empty", empty.address()},
            {"Gone", silent.address()},
            {"Typo", "q2.example.net:99999"},
            {"Friday again", friday.address()}};
    open();
    ASSERT_TRUE(waitUntilAnswered());
    // The round trip varies between runs, so the pattern only requires digits before " ms".
    const QRegularExpression fridayLine("^Friday Frags \u00b7 q2dm1 \u00b7 2/16 \u00b7 \\d+ ms$");
    EXPECT_TRUE(fridayLine.match(statusOf(0)).hasMatch()) << statusOf(0).toStdString();
    EXPECT_TRUE(statusOf(1).startsWith("noname \u00b7 q2dm1 \u00b7 0/16 \u00b7 "));
    EXPECT_EQ(statusOf(2), "no answer");
    EXPECT_EQ(statusOf(3), "unknown host");
    // Row 4 shares row 0's address and gets the very same text, round trip included, from the
    // single query counted next.
    EXPECT_EQ(statusOf(4), statusOf(0));
    EXPECT_EQ(friday.received().size(), 1) << "entries sharing an address share the query";
    // The items' texts stay the aliases.
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(list->item(row)->text(), book[row].alias);
    // The tip is the status line, then one player name per line.
    EXPECT_EQ(ShownText(list->item(0)->toolTip()), statusOf(0) + "\nRanger\nBig Mike");

    list->setCurrentRow(0);
    EXPECT_EQ(statusLabel(), statusOf(0));
    EXPECT_EQ(players(), (QStringList{"Ranger 0 0", "Big Mike 1 0"}));
    list->setCurrentRow(2);
    // A server that never answered shows its status text in the label and leaves the player tree
    // empty.
    EXPECT_EQ(statusLabel(), "no answer");
    EXPECT_TRUE(players().isEmpty());

    // F5 asks every server again.
    QTest::keyClick(dialog.get(), Qt::Key_F5);
    // Checked right after the key press, before any reply could arrive.
    EXPECT_EQ(statusOf(0), "asking...");
    ASSERT_TRUE(waitUntilAnswered());
    // One more query per responder; friday still counts one per refresh for both of its aliases.
    EXPECT_EQ(friday.received().size(), 2);
    EXPECT_EQ(empty.received().size(), 2);
}

TEST_F(BookStatusTest, WhatAServerSendsIsShownAsPlainText) {
    const QByteArray header = "\xff\xff\xff\xffprint\n";
    // Header line, then backslash-separated keys and values, then one line per player with two
    // numbers and a quoted name; markup sits in the hostname and in one name.
    friday.reply = header + "\\hostname\\<b>Evil</b>\\maxclients\\8\n"
                            "3 50 \"<i>x</i>\x07\"\n"
                            "1 20 \"\xd2\xe1\xee\xe7\xe5\xf2\"\n";
    book = {{"Evil", friday.address()}};
    open();
    ASSERT_TRUE(waitUntilAnswered());
    list->setCurrentRow(0);
    // Plain text keeps the label from rendering the server's markup.
    EXPECT_EQ(dialog->findChild<QLabel*>("lblStatus")->textFormat(), Qt::PlainText);
    // Two player lines against maxclients 8 read as 2/8; the reply sets no map, so none appears
    // between the parts.
    EXPECT_TRUE(statusLabel().startsWith("<b>Evil</b> \u00b7 2/8 \u00b7 "));
    // Rows keep the reply's order, name first, then the two numbers.
    EXPECT_EQ(players(), (QStringList{"<i>x</i>\ufffd 3 50", "Ranger 1 20"}));
    EXPECT_EQ(ShownText(list->item(0)->toolTip()), statusOf(0) + "\n<i>x</i>\ufffd\nRanger");
}

// An entry added or given another address is asked at once; closing the window forgets
// what is still being asked.
TEST_F(BookStatusTest, EnteredAddressesAreAskedAndClosingForgetsTheRest) {
    silent.mode = StatusResponder::Mode::Silent;
    book = {{"Empty", empty.address()}, {"Gone", silent.address()}};
    open();
    ASSERT_TRUE(waitUntilAnswered());
    // Fills and confirms the new-alias window that cmdAdd opens.
    ModalAction<frmNew> add([this](frmNew* window) {
        window->findChild<QLineEdit*>("txtNewName")->setText("New");
        window->findChild<QLineEdit*>("txtNewAddress")->setText(friday.address());
        window->findChild<QPushButton*>("cmdOK")->click();
    });
    dialog->findChild<QPushButton*>("cmdAdd")->click();
    ASSERT_TRUE(add.done());
    ASSERT_TRUE(waitUntilAnswered());
    // The new entry is row 2, after the two already there, and is asked without a refresh.
    EXPECT_TRUE(statusOf(2).startsWith("Friday Frags"));

    list->setCurrentRow(0);
    ModalAction<frmEditAlias> edit([this](frmEditAlias* window) {
        window->findChild<QLineEdit*>("txtNewAddress")->setText(friday.address());
        window->findChild<QPushButton*>("cmdOK")->click();
    });
    dialog->findChild<QPushButton*>("cmdEdit")->click();
    ASSERT_TRUE(edit.done());
    ASSERT_TRUE(waitUntilAnswered());
    EXPECT_TRUE(statusOf(0).startsWith("Friday Frags"));
    EXPECT_TRUE(statusLabel().startsWith("Friday Frags"));
    // Friday was asked for the added and the edited entry, empty only at opening, silent twice
    // because its unanswered query is sent once more before giving up.
    EXPECT_EQ(friday.received().size(), 2);
    EXPECT_EQ(empty.received().size(), 1);
    EXPECT_EQ(silent.received().size(), 2);

    dialog->findChild<QPushButton*>("cmdRefresh")->click();
    // Waits for the refresh's first datagram to silent, so its query is still pending when the
    // dialog goes.
    ASSERT_TRUE(QTest::qWaitFor([this] { return silent.received().size() == 3; }, WaitMs));
    dialog.reset();
    // Three attempt periods leave room for any retry the closed dialog might still send.
    QTest::qWait(3 * ServerStatusQueries::AttemptMs);
    EXPECT_EQ(silent.received().size(), 3) << "no retry once the window is closed";
}

// The launch window with a status source; the address book holds an alias of a server.
class JoinStatusTipTest : public LaunchWindowFixture {
  protected:
    void startWithStatus() {
        // One alias, Friday, for the responder's address, with CR LF line ends, written before
        // frmMain loads the book.
        tree.write("Q2LAddress.q2l", " 1 \r\nFriday\r\n" + friday.address().toLatin1() + "\r\n");
        program = std::make_unique<ProgramState>();
        // The two sources are separate objects, so clearing one leaves the questions of the other
        // standing.
        window = std::make_unique<frmMain>(*program, prompter,
                                           ServerStatusSources{&bookQueries, &queries});
        ASSERT_TRUE(window->Form_Load());
        ui = window->form();
    }
    bool waitForTip(const QString& start) const {
        return QTest::qWaitFor(
            [&] { return ShownText(ui->cboHostName->toolTip()).startsWith(start); }, WaitMs);
    }

    ServerStatusQueries bookQueries;
    ServerStatusQueries queries;
    StatusResponder friday;
};

TEST_F(JoinStatusTipTest, HostBoxShowsTheStatusOfTheServerAJoinWouldReach) {
    startWithStatus();
    // While optHost_0 is checked the typed address is not asked; checking optHost_1 makes the host
    // box ask it.
    ui->optHost_0->setChecked(true);
    ui->cboHostName->setEditText(friday.address());
    ui->optHost_1->setChecked(true);
    ASSERT_TRUE(waitForTip("Friday Frags \u00b7 q2dm1 \u00b7 2/16"));
    EXPECT_TRUE(ShownText(ui->cboHostName->toolTip()).endsWith(" ms\nRanger\nBig Mike"));
    EXPECT_EQ(friday.received().size(), 1) << "hosting asked nothing";

    // An alias of the book, in other letter case, asks its address.
    ui->cboHostName->setEditText("FRIDAY");
    // The tip clears as soon as the text changes, before the new answer.
    EXPECT_EQ(ui->cboHostName->toolTip(), "");
    ASSERT_TRUE(waitForTip("Friday Frags"));
    EXPECT_EQ(friday.received().size(), 2);

    // Port 0 names no server, so the tip shows the unknown-host text.
    ui->cboHostName->setEditText("127.0.0.1:0");
    ASSERT_TRUE(waitForTip("unknown host"));

    ui->optHost_0->setChecked(true);
    // Back on optHost_0 the tip is cleared.
    EXPECT_EQ(ui->cboHostName->toolTip(), "");
}

// The address book forgets what it asked when it closes: a question of the host box that was
// still waiting gets its answer all the same.
TEST_F(JoinStatusTipTest, TheAddressBookLeavesTheHostBoxQuestionStanding) {
    startWithStatus();
    // The delay keeps the host box's query unanswered while the book opens and closes.
    friday.delayMs = 400;
    ui->cboHostName->setEditText(friday.address());
    ui->optHost_1->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return friday.received().size() == 1; }, WaitMs));
    ModalAction<frmAddressBook> closeBook([](frmAddressBook* book) { book->close(); });
    ui->cmdAddressBook->click();
    ASSERT_TRUE(closeBook.done());
    ASSERT_TRUE(waitForTip("Friday Frags"));
    // The book asked its one entry, the same address; closing it cleared only its own source, so
    // the host box still got its answer.
    EXPECT_EQ(friday.received().size(), 2) << "the book asked once more";
}

} // namespace

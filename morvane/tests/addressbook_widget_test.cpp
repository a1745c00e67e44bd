/*
 * Tests the address book dialogs and their use from the launch window. The book dialog is built
 * over a book, the program state, a prompter with scripted answers and a callback that records
 * joined aliases. ModalAction runs a script inside each modal dialog while the click that opens it
 * is still blocking. The window tests write a two-entry file before starting and check what is
 * written back when the window closes or exits.
 */
#include "content/addressbookdialog.h"
#include "content/editaliasdialog.h"
#include "content/newaliasdialog.h"
#include "launch/programstate.h"
#include "ui/rightclickmenu.h"

#include "support/launchwindowfixture.h"
#include "support/modalaction.h"
#include "support/scriptedprompter.h"
#include "support/temptree.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A missing child fails the test but still returns null, so the caller goes on and crashes at its
// first use.
template <typename T> T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void DoubleClick(QListWidget* list, int row) {
    // The current row is set first because the dialog joins the selected alias, not the item the
    // signal carries.
    list->setCurrentRow(row);
    emit list->itemDoubleClicked(list->item(row));
}

class AddressBookDialogTest : public ::testing::Test {
  protected:
    // Each joined alias is appended to `joined`. The dialog edits `book` in place, so tests check
    // the book directly.
    frmAddressBook* open() {
        dialog = std::make_unique<frmAddressBook>(
            book, program, prompter, [this](const QString& alias) { joined << alias; });
        list = Child<QListWidget>(dialog.get(), "lstName");
        return dialog.get();
    }
    QStringList Aliases() const {
        QStringList aliases;
        for (int i = 0; i < list->count(); ++i)
            aliases << list->item(i)->text();
        return aliases;
    }

    ProgramState program;
    ScriptedPrompter prompter;
    AddressBook book{{"zeta", "1.1.1.1"}, {"alpha", "2.2.2.2:27911"}};
    QStringList joined;
    std::unique_ptr<frmAddressBook> dialog;
    QListWidget* list = nullptr;
};

TEST_F(AddressBookDialogTest, ListFollowsTheBookAndTheSelection) {
    open();
    EXPECT_EQ(dialog->windowTitle(), "Morvane Address Book");
    EXPECT_EQ(Aliases(), (QStringList{"zeta", "alpha"}));
    QPushButton* remove = Child<QPushButton>(dialog.get(), "cmdRemove");
    QPushButton* edit = Child<QPushButton>(dialog.get(), "cmdEdit");
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_FALSE(edit->isEnabled());
    list->setCurrentRow(1);
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "txtAddress")->text(), "2.2.2.2:27911");

    // The first removal is declined with No, leaving the book untouched. The second is confirmed
    // with Yes.
    prompter.answer(Prompter::Answer::No).answer(Prompter::Answer::Yes);
    remove->click();
    EXPECT_EQ(book.size(), 2);
    remove->click();
    EXPECT_EQ(prompter.calls()[0].title, "Remove alpha?");
    EXPECT_EQ(prompter.calls()[0].text,
              "Are you sure you want to remove\r\nalpha from your address book?");
    EXPECT_EQ(book, (AddressBook{{"zeta", "1.1.1.1"}}));
    EXPECT_EQ(Aliases(), (QStringList{"zeta"}));
    // After removal nothing is selected, so the address field empties and Remove turns off again.
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "txtAddress")->text(), "");
    EXPECT_FALSE(remove->isEnabled());
}

TEST_F(AddressBookDialogTest, AddChecksTheAliasBeforeTheAddress) {
    open();
    // Two answers are queued, one for each warning box the first two OK clicks raise.
    prompter.answer(Prompter::Answer::Ok).answer(Prompter::Answer::Ok);
    ModalAction<frmNew> add([](frmNew* window) {
        auto* name = window->findChild<QLineEdit*>("txtNewName");
        auto* address = window->findChild<QLineEdit*>("txtNewAddress");
        auto* ok = window->findChild<QPushButton*>("cmdOK");
        // The window's own focus child: the window may not be active yet on a loaded machine.
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(window->focusWidget(), address);
        QTest::keyClick(address, Qt::Key_Return);
        EXPECT_EQ(window->focusWidget(), ok);
        address->setText("3.3.3.3");
        ok->click();
        name->setText(" new one ");
        address->clear();
        // The alias is checked first: the first OK click has an address but no alias, and this one
        // has an alias but no address.
        ok->click();
        address->setText(" 4.4.4.4 ");
        // Return on OK accepts the dialog, and both texts keep their spaces.
        QTest::keyClick(ok, Qt::Key_Return);
    });
    Child<QPushButton>(dialog.get(), "cmdAdd")->click();
    EXPECT_TRUE(add.done());
    EXPECT_EQ(prompter.titles(), (QStringList{"No Alias!", "No Address!"}));
    EXPECT_EQ(prompter.calls()[0].text, "You must enter an alias for this address!");
    EXPECT_EQ(book.last(), (AddressBookEntry{" new one ", " 4.4.4.4 "}));
    EXPECT_EQ(Aliases(), (QStringList{"zeta", "alpha", " new one "}));
}

TEST_F(AddressBookDialogTest, AddStopsAt127Entries) {
    book.clear();
    for (int i = 0; i < 127; ++i)
        book.append({QString::number(i), "x"});
    open();
    prompter.answer(Prompter::Answer::Ok);
    // With 127 entries the add window never opens. Only the warning box appears and the book stays
    // at 127.
    Child<QPushButton>(dialog.get(), "cmdAdd")->click();
    EXPECT_EQ(prompter.calls()[0].title, "Maximum entries reached.");
    EXPECT_EQ(prompter.calls()[0].text, "Sorry, maximum number of etries (127) reached");
    EXPECT_EQ(book.size(), 127);
}

TEST_F(AddressBookDialogTest, EditTakesTheTextsAsTheyStand) {
    open();
    list->setCurrentRow(0);
    ModalAction<frmEditAlias> edit([](frmEditAlias* window) {
        EXPECT_EQ(window->findChild<QLineEdit*>("txtNewName")->text(), "zeta");
        // Unlike Add, Edit accepts an empty alias and takes both texts as typed.
        window->findChild<QLineEdit*>("txtNewName")->setText("");
        window->findChild<QLineEdit*>("txtNewAddress")->setText("9.9.9.9 ");
        window->findChild<QPushButton*>("cmdOK")->click();
    });
    Child<QPushButton>(dialog.get(), "cmdEdit")->click();
    EXPECT_EQ(book[0], (AddressBookEntry{"", "9.9.9.9 "}));
    EXPECT_EQ(list->item(0)->text(), "");
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "txtAddress")->text(), "9.9.9.9 ");
}

TEST_F(AddressBookDialogTest, DoubleClickJoinsTheSelectedAlias) {
    open();
    dialog->show();
    list->setCurrentRow(0);
    // Row 0 is current but unselected, so the double-click is ignored.
    list->clearSelection();
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_TRUE(joined.isEmpty());
    DoubleClick(list, 1);
    EXPECT_EQ(joined, (QStringList{"alpha"}));
    // Joining hides the dialog.
    EXPECT_FALSE(dialog->isVisible());
}

// The launch window with an address book file in its Quake 2 directory.
class AddressBookWindowTest : public LaunchWindowFixture {
  protected:
    // The file is written before `start`, so the window loads it.
    AddressBookWindowTest() { tree.write("Q2LAddress.q2l", file); }
    QByteArray written() const { return ReadTestFile(tree.file("Q2LAddress.q2l")); }
    void joinFromTheBook(int row) {
        // The script double-clicks the given row, which joins that entry and closes the dialog.
        ModalAction<frmAddressBook> join([row](frmAddressBook* window) {
            DoubleClick(window->findChild<QListWidget*>("lstName"), row);
        });
        ui->cmdAddressBook->click();
        EXPECT_TRUE(join.done());
    }

    const QByteArray file = " 2 \r\nHome\r\n192.168.1.5\r\nLan Party\r\n10.1.2.3:27911\r\n";
};

TEST_F(AddressBookWindowTest, DoubleClickLaunchesLikeTheRunButton) {
    start();
    // Typing the alias in lower case does not block the join; the box then shows the book's own
    // spelling.
    ui->cboHostName->setEditText("lan party");
    joinFromTheBook(1);
    EXPECT_EQ(ui->cboHostName->currentText(), "Lan Party");
    EXPECT_TRUE(ui->optHost_1->isChecked());
    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    const qsizetype connect = record.arguments.indexOf("+connect");
    ASSERT_GE(connect, 0);
    // The game receives the address that belongs to the alias, not the alias text.
    EXPECT_EQ(record.arguments.value(connect + 1), "10.1.2.3:27911");
    // "&Close On Run" closed the launcher, which wrote the book back unchanged.
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(written(), file);
}

TEST_F(AddressBookWindowTest, WithoutAutoJoinTheGameIsNotStarted) {
    start();
    window->options().AutoJoin = false;
    joinFromTheBook(0);
    EXPECT_EQ(ui->cboHostName->currentText(), "Home");
    EXPECT_TRUE(ui->optHost_1->isChecked());
    EXPECT_EQ(ui->cmdRun_Quake->text(), "Join &Game");
    // The wait gives a launch time to leave its record, so the missing record means no launch
    // happened.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(tree.file("launch.record")));
    EXPECT_FALSE(window->ended());
}

TEST_F(AddressBookWindowTest, ClosingWritesTheBookUnlessToldNotTo) {
    // Both entries are removed, but "/dontsave" keeps the file as it was when the window closes.
    start("/dontsave");
    ModalAction<frmAddressBook> remove([this](frmAddressBook* window) {
        window->findChild<QListWidget*>("lstName")->setCurrentRow(0);
        prompter.answer(Prompter::Answer::Yes).answer(Prompter::Answer::Yes);
        window->findChild<QPushButton*>("cmdRemove")->click();
        window->findChild<QPushButton*>("cmdRemove")->click();
        window->findChild<QPushButton*>("cmdClose")->click();
    });
    ui->cmdAddressBook->click();
    window->close();
    EXPECT_EQ(written(), file);
}

TEST_F(AddressBookWindowTest, RemovingTheLastEntryDeletesTheFileOnClosing) {
    start();
    ModalAction<frmAddressBook> remove([this](frmAddressBook* window) {
        auto* list = window->findChild<QListWidget*>("lstName");
        for (int i = 0; i < 2; ++i) {
            list->setCurrentRow(0);
            prompter.answer(Prompter::Answer::Yes);
            window->findChild<QPushButton*>("cmdRemove")->click();
        }
        window->reject();
    });
    // The book is opened from the right-click menu this time, and the dialog is left by rejecting
    // it.
    window->rightClickMenu()
        .BuildRightClickMenu()
        ->findChild<QAction*>("mnuRMBAddressBook")
        ->trigger();
    EXPECT_TRUE(remove.done());
    window->close();
    // Removing every entry and then closing deletes the file.
    EXPECT_FALSE(QFile::exists(tree.file("Q2LAddress.q2l")));
}

TEST_F(AddressBookWindowTest, ExitWithoutSavingLeavesTheFile) {
    start();
    ModalAction<frmAddressBook> remove([this](frmAddressBook* window) {
        window->findChild<QListWidget*>("lstName")->setCurrentRow(0);
        prompter.answer(Prompter::Answer::Yes);
        window->findChild<QPushButton*>("cmdRemove")->click();
        window->reject();
    });
    ui->cmdAddressBook->click();
    // Leaving through the End menu skips the save, so the removal is not written.
    window->mnu_End();
    EXPECT_EQ(written(), file);
}

} // namespace

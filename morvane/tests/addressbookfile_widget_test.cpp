// The address book file as users and other programs leave it: the launcher writes it back only
// when the book changed in this run, and never rewrites or deletes a file it could not read
// whole.
#include "content/addressbookdialog.h"

#include "support/launchwindowfixture.h"
#include "support/modalaction.h"
#include "support/nonregularfiles.h"
#include "support/temptree.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class AddressBookClosingTest : public LaunchWindowFixture {
  protected:
    QString path() const { return tree.file("Q2LAddress.q2l"); }
    QByteArray written() const { return ReadTestFile(path()); }
    // Removes the first entry through the address book window.
    void removeFirstEntry() {
        ModalAction<frmAddressBook> remove([this](frmAddressBook* book) {
            auto* list = book->findChild<QListWidget*>("lstName");
            if (list->count() == 0) {
                book->reject();
                return;
            }
            list->setCurrentRow(0);
            prompter.answer(Prompter::Answer::Yes);
            book->findChild<QPushButton*>("cmdRemove")->click();
            book->reject();
        });
        ui->cmdAddressBook->click();
        EXPECT_TRUE(remove.done());
    }
};

// Files made by hand: the launcher only reads them, so closing leaves each byte for byte.
TEST_F(AddressBookClosingTest, AnUnchangedBookLeavesTheFileAsItIs) {
    const QByteArray files[] = {
        "1\nhome\n192.168.0.2\n",                           // line feeds only, no blanks
        "1\r\nhome\r\n192.168.0.2\r\nwork\r\n10.0.0.1\r\n", // a pair after the counted one
        "two\r\nhome\r\n192.168.0.2\r\n",                   // a count line that is no number
        "0\r\nhome\r\n192.168.0.2\r\n",
    };
    for (const QByteArray& file : files) {
        tree.write("Q2LAddress.q2l", file);
        start();
        window->close();
        EXPECT_EQ(written(), file) << file.toStdString();
    }
}

TEST_F(AddressBookClosingTest, AFifoIsNeitherOpenedNorReplacedNorDeleted) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoFifos;
#endif
    const FifoGuard fifo(path());
    ASSERT_TRUE(fifo.created());
    start();
    window->close();
    EXPECT_FALSE(fifo.opened());
    EXPECT_TRUE(fifo.intact());
    EXPECT_TRUE(prompter.calls().isEmpty());
}

TEST_F(AddressBookClosingTest, AHugeFileIsNeitherReadNorReplaced) {
    ASSERT_TRUE(MakeSparseFile(path(), qint64(3) << 30));
    start();
    window->close();
    EXPECT_EQ(QFileInfo(path()).size(), qint64(3) << 30);
    EXPECT_TRUE(prompter.calls().isEmpty());
}

// A change to a book whose file was not read whole would lose what the launcher left out:
// the file stays, and the user learns that the change was not saved.
TEST_F(AddressBookClosingTest, AChangedBookDoesNotReplaceAFileReadInPart) {
    const QByteArray file = "1\r\nhome\r\n192.168.0.2\r\nwork\r\n10.0.0.1\r\n";
    tree.write("Q2LAddress.q2l", file);
    start("/debug");
    removeFirstEntry();
    prompter.answer(Prompter::Answer::Ok);
    window->close();
    EXPECT_EQ(written(), file);
    ASSERT_EQ(prompter.titles(), (QStringList{"Remove home?", "Error Saving Data"}));
    EXPECT_EQ(prompter.calls()[1].icon, Prompter::Icon::Critical);
    EXPECT_EQ(prompter.calls()[1].text,
              "Error saving address book data\r\n'Q2LAddress.q2l' was not read whole (it holds "
              "lines after the 1 counted entries),\r\nso it was left as it is and the changes to "
              "the address book were not saved");
    const QByteArray log = ReadTestFile(ProgramState::DebugLogPath());
    QFile::remove(ProgramState::DebugLogPath());
    EXPECT_TRUE(log.contains("\t# Q2LAddress.q2l not read whole (it holds lines after the 1 "
                             "counted entries), it will be left as it is\r\n"));
    EXPECT_TRUE(log.contains("\t# error saving address book\r\n"));
}

TEST_F(AddressBookClosingTest, AChangedBookIsWrittenWhole) {
    tree.write("Q2LAddress.q2l", "2\nhome\n192.168.0.2\nwork\n10.0.0.1\n\n\n");
    start();
    removeFirstEntry();
    window->close();
    EXPECT_EQ(written(), " 1 \r\nwork\r\n10.0.0.1\r\n");
    EXPECT_TRUE(prompter.titles() == QStringList{"Remove home?"});
}

} // namespace

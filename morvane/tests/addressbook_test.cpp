/*
 * Tests reading and writing the address book file and saving it from the program's state. The
 * parser takes a count line followed by alias and address lines, and can report what it left out.
 * The formatter writes the count padded with spaces and uses CRLF line ends. Saving writes to the
 * file in whatever letter case it was found in, deletes the file when the book is empty, leaves it
 * alone when it was not loaded or the command line forbids saving, and keeps the old file when a
 * write fails.
 */
#include "content/addressbook.h"
#include "content/addressbookfile.h"
#include "launch/batchfile.h"
#include "launch/commandline.h"
#include "launch/programstate.h"

#include "support/fakequaketree.h"
#include "support/filesizelimit.h"
#include "support/scriptedprompter.h"
#include "support/temptree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The count may carry spaces, and only its first number counts. Names keep their spaces. Lines
// past the counted pairs are dropped. A count that runs past the end stops at the lines present,
// so a last alias without an address gets an empty one. A count of zero, a negative count or a
// word reads nothing, and a count too large for any integer reads every pair.
TEST(AddressBookFileTest, ReadsPairsAsTheCountSays) {
    const struct {
        QByteArray file;
        AddressBook expected;
    } cases[] = {
        {" 2 \r\na\r\n1.2.3.4\r\n b \r\nhost:27910\r\n\r\n\r\n",
         {{"a", "1.2.3.4"}, {" b ", "host:27910"}}},
        {"2\r\na\r\nx\r\nb\r\ny\r\nc\r\nz\r\n", {{"a", "x"}, {"b", "y"}}},
        {"1\na\nx", {{"a", "x"}}},
        {" 1 2 \r\na\r\nx\r\n", {{"a", "x"}}},
        {"3\r\na\r\nx\r\nlast\r\n", {{"a", "x"}, {"last", ""}}},
        {"5\r\na\r\nx\r\n", {{"a", "x"}}},
        {"0\r\na\r\nx\r\n", {}},
        {"-2\r\na\r\nx\r\n", {}},
        {"two\r\na\r\nx\r\n", {}},
        {"99999999999999999999999\r\na\r\nx\r\n", {{"a", "x"}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAddressBook(c.file), c.expected) << c.file.toStdString();
}

// What of a file made by hand or by another program the book would not hold.
TEST(AddressBookFileTest, SaysWhatItLeavesOut) {
    // Each case checks that the report replaces the text already there, so a file read whole
    // leaves it empty rather than "stale". A negative count is reported as 0 counted entries, and
    // text after the number makes the count line not a number.
    const struct {
        QByteArray file;
        const char* leftOut;
    } cases[] = {
        {" 2 \r\na\r\nx\r\nb\r\ny\r\n\r\n\r\n", ""},
        {"1\na\nx", ""},
        {"3\r\na\r\nx\r\nlast\r\n", ""}, // cut short: every line is in the book
        {"", ""},
        {"2\r\na\r\nx\r\nb\r\ny\r\nc\r\nz\r\n", "it holds lines after the 2 counted entries"},
        {"1\r\na\r\nx\r\n\r\nb\r\n", "it holds lines after the 1 counted entries"},
        {"0\r\na\r\nx\r\n", "it holds lines after the 0 counted entries"},
        {"-2\r\na\r\nx\r\n", "it holds lines after the 0 counted entries"},
        {"two\r\na\r\nx\r\n", "its first line is not a number"},
        {"2 entries\r\na\r\nx\r\n", "its first line is not a number"},
        {"1\r\ncaf\xe9\r\nx\r\n", "it is not valid text in the local encoding"},
    };
    for (const auto& c : cases) {
        QString leftOut = "stale";
        ParseAddressBook(c.file, &leftOut);
        EXPECT_EQ(leftOut, c.leftOut) << c.file.toStdString();
    }
}

// 200 pairs go out and come back unchanged, and the header is the count padded with a space on
// both sides.
TEST(AddressBookFileTest, KeepsEveryPairBeyondTheWindowsLimit) {
    AddressBook book;
    for (int i = 0; i < 200; ++i)
        book.append({QString::number(i), "10.0.0." + QString::number(i)});
    const QByteArray bytes = FormatAddressBook(book);
    EXPECT_TRUE(bytes.startsWith(" 200 \r\n0\r\n10.0.0.0\r\n1\r\n"));
    EXPECT_EQ(ParseAddressBook(bytes), book);
}

// The first alias that matches ignoring case wins, so "LAN" finds "Lan" and not the later "lan". A
// text that is no alias comes back as it stands; either result is wrapped in double quotes.
TEST(AddressBookFileTest, AddressToUseLooksTheAliasUpWithoutRegardToCase) {
    const AddressBook book{{"Lan", "10.0.0.1:27911"}, {"lan", "second"}};
    EXPECT_EQ(AddressToUse("LAN", book), "\"10.0.0.1:27911\"");
    EXPECT_EQ(AddressToUse("elsewhere.net", book), "\"elsewhere.net\"");
}

class AddressBookSaveTest : public ::testing::Test {
  protected:
    // Reads the file in the spelling the save writes when it has none to reuse.
    QByteArray file() const { return ReadTestFile(tree.file("Q2LAddress.q2l")); }

    FakeQuakeTree tree;
    ScriptedPrompter prompter;
    const AddressBook book{{"home", "192.168.0.2"}, {"lan party", "10.0.0.1:27911"}};
};

// With no file, loading gives an empty book and nothing left out. An empty book saved over a
// loaded file removes it without asking the user anything.
TEST_F(AddressBookSaveTest, WritesTheFileByteForByteAndReadsItBack) {
    ProgramState state;
    const AddressBookFile none = LoadAddressBook(state);
    EXPECT_TRUE(none.book.isEmpty());
    EXPECT_TRUE(none.notReadWhole.isEmpty());
    SaveAddressBook(book, none, state, prompter);
    EXPECT_EQ(file(), " 2 \r\nhome\r\n192.168.0.2\r\nlan party\r\n10.0.0.1:27911\r\n");
    const AddressBookFile read = LoadAddressBook(state);
    EXPECT_EQ(read.book, book);
    EXPECT_TRUE(read.notReadWhole.isEmpty());

    SaveAddressBook({}, read, state, prompter);
    EXPECT_FALSE(QFile::exists(tree.file("Q2LAddress.q2l")));
    EXPECT_TRUE(prompter.calls().isEmpty());
}

// The save reuses the spelling it found on disk, so no second file appears with the usual name.
TEST_F(AddressBookSaveTest, FindsTheFileInAnyLetterCase) {
    tree.write("q2laddress.Q2L", "1\r\nold\r\nx\r\n");
    ProgramState state;
    const AddressBookFile read = LoadAddressBook(state);
    EXPECT_EQ(read.book, (AddressBook{{"old", "x"}}));
    SaveAddressBook(book, read, state, prompter);
    EXPECT_TRUE(ReadTestFile(tree.file("q2laddress.Q2L")).startsWith(" 2 \r\n"));
    EXPECT_FALSE(QFile::exists(tree.file("Q2LAddress.q2l")));
}

TEST_F(AddressBookSaveTest, LeavesTheFileAloneWhenNotLoadedOrTold) {
    const QByteArray old = "1\r\nold\r\nx\r\n";
    tree.write("Q2LAddress.q2l", old);
    const struct {
        const char* commandLine;
        bool loaded;
    } cases[] = {{"", false}, {"/DontSave", true}, {"/go:now", true}};
    for (const auto& c : cases) {
        ProgramState state(c.commandLine);
        const std::optional<AddressBookFile> read =
            c.loaded ? std::optional(LoadAddressBook(state)) : std::nullopt;
        SaveAddressBook(book, read, state, prompter);
        // The empty book is saved too, since it would otherwise delete the file.
        SaveAddressBook({}, read, state, prompter);
        EXPECT_EQ(file(), old) << c.commandLine;
    }
}

// A disk that fills up while the book is written: the old file stays whole and the user is
// told which drive to look at.
TEST_F(AddressBookSaveTest, AFailedWriteKeepsTheOldFile) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoFileSizeLimit;
#else
    const QByteArray old = "1\r\nold\r\nx\r\n";
    tree.write("Q2LAddress.q2l", old);
    // Debug mode sends the error to the log. Removing the log first means the check below sees
    // only this run.
    ProgramState state("/debug");
    state.DebugMode = true;
    QFile::remove(ProgramState::DebugLogPath());
    prompter.answer(Prompter::Answer::Ok);

    AddressBook large;
    for (int i = 0; i < 50; ++i)
        large.append({"server " + QString::number(i), "10.0.0.1"});
    {
        // The 50 entries run well past the 64 bytes the limit allows while `full` is in scope.
        const FileSizeLimit full(64);
        // The loaded state holds the old pair and left nothing out, so the save goes ahead and
        // replaces the file.
        SaveAddressBook(large, AddressBookFile{{{"old", "x"}}, {}}, state, prompter);
    }

    EXPECT_EQ(file(), old);
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Critical);
    EXPECT_EQ(prompter.calls()[0].title, "Error Saving Data");
    // The drive named in the message is the first character of the tree's path written the Windows
    // way.
    EXPECT_EQ(prompter.calls()[0].text,
              "Error saving address book data\r\nPlease check that drive '" +
                  WindowsDirectoryText(tree.path()).left(1) + "' is not full");
    EXPECT_TRUE(
        ReadTestFile(ProgramState::DebugLogPath()).contains("\t# error saving address book"));
    QFile::remove(ProgramState::DebugLogPath());
#endif
}

} // namespace

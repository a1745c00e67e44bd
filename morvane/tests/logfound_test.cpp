/*
 * Tests the functions behind the console-log window that name, rename, move and delete
 * qconsole.log in a game directory. Each asks its questions through a Prompter and returns
 * Outcome::Stay to keep the dialog open or Outcome::Close to close it. MoveLog also reports which
 * field should take the focus after a refusal. The scripted prompter uses queued answers in order
 * and records every call, so the tests check both the messages shown and their order.
 */
#include "launch/logfound.h"
#include "launch/programstate.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/temptree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

using Answer = Prompter::Answer;
using logfound::Outcome;

// Every test starts with baseq2/qconsole.log holding old log; Log reads it back to show whether it
// was left alone.
class LogFoundTest : public testing::Test {
  protected:
    void SetUp() override { tree.write("baseq2/qconsole.log", "old log"); }
    QByteArray Log() const { return ReadTestFile(tree.file("baseq2/qconsole.log")); }

    FakeQuakeTree tree;
    ScriptedPrompter prompter;
    ProgramState state;
};

// The same name in every locale (ctest runs this once more under LC_ALL=C, where the short
// format once gave the day alone).
TEST_F(LogFoundTest, DefaultNameIsTheDateWhateverTheLocale) {
    // The name holds the date as year-month-day, with no time, whatever the locale or hour.
    EXPECT_EQ(logfound::DefaultLogName(QDateTime(QDate(2026, 3, 7), QTime(21, 5))),
              "Quake2 Log (2026-03-07).log");
    EXPECT_EQ(logfound::DefaultLogName(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))),
              "Quake2 Log (1999-12-31).log");
}

TEST_F(LogFoundTest, RenameAnswers) {
    // An empty or cancelled answer does nothing; the exact old name is refused.
    prompter.answerText("").answerText("qconsole");
    // The empty answer ends the first call at once. The second call's answer qconsole is refused
    // because, with .log added, it is the log's own name; the queued Ok answers that refusal. So
    // calls 0 and 1 are input prompts and call 2 is the refusal.
    EXPECT_EQ(logfound::RenameLog("baseq2", "Quake2 Log (x).log", state, prompter), Outcome::Stay);
    prompter.answer(Answer::Ok);
    EXPECT_EQ(logfound::RenameLog("baseq2", "p", state, prompter), Outcome::Stay);
    EXPECT_EQ(prompter.calls()[0].text, "Enter new file name forqconsole.log");
    EXPECT_EQ(prompter.calls()[0].title, "Enter new file name");
    EXPECT_EQ(prompter.calls()[0].proposal, "Quake2 Log (x).log");
    EXPECT_EQ(prompter.calls()[2].text, "You need to enter a diffrent name");
    EXPECT_EQ(Log(), "old log");

    // A plain name gets .log added, the log is renamed, and the launch is allowed.
    prompter.answerText("friday");
    EXPECT_EQ(logfound::RenameLog("baseq2", "p", state, prompter), Outcome::Close);
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/friday.log")), "old log");
    EXPECT_TRUE(state.LaunchAllowed);

    // A name differing only in case is accepted as a new name; afterwards the directory holds
    // QCONSOLE.LOG and friday.log, and the old name is gone.
    tree.write("baseq2/qconsole.log", "new log");
    prompter.answerText("QCONSOLE.LOG");
    EXPECT_EQ(logfound::RenameLog("baseq2", "p", state, prompter), Outcome::Close);
    QStringList logs = QDir(tree.file("baseq2")).entryList({"*.log"});
    logs.sort();
    EXPECT_EQ(logs, QStringList({"QCONSOLE.LOG", "friday.log"}));
}

// An existing target is never replaced: the error is shown, Close is still returned with
// LaunchAllowed false, and both files keep their contents.
TEST_F(LogFoundTest, RenameNeverReplacesAFile) {
    tree.write("baseq2/friday.log", "kept");
    prompter.answerText("friday.log").answer(Answer::Ok);
    EXPECT_EQ(logfound::RenameLog("baseq2", "p", state, prompter), Outcome::Close);
    EXPECT_EQ(prompter.calls()[1].text, "Error reanming file");
    EXPECT_FALSE(state.LaunchAllowed);
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/friday.log")), "kept");
    EXPECT_EQ(Log(), "old log");
}

// Each refusal shows exactly one message and names the field to focus. An empty destination
// focuses Destination, an empty name focuses FileName, and a two-level destination that does not
// exist focuses nothing.
TEST_F(LogFoundTest, MoveRefusals) {
    const struct {
        const char* dest;
        const char* file;
        const char* text;
        logfound::Field focus;
    } cases[] = {
        {"", "a.log", "You need to enter a destionation directory", logfound::Field::Destination},
        {"logs", "", "You need to enter a file name", logfound::Field::FileName},
        {"two\\levels", "a", "Unable to move qconsole.log\r\nThe destination directory must exist",
         logfound::Field::None},
    };
    for (const auto& c : cases) {
        // A fresh prompter for each case, so calls() holds only that case's message.
        ScriptedPrompter local;
        local.answer(Answer::Ok);
        QString file = c.file;
        logfound::Field focus;
        EXPECT_EQ(logfound::MoveLog("baseq2", c.dest, file, local, focus), Outcome::Stay);
        ASSERT_EQ(local.calls().size(), 1);
        EXPECT_EQ(local.calls()[0].text, c.text);
        EXPECT_EQ(focus, c.focus);
    }
    EXPECT_EQ(Log(), "old log");
}

// logs does not exist yet and is created. The caller's name is passed by reference and comes back
// with .log added. For the second move the target exists: No keeps the dialog and the old copy,
// and Yes then replaces it.
TEST_F(LogFoundTest, MoveCreatesTheDirectoryAndOverwritesOnlyWhenConfirmed) {
    QString file = "Friday";
    logfound::Field focus;
    EXPECT_EQ(logfound::MoveLog("baseq2", "logs", file, prompter, focus), Outcome::Close);
    EXPECT_EQ(file, "Friday.log");
    EXPECT_EQ(ReadTestFile(tree.file("logs/Friday.log")), "old log");
    EXPECT_FALSE(QFile::exists(tree.file("baseq2/qconsole.log")));

    tree.write("baseq2/qconsole.log", "second");
    prompter.answer(Answer::No).answer(Answer::Yes);
    EXPECT_EQ(logfound::MoveLog("baseq2", "logs", file, prompter, focus), Outcome::Stay);
    EXPECT_EQ(ReadTestFile(tree.file("logs/Friday.log")), "old log");
    EXPECT_EQ(logfound::MoveLog("baseq2", "logs", file, prompter, focus), Outcome::Close);
    EXPECT_EQ(ReadTestFile(tree.file("logs/Friday.log")), "second");
    EXPECT_EQ(prompter.calls()[0].title, "Overwrite file?");
    EXPECT_EQ(prompter.calls()[0].text,
              "qconsole.log already exists in logs\r\nDo you want to overwrite it?");
}

// Moving the log onto itself would copy it onto itself and then delete the only copy: nothing
// is done, nothing asked, and the dialog stays.
TEST_F(LogFoundTest, MoveOntoTheLogItselfDoesNothing) {
    // Each destination names baseq2 itself: by name, in other case, by absolute path, through ..,
    // and through a symbolic link. The file names match the log with or without .log and in any
    // case.
    const struct {
        QString dest;
        QString file;
    } cases[] = {
        {"baseq2", "qconsole.log"},
        {"BaseQ2", "QConsole"},
        {tree.file("baseq2"), "qconsole.log"},
        {"baseq2/../baseq2", "qconsole.log"},
        {"linked", "qconsole.log"},
    };
    // The link is made before the loop, so the linked case resolves to baseq2.
    QFile::link(tree.file("baseq2"), tree.file("linked"));
    for (const auto& c : cases) {
        QString file = c.file;
        logfound::Field focus;
        EXPECT_EQ(logfound::MoveLog("baseq2", c.dest, file, prompter, focus), Outcome::Stay)
            << c.dest.toStdString();
        EXPECT_EQ(focus, logfound::Field::None);
    }
    EXPECT_TRUE(prompter.calls().isEmpty());
    EXPECT_EQ(Log(), "old log");
}

#ifndef Q_OS_WIN
// The destination is made read-only so that the overwrite fails after Yes. The old target still
// reads older and the log stays, so neither file is lost when the replacement fails.
TEST_F(LogFoundTest, AFailedOverwriteLeavesTheOldTargetWhole) {
    // Root can write to a read-only directory, so the failure could not be produced.
    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only directory does not stop root";
    tree.write("logs/Friday.log", "older");
    QFile::setPermissions(tree.file("logs"), QFile::ReadOwner | QFile::ExeOwner);
    QString file = "Friday.log";
    logfound::Field focus;
    prompter.answer(Answer::Yes).answer(Answer::Ok);
    EXPECT_EQ(logfound::MoveLog("baseq2", "logs", file, prompter, focus), Outcome::Stay);
    // Write permission comes back before the checks, so the temporary tree can still be removed.
    QFile::setPermissions(tree.file("logs"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(prompter.calls()[1].text,
              "Unable to move qconsole.log\r\nPlease make sure that the destion is not full");
    EXPECT_EQ(ReadTestFile(tree.file("logs/Friday.log")), "older");
    EXPECT_EQ(Log(), "old log");
}
#endif

// Deleting a log that is already gone still closes the dialog, allows the launch and asks nothing.
TEST_F(LogFoundTest, DeleteGoesOnWhenTheLogIsGone) {
    EXPECT_EQ(logfound::DeleteLog("baseq2", state, prompter), Outcome::Close);
    EXPECT_FALSE(QFile::exists(tree.file("baseq2/qconsole.log")));
    EXPECT_EQ(logfound::DeleteLog("baseq2", state, prompter), Outcome::Close);
    EXPECT_TRUE(state.LaunchAllowed);
    EXPECT_TRUE(prompter.calls().isEmpty());
}

} // namespace

/*
 * Tests CheckForQuake, which finds the Quake 2 directory and makes it current. It looks first in
 * the start directory for baseq2 in any case, then at a /path: switch, then at the "Quake2 Dir"
 * setting, which defaults to C:\Quake2. After that comes a folder dialog that repeats until a
 * choice is stored and used. Each step is traced in the debug log, and Cancel in a /path: box ends
 * the search as Cancelled.
 */
#include "launch/programstate.h"
#include "persist/checkforquake.h"
#include "platform/settingsstore.h"
#include "platform/winpath.h"
#include "support/scriptedprompter.h"
#include "support/storeaccess.h"
#include "support/temptree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Icon = Prompter::Icon;
using Kind = ScriptedPrompter::Kind;

// Starts in an empty directory with no "Quake2 Dir" stored, an empty debug log
// and a Quake 2 directory elsewhere.
class CheckForQuakeTest : public testing::Test {
  protected:
    // Each test starts with no stored directory and no log, so Log() holds only its own lines.
    // quake2 holds baseq2, and noQuake2 holds only maps.
    void SetUp() override {
        RemoveStoreValue("Settings/Quake2 Dir");
        QFile::remove(ProgramState::DebugLogPath());
        QDir(quake2.path()).mkpath("baseq2");
        QDir(noQuake2.path()).mkpath("maps");
        state.DebugMode = true;
    }
    void TearDown() override {
        RemoveStoreValue("Settings/Quake2 Dir");
        QFile::remove(ProgramState::DebugLogPath());
    }

    static QString StoredQuakeDir() {
        return platform::ReadSetting(AppTitle, "Settings", "Quake2 Dir", "<none>");
    }
    static QStringList Log() {
        QFile log(ProgramState::DebugLogPath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        // Log lines end in CRLF, so the split leaves an empty last element, which is dropped.
        QStringList lines = QString::fromLocal8Bit(log.readAll()).split("\r\n");
        lines.removeLast();
        return lines;
    }
    // Canonical paths let directories compare equal even when the temporary location is reached
    // through a symbolic link.
    static QString Current() { return QDir::current().canonicalPath(); }
    static QString Canonical(const QTemporaryDir& dir) { return QDir(dir.path()).canonicalPath(); }

    QTemporaryDir startDir;
    // Members are built in order, so startDir exists before it is made current; the scope restores
    // the old directory when the fixture ends.
    CurrentDirectoryScope start{startDir.path()};
    QTemporaryDir quake2;
    QTemporaryDir noQuake2;
    ProgramState state;
    ScriptedPrompter prompter;
};

TEST_F(CheckForQuakeTest, FoundAtOnceInTheStartDirectoryWithoutReadingTheStore) {
    QDir(startDir.path()).mkpath("BaseQ2");
    EXPECT_EQ(CheckForQuake(state, prompter), QuakeSearch::Found);
    EXPECT_TRUE(prompter.calls().isEmpty());
    EXPECT_EQ(Log(), (QStringList{"finding quake2...", "Quake2 found (baseq2) in " + Current()}));
}

TEST_F(CheckForQuakeTest, QuotedPathSwitchWithTrailingBackslashIsUsed) {
    // The quoted path ends in a backslash before the closing quote and is still used; a /path:
    // directory is not stored.
    ProgramState withPath("/debug /path:\"" + quake2.path() + "\\\" /map:base1");
    withPath.DebugMode = true;
    EXPECT_EQ(CheckForQuake(withPath, prompter), QuakeSearch::Found);
    EXPECT_EQ(Current(), Canonical(quake2));
    EXPECT_TRUE(prompter.calls().isEmpty());
    EXPECT_EQ(StoredQuakeDir(), "<none>");
    EXPECT_EQ(Log(), (QStringList{"finding quake2...", "\t/path: used", "\t/path: dir is valid",
                                  "Quake2 found (baseq2) in " + Current()}));
}

TEST_F(CheckForQuakeTest, PathWithoutBaseq2AsksOnceThenUsesTheStoredDirectory) {
    platform::WriteSetting(AppTitle, "Settings", "Quake2 Dir", quake2.path());
    ProgramState withPath("/path:" + noQuake2.path());
    withPath.DebugMode = true;
    // OK on the "not in specified directory" box lets the search go on to the stored setting.
    prompter.answer(Prompter::Answer::Ok);

    EXPECT_EQ(CheckForQuake(withPath, prompter), QuakeSearch::Found);
    EXPECT_EQ(Current(), Canonical(quake2));
    ASSERT_EQ(prompter.calls().size(), 1);
    const auto& call = prompter.calls()[0];
    EXPECT_EQ(call.icon, Icon::Critical);
    EXPECT_EQ(call.buttons, Prompter::Buttons::OkCancel);
    EXPECT_EQ(call.title, "Quake2 Not In Specifided Directory");
    EXPECT_EQ(call.text, "Quake2 was not found in the directory specified in the command line.\n"
                         "The directory specified is:\n" +
                             noQuake2.path());
    // The log names the canonical path, while the box shows the path as given.
    EXPECT_EQ(Log(), (QStringList{"finding quake2...", "\t/path: used", "\t/path: dir is valid",
                                  "#Quake2 not found (baseq2) in " + Canonical(noQuake2),
                                  "Reading Q2 dir from registery, default location C:\\Quake2"}));
}

TEST_F(CheckForQuakeTest, CancelInEitherPathBoxEndsTheSearchWritingNothing) {
    const QString missing = noQuake2.path() + "/Missing";
    // On Cancel, both the missing-directory box and the no-baseq2 box end the search after one
    // prompt, storing nothing.
    for (const QString& path : {missing, noQuake2.path()}) {
        SCOPED_TRACE(path.toStdString());
        ScriptedPrompter cancelling;
        cancelling.answer(Prompter::Answer::Cancel);
        EXPECT_EQ(CheckForQuake(ProgramState("/path:" + path), cancelling), QuakeSearch::Cancelled);
        ASSERT_EQ(cancelling.calls().size(), 1);
        EXPECT_EQ(StoredQuakeDir(), "<none>");
    }
}

TEST_F(CheckForQuakeTest, MissingPathIsReportedAndOkGoesOnToTheStore) {
    platform::WriteSetting(AppTitle, "Settings", "Quake2 Dir", quake2.path());
    const QString missing = noQuake2.path() + "/Missing";
    ProgramState withPath("/path:" + missing);
    withPath.DebugMode = true;
    prompter.answer(Prompter::Answer::Ok);

    EXPECT_EQ(CheckForQuake(withPath, prompter), QuakeSearch::Found);
    EXPECT_EQ(Current(), Canonical(quake2));
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].title, "Quake2 Directory Does Not Exist");
    EXPECT_EQ(prompter.calls()[0].text, "The Quake2 directory specified in the command line\n"
                                        "does not exist. The directory specified is:\n" +
                                            missing);
    EXPECT_EQ(Log().mid(0, 3),
              (QStringList{"finding quake2...", "\t/path: used", "\t/path: dir not valid..."}));
}

TEST_F(CheckForQuakeTest, FolderDialogComesBackUntilAChoiceIsStoredAndUsed) {
    // The first folder answer is empty and is refused, so the dialog comes back; the second is
    // stored and used. The logged read, browse and retry repeat once per answer, and the log ends
    // with a setting read.
    prompter.answerText("").answerText(quake2.path());
    EXPECT_EQ(CheckForQuake(state, prompter), QuakeSearch::Found);
    EXPECT_EQ(Current(), Canonical(quake2));
    EXPECT_EQ(StoredQuakeDir(), quake2.path());
    ASSERT_EQ(prompter.calls().size(), 2);
    for (const auto& call : prompter.calls()) {
        EXPECT_EQ(call.kind, Kind::Folder);
        EXPECT_EQ(call.title, "Select Quake2 Directory");
    }
    const QString reading = "Reading Q2 dir from registery, default location C:\\Quake2";
    const QString browsing = "#using browse for folder window to locate Quake2";
    const QString again = "#Quake2 not in specifide folder...";
    EXPECT_EQ(Log(), (QStringList{"finding quake2...", reading, browsing, again, reading, browsing,
                                  again, reading}));
}

TEST_F(CheckForQuakeTest, DefaultLocationIsQuake2OnDriveCInAnyCase) {
    // DriveCRoot is the host directory taken as drive C. A QUAKE2 holding BaseQ2 there is found
    // without a prompt and is not stored.
    QDir driveC(platform::DriveCRoot());
    ASSERT_TRUE(driveC.mkpath("QUAKE2/BaseQ2"));
    EXPECT_EQ(CheckForQuake(state, prompter), QuakeSearch::Found);
    EXPECT_EQ(Current(), QDir(driveC.filePath("QUAKE2")).canonicalPath());
    EXPECT_TRUE(prompter.calls().isEmpty());
    EXPECT_EQ(StoredQuakeDir(), "<none>");
    // Removed by hand because it lies outside the temporary directories.
    QDir(driveC.filePath("QUAKE2")).removeRecursively();
}

} // namespace

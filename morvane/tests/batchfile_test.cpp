/*
 * Tests the batch file builder. SetBatchName picks the file name from the patch, and
 * BatchFileLines lays out six lines that change to the Quake directory and run the command.
 * WindowsDirectoryText gives a host directory its drive-letter form, and WriteBatchFile writes the
 * lines with CRLF endings and reports through the prompter.
 */
#include "launch/batchfile.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/temptree.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(BatchFileTest, SetBatchName) {
    // baseq2 in any case gives StartQ2.bat, and any other patch gives its own name plus .bat.
    EXPECT_EQ(SetBatchName("baseq2"), "StartQ2.bat");
    EXPECT_EQ(SetBatchName("BaseQ2"), "StartQ2.bat");
    EXPECT_EQ(SetBatchName("ctf"), "ctf.bat");
}

TEST(BatchFileTest, SixLines) {
    // The drive letter is upper-cased ("d:" becomes "D:"), then CD goes to the root and then into
    // the rest of the path, quoted.
    EXPECT_EQ(BatchFileLines("d:\\Games\\Quake2", "Quake2.exe +set map \"base1\""),
              QStringList({"@echo off", "rem Created with Morvane - Sarrow Edition v2.02", "D:",
                           "CD \\", "CD \"Games\\Quake2\"", "Quake2.exe +set map \"base1\""}));
    // For a root directory the quoted CD path is empty.
    EXPECT_EQ(BatchFileLines("C:\\", "Quake2.exe")[4], "CD \"\"");
}

#ifndef Q_OS_WIN
TEST(BatchFileTest, HostDirectoriesGetDriveLetters) {
    const QString home = QDir::homePath();
    EXPECT_EQ(WindowsDirectoryText(home), "C:\\");
    EXPECT_EQ(WindowsDirectoryText(home + "/Quake2/"), "C:\\Quake2");
    EXPECT_EQ(WindowsDirectoryText(home + "/games/Quake 2"), "C:\\games\\Quake 2");
    EXPECT_EQ(WindowsDirectoryText("/opt/quake2"), "Z:\\opt\\quake2");
    EXPECT_EQ(WindowsDirectoryText("/"), "Z:\\");
}
#endif

TEST(BatchFileTest, WritesTheFileAndLeavesTheCurrentDirectory) {
    FakeQuakeTree tree;
    QDir().mkpath(tree.file("elsewhere"));
    const QString current = QDir::currentPath();
    ScriptedPrompter prompter;
    prompter.answer(Prompter::Answer::Ok);

    ASSERT_TRUE(WriteBatchFile(tree.file("elsewhere"), "run.bat", tree.path(),
                               "Quake2.exe +set basedir X", prompter));

    // Built with an empty command so that only the first five lines are reused; the sixth is the
    // given command, and the file ends with CRLF.
    const QStringList lines = BatchFileLines(WindowsDirectoryText(tree.path()), "");
    EXPECT_EQ(ReadTestFile(tree.file("elsewhere/run.bat")),
              (lines.mid(0, 5).join("\r\n") + "\r\nQuake2.exe +set basedir X\r\n").toLocal8Bit());
    // Writing must leave the process's current directory as it was.
    EXPECT_EQ(QDir::currentPath(), current);
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Information);
    EXPECT_EQ(prompter.calls()[0].title, "Created Batch File");
    EXPECT_EQ(prompter.calls()[0].text, "Batch File 'run.bat'\r\nCreated Sucsesfully");
}

TEST(BatchFileTest, WriteFailureNamesTheDrive) {
    FakeQuakeTree tree;
    ScriptedPrompter prompter;
    prompter.answer(Prompter::Answer::Ok);
    // The target directory does not exist, so writing fails.
    EXPECT_FALSE(
        WriteBatchFile(tree.file("missing"), "run.bat", tree.path(), "Quake2.exe", prompter));
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Critical);
    EXPECT_EQ(prompter.calls()[0].title, "Unable To Create Batch File");
    // The drive named is the first letter of the directory's Windows form.
    EXPECT_EQ(prompter.calls()[0].text,
              "Unable to created batch file\r\nPlease check that drive '" +
                  WindowsDirectoryText(tree.file("missing")).left(1) +
                  "' is not full \r\nand is write enabled");
}

} // namespace

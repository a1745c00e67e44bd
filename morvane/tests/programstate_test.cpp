/*
 * Checks how ProgramState reads its command line and writes its debug log. Switch lookup and
 * wildcard matching ignore case. The log path is fixed under drive C, and lines are appended with
 * CRLF endings only while DebugMode is set.
 */
#include "launch/programstate.h"
#include "support/temptree.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(ProgramStateTest, SwitchesIgnoreCase) {
    const ProgramState state("/DEBUG /Map:\"Base1\"");
    EXPECT_TRUE(state.SwitchPresent("/debug"));
    EXPECT_TRUE(state.SwitchPresent("/MAP:"));
    EXPECT_FALSE(state.SwitchPresent("/forcerun"));
    // The pattern matches "Base1" although the case differs: the * runs cover the text around the
    // value and # takes the 1.
    EXPECT_TRUE(state.CommandLineMatches("*/map:\"base#\"*"));
    EXPECT_FALSE(ProgramState().SwitchPresent("/debug"));
}

TEST(ProgramStateTest, DebugLogAppendsCrLfLinesOnlyInDebugMode) {
    // "c:\" is the home directory in the Linux mapping.
#ifdef Q_OS_WIN
    const QString driveC = "C:/";
#else
    const QString driveC = QDir::homePath();
#endif
    const QString path = ProgramState::DebugLogPath();
    EXPECT_EQ(path, QDir(driveC).filePath("Morvane - Sarrow Edition.log"));
    QFile::remove(path);

    ProgramState state;
    state.DebugLog("not written");
    // With DebugMode off, DebugLog does not even create the file.
    EXPECT_FALSE(QFile::exists(path));

    // The log already holds a line, so the expected text below shows that DebugLog appends to the
    // file rather than replacing it.
    WriteTestFile(driveC, "Morvane - Sarrow Edition.log", "earlier\r\n");
    state.DebugMode = true;
    state.DebugLog("Entering debug mode - 2.02");
    state.DebugLog("\t#Unknown error running Quake2");
    EXPECT_EQ(ReadTestFile(path),
              "earlier\r\nEntering debug mode - 2.02\r\n\t#Unknown error running Quake2\r\n");
    QFile::remove(path);
}

} // namespace

#include "launch/programstate.h"

#include "support/fakequaketree.h"
#include "support/settingsstorereset.h"
#include "support/temptree.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

// The built program driven by its switches on a temporary Quake 2 tree, with map files
// "downloaded" into a directory outside it.

namespace {

class SwitchesEndToEndTest : public testing::Test {
  protected:
    // The program reads the same settings store as the window tests: start it from a known one.
    void SetUp() override {
        QFile::remove(ProgramState::DebugLogPath());
        ResetSettingsStoreForStart();
    }
    void TearDown() override { QFile::remove(ProgramState::DebugLogPath()); }

    // Runs morvane on the tree and answers whether it ended by itself in time.
    bool Run(QStringList arguments) {
        arguments.prepend("/path:" + tree.path());
        QProcess morvane;
        morvane.start(QStringLiteral(MORVANE_BIN), arguments);
        return morvane.waitForFinished(20000) && morvane.exitStatus() == QProcess::NormalExit;
    }
    QString Download(const QString& relative) {
        return WriteTestFile(downloads.path(), relative, "IBSP");
    }
    static QString Log() {
        return QString::fromLocal8Bit(ReadTestFile(ProgramState::DebugLogPath()));
    }
    QByteArray ServerConfig() const { return ReadTestFile(tree.file("baseq2/MvnServer.cfg")); }

    FakeQuakeTree tree;
    QTemporaryDir downloads;
};

TEST_F(SwitchesEndToEndTest,
       AMapFileUnderADebugDirectoryIsCopiedAndLaunchedWithoutSwitchingAnythingOn) {
    const QString source = Download("debug/Endgame.bsp");
    ASSERT_TRUE(Run({"/map:" + source, "/go:now", "/end", "/dontsave", "/nomap"}));

    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    EXPECT_EQ(record.arguments, QStringList({"+set", "deathmatch", "1", "+set", "maxclients", "32",
                                             "+set", "listen", "1", "+exec", "MvnServer.cfg"}));
    // On Linux the engine finds a loose map only under its own spelling.
    EXPECT_TRUE(ServerConfig().endsWith("map \"Endgame\"\r\n"));
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/maps/Endgame.bsp")), "IBSP");
    EXPECT_TRUE(QFile::exists(source));                        // no "/delfile"
    EXPECT_FALSE(QFile::exists(ProgramState::DebugLogPath())); // "/debug" inside the path
}

TEST_F(SwitchesEndToEndTest, DelfileDeletesTheSourceAfterTheCopyAndAQuotedPathWithBlanksWorks) {
    const QString source = Download("my maps/arena.bsp");
    ASSERT_TRUE(Run({"/map:\"" + source + "\"", "/go:now", "/end", "/dontsave", "/nomap",
                     "/delfile", "/debug", "/forcerun"}));
    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    EXPECT_TRUE(ServerConfig().endsWith("map \"arena\"\r\n"));
    EXPECT_TRUE(QFile::exists(tree.file("baseq2/maps/arena.bsp")));
    EXPECT_FALSE(QFile::exists(source));
    const QString log = Log();
    for (const char* line :
         {"/go:now... hiding interface\r\n", "\tno maps\\ in baseq2, creating one...\r\n",
          "\t/delfile in command line, deleting origonal file...\r\n",
          "\t/go:now used, launching Quake2...\r\n", "...Quake2 launched\r\n"})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_TRUE(log.contains("Closing Morvane - "));
}

// A crafted file name, and a path whose blank before a double quote once cut it short to
// another file ("dl/q", which was copied and deleted): both refused whole.
TEST_F(SwitchesEndToEndTest, ACraftedFileNameIsRefusedBeforeAnythingIsCopiedOrDeleted) {
    const struct {
        const char* file;  // written into the downloads
        const char* value; // the path given, relative to the downloads
    } cases[] = {
        {"a;quit.bsp", "a;quit.bsp"},
        {"dl/q", "dl/q y/b\"c.bsp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QFile::remove(ProgramState::DebugLogPath());
        const QString file = Download(c.file);
        QProcess morvane;
        morvane.start(QStringLiteral(MORVANE_BIN),
                      {"/path:" + tree.path(), "/map:" + downloads.filePath(c.value), "/go:now",
                       "/end", "/dontsave", "/nomap", "/delfile", "/debug", "/forcerun"});
        // The refusal waits in its error box; the log line before it is what counts here.
        QDeadlineTimer deadline(20000);
        while (!Log().contains("#map file name not usable") && !deadline.hasExpired())
            QThread::msleep(50);
        morvane.kill();
        morvane.waitForFinished();
        EXPECT_TRUE(Log().contains("\t#map file name not usable, closing Morvane...\r\n"));
        EXPECT_EQ(ReadTestFile(file), "IBSP");
        EXPECT_EQ(QDir(tree.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                  QStringList({"Quake2.exe", "baseq2"}));
        EXPECT_TRUE(QDir(tree.file("baseq2")).isEmpty());
    }
}

// A Quake 2 directory whose path holds a blank reaches the engine as one argument, and the
// engine starts in it.
TEST_F(SwitchesEndToEndTest, AQuake2DirectoryWithABlankIsOneArgument) {
    FakeQuakeTree spaced("Quake 2");
    QProcess morvane;
    morvane.start(QStringLiteral(MORVANE_BIN), {"/path:" + spaced.path(), "/multi:off",
                                                "/map:Base1", "/go:now", "/end", "/dontsave"});
    ASSERT_TRUE(morvane.waitForFinished(20000));
    FakeQuakeTree::Record record;
    ASSERT_TRUE(spaced.waitForRecord(record));
    EXPECT_EQ(record.workingDirectory, spaced.path());
    EXPECT_EQ(record.arguments, QStringList({"+set", "basedir", spaced.path(), "+map", "base1"}));
}

TEST_F(SwitchesEndToEndTest, WaitCountsDownThenLaunchesAndEnds) {
    ASSERT_TRUE(Run({"/map:Q2DM1.BSP", "/hostname:SnowFall", "/go:wait", "1", "/end", "/dontsave",
                     "/nomap", "/debug", "/forcerun"}));
    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    EXPECT_TRUE(ServerConfig().contains("set hostname \"snowfall\"\r\n"));
    EXPECT_TRUE(ServerConfig().endsWith("map \"q2dm1\"\r\n"));
    const QString log = Log();
    EXPECT_TRUE(
        log.contains("\t\tStarting timer to launch quake2...\r\nwaiting to launch Quake2...\r\n"));
    EXPECT_FALSE(log.contains("hiding interface"));
}

// Max Clients reaches the engine as a number, never as further arguments of its own.
TEST_F(SwitchesEndToEndTest, MaxClientsGoesAsANumber) {
    ASSERT_TRUE(Run({"/maxclients:\"8 +exec evil.cfg +set rcon_password pwned\"", "/nocheck",
                     "/go:now", "/end", "/dontsave", "/nomap"}));
    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    EXPECT_EQ(record.arguments, QStringList({"+set", "deathmatch", "1", "+set", "maxclients", "8",
                                             "+set", "listen", "1", "+exec", "MvnServer.cfg"}));
}

} // namespace

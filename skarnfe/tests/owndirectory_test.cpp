/*
 * Tests platform::OwnDirectory on path strings, then the probe program built as OWNDIRECTORY_PROBE
 * as a user would start it. A start path with a slash gives that path's directory, resolved
 * against the given current directory. "." parts and doubled slashes are tidied there, but ".." is
 * kept. A bare or empty name gives the current directory. Off Windows, a fixture links the probe
 * into a temporary tree and runs it through /bin/sh, reading what it prints.
 */
#include "platform/owndirectory.h"

#include "support/printers.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(OwnDirectory, DirectoryOfThePathStartedByElseTheCurrentDirectory) {
    const struct {
        QString startedAs;
        QString expected;
    } cases[] = {
        {"/home/ann/quake1/skarnfe", "/home/ann/quake1"},
        {"skarnfe", "/home/ann/games"},
        {"", "/home/ann/games"},
        {"./skarnfe", "/home/ann/games"},
        {"quake1/skarnfe", "/home/ann/games/quake1"},
        {"./quake1//./skarnfe", "/home/ann/games/quake1"},
        {"../quake1/skarnfe", "/home/ann/games/../quake1"},
        {"/skarnfe", "/"},
    };
    for (const auto& [startedAs, expected] : cases)
        EXPECT_EQ(platform::OwnDirectory(startedAs, "/home/ann/games"), expected)
            << startedAs.toStdString();
}

#ifndef Q_OS_WIN
// The program is started by a shell as a user starts skarnfe, and reports its own directory.
class StartedOwnDirectory : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        for (const char* dir : {"quake1", "games", "bin"})
            ASSERT_TRUE(QDir(root.path()).mkdir(dir));
        // One link sits in quake1 and one in bin, which PATH reaches for a start by bare name.
        ASSERT_TRUE(QFile::link(OWNDIRECTORY_PROBE, root.filePath("quake1/skarnfe")));
        ASSERT_TRUE(QFile::link(OWNDIRECTORY_PROBE, root.filePath("bin/skarnfe")));
    }

    QString startFrom(const QString& directory, const QString& command) {
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // bin comes first in PATH so the bare name "skarnfe" finds the link there.
        environment.insert("PATH", root.filePath("bin") + ":/usr/bin:/bin");
        shell.setProcessEnvironment(environment);
        shell.setWorkingDirectory(directory);
        shell.start("/bin/sh", {"-c", command});
        // After 30 seconds the test fails, but whatever output arrived is still read.
        EXPECT_TRUE(shell.waitForFinished(30000));
        // trimmed drops the newline the probe writes after the directory.
        return QString::fromLocal8Bit(shell.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir root;
};

TEST_F(StartedOwnDirectory, ThroughALinkIsTheLinksDirectory) {
    // An absolute start through a link gives the link's own directory, not the probe's.
    EXPECT_EQ(startFrom(root.filePath("games"), root.filePath("quake1/skarnfe")),
              root.filePath("quake1"));
    EXPECT_EQ(startFrom(root.path(), "./quake1/skarnfe"),
              QDir(root.path()).canonicalPath() + "/quake1");
}

// Started by name, the result is the working directory, compared in canonical form.
TEST_F(StartedOwnDirectory, ByNameThroughPathIsTheCurrentDirectory) {
    EXPECT_EQ(startFrom(root.filePath("games"), "skarnfe"),
              QDir(root.filePath("games")).canonicalPath());
}
#endif

} // namespace

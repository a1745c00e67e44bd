/*
 * Checks the launch window's buttons that open a mod's text files through the desktop opener.
 * RecordingApplication registers as the text/plain handler and captures the arguments it receives.
 * The tests verify the path handed over, that a missing file is first created empty, that existing
 * content survives, and that an executable file is opened rather than run. Windows skips them.
 */
#include "support/desktopopener.h"
#include "support/launchwindowfixture.h"
#include "support/recordingapplication.h"
#include "support/temptree.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ModFileButtonsTest = LaunchWindowFixture;

// Makes the expected path absolute to match the argument the handler receives.
QString HostPath(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// MAD's map cycle file has no extension; one that happens to be an executable script opens
// in the text editor and does not run.
TEST_F(ModFileButtonsTest, MapCycleFileWithoutExtensionOpensAsTextAndNeverRuns) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoDesktopOpener;
#endif
    // If run, the script would create MAD/ran beside itself.
    const QByteArray script = "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n";
    const QString maps = tree.write("MAD/maps", script);
    QFile::setPermissions(maps, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    start();
    RecordingApplication editor({"text/plain"});
    ui->cmdMAP_EditMaps->click();
    QStringList arguments;
    ASSERT_TRUE(editor.waitForArguments(arguments));
    EXPECT_EQ(arguments, (QStringList{"--open", HostPath(maps)}));
    // Gives a wrongly started script time to leave its marker before the check.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(tree.file("MAD/ran")));
    EXPECT_EQ(ReadTestFile(maps), script);
}

TEST_F(ModFileButtonsTest, MissingFilesAreMadeEmptyExistingOnesKept) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoDesktopOpener;
#endif
    tree.write("Flame/motd.txt", "Welcome\r\n");
    tree.write("MAD/readme.txt");
    start();
    const struct {
        QPushButton* button;
        const char* file;
        QByteArray content;
    } cases[] = {
        {ui->cmdEnt_EditMaps, "Flame/maps.txt", ""},
        {ui->cmdEnt_EditMOTD, "Flame/motd.txt", "Welcome\r\n"},
        {ui->cmdMAD_EditMOTD, "MAD/motd.txt", ""},
    };
    // Each file is checked after the handler has been called, so any creation happened before the
    // open.
    for (const auto& c : cases) {
        RecordingApplication editor({"text/plain"});
        c.button->click();
        QStringList arguments;
        ASSERT_TRUE(editor.waitForArguments(arguments)) << c.file;
        EXPECT_EQ(arguments, (QStringList{"--open", HostPath(tree.file(c.file))}));
        EXPECT_EQ(ReadTestFile(tree.file(c.file)), c.content);
    }
    // None of these buttons creates MAD's map cycle file.
    EXPECT_FALSE(QFile::exists(tree.file("MAD/maps")));
}

} // namespace

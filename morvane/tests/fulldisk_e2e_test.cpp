// Writes on a full disk: each test runs again in a private mount namespace with a small tmpfs
// as its temporary directory (support/privatemount.h), fills it and checks that a failed write
// keeps the old file byte for byte and is reported.
#include "launch/batchfile.h"
#include "launch/ipbandialog.h"
#include "platform/atomicwrite.h"

#include "support/launchwindowfixture.h"
#include "support/privatemount.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <QStorageInfo>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// The tmpfs of the namespace is the disk that each test fills.
#define RUN_ON_A_FULL_DISK() RUN_IN_A_PRIVATE_MOUNT()

// Takes every free block of the tmpfs with a file `fillerPath`; false when it is not full.
bool FillDisk(const QString& fillerPath) {
    QFile filler(fillerPath);
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray chunk(4096, 'x');
    while (filler.write(chunk) == chunk.size() && filler.flush()) {
    }
    filler.close();
    return QStorageInfo(QFileInfo(fillerPath).absolutePath()).bytesAvailable() == 0;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(FullDiskTest, AtomicWriteKeepsTheOldFile) {
    RUN_ON_A_FULL_DISK();
    QTemporaryDir dir;
    const QString path = dir.filePath("user.cfg");
    const QByteArray old = "bind x quit\r\nset name player\r\n";
    ASSERT_TRUE(platform::WriteFileAtomically(path, old));
    ASSERT_TRUE(FillDisk(dir.filePath("filler")));

    EXPECT_FALSE(platform::WriteFileAtomically(path, QByteArray(200, 'n')));
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"filler", "user.cfg"}));
}

TEST(FullDiskTest, BanDialogReportsTheFailureAndKeepsTheListAndTheFile) {
    RUN_ON_A_FULL_DISK();
    FakeQuakeTree tree;
    const QByteArray old = "set filterban 1\r\nsv addip 10.0.0.1\r\n\r\n";
    const QString path = tree.write("baseq2/listip.cfg", old);
    LaunchSettings settings;
    LauncherOptions options;
    ProgramState state;
    ScriptedPrompter prompter;
    frmIPBan dialog(settings, options, state, prompter);
    dialog.show();
    dialog.findChild<QLineEdit*>("txtNewIP")->setText("10.0.0.2");
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdAdd"), Qt::LeftButton);
    dialog.findChild<QCheckBox*>("chkIPMustMach")->setChecked(true);
    ASSERT_TRUE(FillDisk(tree.file("filler")));

    prompter.answer(Prompter::Answer::Ok);
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Critical);
    EXPECT_EQ(prompter.calls()[0].title, "Unable To Save IP List");
    EXPECT_EQ(prompter.calls()[0].text,
              "Unable to save the IP ban list baseq2\\listip.cfg\r\nPlease check that the "
              "directory exists and is write enabled");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(options.filterban, 1);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(dialog.findChild<QListWidget*>("lstIPBans")->count(), 2);

    // With room again the same "&OK" saves what the user had entered.
    ASSERT_TRUE(QFile::remove(tree.file("filler")));
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(options.filterban, 0);
    EXPECT_EQ(ReadBytes(path), "set filterban 0\r\nsv addip 10.0.0.1\r\nsv addip 10.0.0.2\r\n\r\n");
}

using FullDiskLaunchTest = LaunchWindowFixture;

TEST_F(FullDiskLaunchTest, AutoexecCopyLeavesNoEmptyFileAndIsMadeOnTheNextLaunch) {
    RUN_ON_A_FULL_DISK();
    const QByteArray autoexec = "bind x quit\r\n";
    tree.write("baseq2/autoexec.cfg", autoexec);
    tree.write("ctf/pak0.pak");
    start("/noquake /nocheck");
    ui->chkCloseOnRun->setChecked(false);
    ui->cboPatchName->setEditText("ctf");
    // Joining writes no server config, whose failure would stop the launch before the copy.
    ui->optHost_1->setChecked(true);
    ASSERT_TRUE(FillDisk(tree.file("filler")));

    ui->cmdRun_Quake->click();
    EXPECT_FALSE(QFile::exists(tree.file("ctf/autoexec.cfg")));
    EXPECT_EQ(QDir(tree.file("ctf")).entryList(QDir::Files), QStringList{"pak0.pak"});

    ASSERT_TRUE(QFile::remove(tree.file("filler")));
    ui->cmdRun_Quake->click();
    EXPECT_EQ(ReadBytes(tree.file("ctf/autoexec.cfg")), autoexec);
    EXPECT_TRUE(prompter.calls().isEmpty());
}

// A server config cut short would start the server without its map, password or ban list:
// the old file stays whole, the failure is reported and the game is not started ("&Close On
// Run" would otherwise close the launcher).
TEST_F(FullDiskLaunchTest, AServerConfigNotWrittenWholeStopsTheLaunch) {
    RUN_ON_A_FULL_DISK();
    const QByteArray old = "//Server Settings\r\nset hostname \"Old\"\r\nmap \"q2dm1\"\r\n";
    tree.write("baseq2/MvnServer.cfg", old);
    start("/noquake /nocheck");
    ui->cboHostName->setEditText(QString(3000, 'h'));
    ui->cboMapName->setEditText("q2dm2");
    ASSERT_TRUE(FillDisk(tree.file("filler")));

    prompter.answer(Prompter::Answer::Ok);
    ui->cmdRun_Quake->click();
    EXPECT_EQ(prompter.titles(), QStringList{"Error Writing Settings File"});
    EXPECT_EQ(
        prompter.calls()[0].text,
        "Error writing server config file baseq2\\MvnServer.cfg\r\nSome settings may be incorrect");
    EXPECT_EQ(ReadBytes(tree.file("baseq2/MvnServer.cfg")), old);
    EXPECT_FALSE(window->ended());

    ASSERT_TRUE(QFile::remove(tree.file("filler")));
    ui->cmdRun_Quake->click();
    EXPECT_TRUE(ReadBytes(tree.file("baseq2/MvnServer.cfg")).endsWith("map \"q2dm2\"\r\n"));
    EXPECT_TRUE(window->ended());
}

// Overwriting a batch file the user confirmed: a full disk keeps the old file whole.
TEST(FullDiskTest, BatchFileOverwriteKeepsTheOldFile) {
    RUN_ON_A_FULL_DISK();
    QTemporaryDir dir;
    const QByteArray old = "@echo off\r\nquake2.exe +map base1\r\n";
    ASSERT_TRUE(platform::WriteFileAtomically(dir.filePath("StartQ2.bat"), old));
    ASSERT_TRUE(FillDisk(dir.filePath("filler")));

    ScriptedPrompter prompter;
    prompter.answer(Prompter::Answer::Ok);
    EXPECT_FALSE(WriteBatchFile(dir.path(), "StartQ2.bat", dir.path(),
                                "Quake2.exe +set game \"" + QString(5000, 'g') + '"', prompter));
    EXPECT_EQ(prompter.titles(), QStringList{"Unable To Create Batch File"});
    EXPECT_EQ(ReadBytes(dir.filePath("StartQ2.bat")), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"filler", "StartQ2.bat"}));
}

} // namespace

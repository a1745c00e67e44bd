// Writes on a full disk: each test runs again in a private mount namespace (unshare -m) with a
// small tmpfs as its temporary directory, fills it and checks that a failed write keeps the
// old file byte for byte and is reported. Mounting needs root; elsewhere the tests are skipped
// and say so.
#include "launch/ipbandialog.h"
#include "platform/atomicwrite.h"

#include "support/launchwindowfixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QStorageInfo>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

constexpr const char* kMountVariable = "MORVANE_FULL_DISK_MOUNT";

bool InsideFullDisk() {
    return qEnvironmentVariableIsSet(kMountVariable);
}

// Runs the current test in a new mount namespace on a 1 MB tmpfs mounted over a fresh
// temporary directory, which is also the test's TMPDIR. Empty when it passed there; else why
// it could not run ("skip: ...") or the child's output.
QString RunInsideFullDisk() {
#ifdef Q_OS_WIN
    return "skip: a full tmpfs in a private mount namespace is Linux's; full-disk test not run";
#else
    if (::geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty())
        return "skip: mounting a full tmpfs needs root and unshare -m; full-disk test not run";
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QString("%1.%2").arg(test->test_suite_name(), test->name());
    QTemporaryDir mount;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kMountVariable, mount.path());
    environment.insert("TMPDIR", mount.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("unshare", {"-m", "--propagation", "private", "sh", "-c",
                            "mount -t tmpfs -o size=1m,mode=0700 tmpfs \"$1\" && "
                            "exec \"$2\" --gtest_filter=\"$3\"",
                            "sh", mount.path(), QCoreApplication::applicationFilePath(), filter});
    if (!child.waitForFinished(120000))
        return "the test did not finish in its namespace";
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (output.contains("Permission denied") || output.contains("Operation not permitted"))
        return "skip: no private mount namespace here (" + output.trimmed() +
               "); full-disk test not run";
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        output.contains("[  PASSED  ] 1 test.");
    return passed ? QString() : output;
#endif
}

// Runs the test body in the namespace unless it is running there already.
#define RUN_ON_A_FULL_DISK()                                                                       \
    if (!InsideFullDisk()) {                                                                       \
        const QString outcome = RunInsideFullDisk();                                               \
        if (outcome.startsWith("skip: "))                                                          \
            GTEST_SKIP() << outcome.mid(6).toStdString();                                          \
        if (!outcome.isEmpty())                                                                    \
            ADD_FAILURE() << "in the full-disk namespace:\n" << outcome.toStdString();             \
        return;                                                                                    \
    }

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
    ASSERT_TRUE(FillDisk(tree.file("filler")));

    // Hosting writes the server config first; its failure has a message of its own.
    prompter.answer(Prompter::Answer::Ok);
    ui->cmdRun_Quake->click();
    EXPECT_EQ(prompter.titles(), QStringList{"Error Writing Settings File"});
    EXPECT_FALSE(QFile::exists(tree.file("ctf/autoexec.cfg")));
    EXPECT_EQ(QDir(tree.file("ctf")).entryList(QDir::Files), QStringList{"pak0.pak"});

    ASSERT_TRUE(QFile::remove(tree.file("filler")));
    ui->cmdRun_Quake->click();
    EXPECT_EQ(ReadBytes(tree.file("ctf/autoexec.cfg")), autoexec);
    EXPECT_EQ(prompter.calls().size(), 1);
}

} // namespace

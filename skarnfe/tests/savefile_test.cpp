#include "platform/savefile.h"

#include "support/printers.h"
#include "support/testfiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

struct Outcome {
    int exitCode = -1;
    QStringList lines;
    QString errors;
};

Outcome RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    Outcome outcome;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not end";
        return outcome;
    }
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n');
    outcome.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

// Why a private mount namespace with a file system of its own cannot be had here; empty when
// it can.
QString WhyNoPrivateMounts() {
#ifdef Q_OS_WIN
    return "mount namespaces and tmpfs are Linux's";
#else
    if (::geteuid() != 0)
        return "it needs root";
    if (QStandardPaths::findExecutable("unshare").isEmpty())
        return "unshare is not installed";
    QTemporaryDir dir;
    const Outcome outcome = RunProgram(
        "unshare", {"-m", "--propagation", "private", "mount", "-t", "tmpfs", "tmpfs", dir.path()});
    if (outcome.exitCode != 0)
        return "unshare -m cannot mount a tmpfs here (" + outcome.errors.trimmed() + ")";
    return {};
#endif
}

// On a full disk neither Pelm.ini nor Skarn.bat is replaced by a short file: both stay byte for
// byte, no temporary file is left, and the failure is reported as the front end reports it.
TEST(SaveWholeFile, FullDiskKeepsTheOldFilesAndSaysSo) {
    if (const QString why = WhyNoPrivateMounts(); !why.isEmpty())
        GTEST_SKIP() << "Full-disk test skipped: " << why.toStdString();
    QTemporaryDir mountPoint;
    const QByteArray pelm = "[other]\r\nJ\xf6rg=1\r\n[settings]\r\nEdit1.Text=''old''\r\n";
    const QByteArray bat = "quake.exe +skill 3 -game skarn +map e1m1\r\n";
    const QString script = R"(set -e
export LC_ALL=C
mount -t tmpfs -o size=256k tmpfs "$1"
printf '%s' "$3" | base64 -d > "$1/Pelm.ini"
printf '%s' "$4" | base64 -d > "$1/Skarn.bat"
cat /dev/zero > "$1/filler" 2>/dev/null || true
"$2" pelm "$1/Pelm.ini"
"$2" bat "$1"
base64 -w0 "$1/Pelm.ini"; echo
base64 -w0 "$1/Skarn.bat"; echo
ls -A "$1"
)";
    const Outcome outcome = RunProgram(
        "unshare", {"-m", "--propagation", "private", "sh", "-c", script, "sh", mountPoint.path(),
                    SKARNFE_WRITEPROBE, pelm.toBase64(), bat.toBase64()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    EXPECT_EQ(outcome.lines, QStringList({"Unable to write to " + mountPoint.path() + "/Pelm.ini",
                                          "Disk full", pelm.toBase64(), bat.toBase64(), "Pelm.ini",
                                          "Skarn.bat", "filler", ""}));
}

// A writable Pelm.ini in a directory the user may not write is written in place, as the
// Windows profile functions do; Skarn.bat there cannot be made and says so.
TEST(SaveWholeFile, WritablePelmInAReadOnlyDirectoryIsWrittenInPlace) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Read-only directory test skipped: POSIX directory modes do not exist on "
                    "Windows";
#else
    QStringList runAs;
    if (::geteuid() == 0) {
        // Root writes anywhere; the probe runs as nobody.
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            GTEST_SKIP() << "Read-only directory test skipped: setpriv is not installed";
        runAs = {"--reuid=65534", "--regid=65534", "--clear-groups", SKARNFE_WRITEPROBE};
    }
    QTemporaryDir base;
    const QString dir = base.filePath("ro");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = dir + "/Pelm.ini";
    WriteTestFile(path, "[settings]\r\nEdit1.Text=''old''\r\n");
    if (!runAs.isEmpty()) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(base.path(), readOnly | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(dir, readOnly));

    const QString program = runAs.isEmpty() ? SKARNFE_WRITEPROBE : "setpriv";
    const QStringList probe = runAs.isEmpty() ? QStringList() : runAs;
    const Outcome pelm = RunProgram(program, probe + QStringList{"pelm", path});
    const Outcome bat = RunProgram(program, probe + QStringList{"bat", dir});
    QFile::setPermissions(dir, readOnly | QFile::WriteOwner);

    EXPECT_EQ(pelm.lines.value(0), "written") << pelm.errors.toStdString();
    EXPECT_EQ(ReadTestFile(path), "[settings]\r\nTimer1.Interval=2000\r\n");
    EXPECT_EQ(bat.lines.value(0), "File access denied") << bat.errors.toStdString();
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"Pelm.ini"});
#endif
}

} // namespace

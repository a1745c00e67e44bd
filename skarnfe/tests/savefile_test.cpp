#include "launch/batchfile.h"
#include "platform/frontenderror.h"
#include "platform/profilefile.h"
#include "platform/savefile.h"

#include "support/printers.h"
#include "support/testfiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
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

// Runs the shell script inside a private mount namespace; its arguments are a mount point, the
// write probe and `arguments`.
Outcome RunInPrivateMounts(const QString& mountPoint, const QString& script,
                           const QStringList& arguments = {}) {
    return RunProgram("unshare", QStringList{"-m", "--propagation", "private", "sh", "-c", script,
                                             "sh", mountPoint, SKARNFE_WRITEPROBE} +
                                     arguments);
}

// The kind of the directory entry itself (a link is a link), "missing" when there is none.
QString EntryKind(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "missing";
    if (S_ISLNK(status.st_mode))
        return "link";
    if (S_ISREG(status.st_mode))
        return "file";
    if (S_ISDIR(status.st_mode))
        return "directory";
    if (S_ISFIFO(status.st_mode))
        return "fifo";
    return "other";
}

// Skarn.bat and Pelm.ini are replaced only where they are a regular file or nothing yet (through
// links, at their target). A FIFO, a directory or a loop of links there stays as it was, and
// the write fails as one that cannot create the file.
TEST(SaveWholeFile, OnlyARegularFileOrNothingIsReplaced) {
    struct Writer {
        const char* name;
        std::function<QString(const QString&)> write;
        QByteArray written;
        QString refusal;
    };
    const Writer writers[] = {
        {"Skarn.bat",
         [](const QString& path) {
             try {
                 WriteBatchFile(path, "quake.exe");
             } catch (const FrontEndError& error) {
                 return error.message();
             }
             return QString("written");
         },
         "quake.exe\r\n", "File access denied"},
        {"Pelm.ini",
         [](const QString& path) {
             return QString(platform::ReplaceProfileSection(path, "settings", {{"a.b", "True"}})
                                ? "written"
                                : "refused");
         },
         "[settings]\r\na.b=True\r\n", "refused"},
    };
    struct Case {
        const char* what;
        const char* linkTarget; // null: the file itself is a FIFO
        QString target;         // the entry the write reaches
        QString targetKind;     // its kind before the write
    };
    const Case cases[] = {
        {"a FIFO", nullptr, "file", "fifo"},
        {"a link to a FIFO", "fifo", "fifo", "fifo"},
        {"a link to a directory", "folder", "folder", "directory"},
        {"a loop of links", "file", "file", "link"},
        {"a link to a regular file", "old", "old", "file"},
        {"a link to nothing yet", "new", "new", "missing"},
    };
    for (const Writer& writer : writers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + " as " + c.what);
            QTemporaryDir dir;
            const QString path = dir.filePath("file");
            ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
            ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
            WriteTestFile(dir.filePath("old"), {});
            if (c.linkTarget)
                ASSERT_TRUE(QFile::link(c.linkTarget, path));
            else
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            const QString target = dir.filePath(c.target);
            ASSERT_EQ(EntryKind(target), c.targetKind);
            const bool regularOrNothing = c.targetKind == "file" || c.targetKind == "missing";

            const QString outcome = writer.write(path);

            if (regularOrNothing) {
                EXPECT_EQ(outcome, "written");
                EXPECT_EQ(ReadTestFile(target), writer.written);
            } else {
                EXPECT_EQ(outcome, writer.refusal);
                EXPECT_EQ(EntryKind(target), c.targetKind) << "no regular file in its place";
            }
            EXPECT_EQ(EntryKind(path), QString(c.linkTarget ? "link" : "fifo"));
            EXPECT_EQ(QDir(dir.path())
                          .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot |
                                     QDir::Hidden)
                          .size(),
                      c.targetKind == "missing" ? 5 : 4)
                << "no temporary file left";
        }
    }
}

// As root a regular file renamed over a device node would replace the node. A link to a
// device, made on a file system of the test's own in a private mount namespace, refuses the
// write of either file and keeps the node.
TEST(SaveWholeFile, DeviceBehindALinkIsNeverReplaced) {
    if (const QString why = WhyNoPrivateMounts(); !why.isEmpty())
        GTEST_SKIP() << "Device test skipped: " << why.toStdString();
    QTemporaryDir mountPoint;
    const QString script = R"(set -e
mount -t tmpfs -o size=1m tmpfs "$1"
mknod "$1/device" c 1 3 2>/dev/null || { echo "no mknod"; exit 0; }
ln -s device "$1/Skarn.bat"
ln -s device "$1/Pelm.ini"
"$2" bat "$1"
"$2" pelm "$1/Pelm.ini"
stat -c %F "$1/device"
ls -A "$1"
)";
    const Outcome outcome = RunInPrivateMounts(mountPoint.path(), script);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    if (outcome.lines.value(0) == "no mknod")
        GTEST_SKIP() << "Device test skipped: mknod cannot make a device node here";
    EXPECT_EQ(
        outcome.lines,
        QStringList({"File access denied", "Unable to write to " + mountPoint.path() + "/Pelm.ini",
                     "character special file", "Pelm.ini", "Skarn.bat", "device", ""}));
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
    const Outcome outcome =
        RunInPrivateMounts(mountPoint.path(), script, {pelm.toBase64(), bat.toBase64()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    EXPECT_EQ(outcome.lines, QStringList({"Unable to write to " + mountPoint.path() + "/Pelm.ini",
                                          "Disk full", pelm.toBase64(), bat.toBase64(), "Pelm.ini",
                                          "Skarn.bat", "filler", ""}));
}

// A writable Pelm.ini in a directory the user may not write is written in place, as the
// Windows profile functions do, and loses the tail its shorter new text leaves; Skarn.bat there
// cannot be made and says so.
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
    WriteTestFile(path, "[settings]\r\nEdit1.Text=''a longer old name''\r\n");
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

// Pelm.ini in a directory that takes no new file is written in place. On a full disk the part
// beyond the old size finds no room; the old bytes are put back, so the file is never cut.
TEST(SaveWholeFile, FullDiskKeepsTheOldBytesOfAnInPlaceWrite) {
    if (const QString why = WhyNoPrivateMounts(); !why.isEmpty())
        GTEST_SKIP() << "Full-disk test skipped: " << why.toStdString();
    if (QStandardPaths::findExecutable("setpriv").isEmpty())
        GTEST_SKIP() << "Full-disk test skipped: setpriv is not installed";
    // The new file needs one page more than the old one, which fills its last page but for six
    // bytes.
    const qsizetype page = ::sysconf(_SC_PAGESIZE);
    const QByteArray head = "[other]\r\nKey=";
    const QByteArray section = "[settings]\r\n";
    const QByteArray pelm =
        head + QByteArray(page - 6 - head.size() - 2 - section.size(), 'x') + "\r\n" + section;
    ASSERT_EQ(pelm.size(), page - 6);
    QTemporaryDir mountPoint;
    const QString script = R"(set -e
bytes() { printf '%s' "$1" | base64 -d | cmp -s - "$2" && echo "$3" || echo "$(wc -c < "$2") bytes"; }
mount -t tmpfs -o size=256k tmpfs "$1"
mkdir "$1/ro"
printf '%s' "$3" | base64 -d > "$1/ro/Pelm.ini"
chown 65534:65534 "$1/ro/Pelm.ini"
chmod 555 "$1/ro"
cat /dev/zero > "$1/filler" 2>/dev/null || true
setpriv --reuid=65534 --regid=65534 --clear-groups "$2" pelm "$1/ro/Pelm.ini"
bytes "$3" "$1/ro/Pelm.ini" "old bytes"
ls -A "$1/ro"
rm "$1/filler"
setpriv --reuid=65534 --regid=65534 --clear-groups "$2" pelm "$1/ro/Pelm.ini"
bytes "$4" "$1/ro/Pelm.ini" "new bytes"
)";
    const QByteArray written = pelm + "Timer1.Interval=2000\r\n";
    const Outcome outcome =
        RunInPrivateMounts(mountPoint.path(), script, {pelm.toBase64(), written.toBase64()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    EXPECT_EQ(outcome.lines,
              QStringList({"Unable to write to " + mountPoint.path() + "/ro/Pelm.ini", "old bytes",
                           "Pelm.ini", "written", "new bytes", ""}));
}

} // namespace

// Special files where the launcher expects a small text file of the user's: they are neither
// read (no hang on a FIFO, no endless read of a device, no huge file in memory) nor replaced
// by the atomic write (no device node turned into a file).
#include "platform/atomicwrite.h"
#include "platform/fileops.h"
#include "platform/regularfile.h"

#include "support/nonregularfiles.h"
#include "support/privatemount.h"
#include "support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace {

using platform::ReadRegularFile;
using platform::WriteFileAtomically;
using Outcome = platform::RegularFileRead::Outcome;

constexpr qint64 kBound = 1 << 20;

#ifndef Q_OS_WIN
bool IsCharacterDevice(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}
#endif

TEST(SpecialFilesTest, OnlyARegularFileWithinTheBoundIsRead) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoFifos;
#endif
    QTemporaryDir dir;
    const QString text = WriteTestFile(dir.path(), "profile.mvn", "-1,-1\r\n");
    const QString full = WriteTestFile(dir.path(), "full.mvn", QByteArray(kBound, 'x'));
    const QString over = WriteTestFile(dir.path(), "over.mvn", QByteArray(kBound + 1, 'x'));
    ASSERT_TRUE(MakeSparseFile(dir.filePath("huge.mvn"), 200 << 20));
    ASSERT_TRUE(QFile::link(text, dir.filePath("link.mvn")));
    FifoGuard fifo(dir.filePath("fifo.mvn"));
    ASSERT_TRUE(fifo.created());
    ASSERT_TRUE(QFile::link(dir.filePath("fifo.mvn"), dir.filePath("fifolink.mvn")));
    ASSERT_TRUE(QFile::link(dir.filePath("none"), dir.filePath("dangling.mvn")));

    const struct {
        const char* name;
        Outcome outcome;
        QByteArray bytes;
    } rows[] = {
        {"profile.mvn", Outcome::Read, "-1,-1\r\n"},
        {"link.mvn", Outcome::Read, "-1,-1\r\n"},
        {"full.mvn", Outcome::Read, QByteArray(kBound, 'x')},
        {"over.mvn", Outcome::TooLarge, {}},
        {"huge.mvn", Outcome::TooLarge, {}},
        {"fifo.mvn", Outcome::Special, {}},
        {"fifolink.mvn", Outcome::Special, {}},
        {"", Outcome::Special, {}}, // the directory itself
        {"missing.mvn", Outcome::Missing, {}},
        {"dangling.mvn", Outcome::Missing, {}},
    };
    for (const auto& row : rows) {
        const platform::RegularFileRead read = ReadRegularFile(dir.filePath(row.name), kBound);
        EXPECT_EQ(read.outcome, row.outcome) << row.name;
        EXPECT_EQ(read.bytes, row.bytes) << row.name;
    }
    EXPECT_FALSE(fifo.opened());
}

// The atomic write replaces a regular file (through a link to one) or makes a new one, and
// refuses anything else, which stays as it was.
TEST(SpecialFilesTest, TheAtomicWriteReplacesOnlyRegularFiles) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoFifos;
#endif
    QTemporaryDir dir;
    const QString old = WriteTestFile(dir.path(), "old.cfg", "old");
    const auto groupReadable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ReadUser | QFileDevice::WriteUser |
                               QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(old, groupReadable));
    const QString target = WriteTestFile(dir.path(), "target.cfg", "old");
    ASSERT_TRUE(QFile::link(target, dir.filePath("link.cfg")));
    ASSERT_TRUE(QFile::link(dir.filePath("created.cfg"), dir.filePath("dangling.cfg")));
    FifoGuard fifo(dir.filePath("fifo.cfg"));
    ASSERT_TRUE(fifo.created());
    ASSERT_TRUE(QFile::link(dir.filePath("fifo.cfg"), dir.filePath("fifolink.cfg")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.cfg"));

    const struct {
        const char* name;
        bool written;
        const char* holder; // where the bytes land
    } rows[] = {
        {"new.cfg", true, "new.cfg"},     {"old.cfg", true, "old.cfg"},
        {"link.cfg", true, "target.cfg"}, {"dangling.cfg", true, "created.cfg"},
        {"fifo.cfg", false, nullptr},     {"fifolink.cfg", false, nullptr},
        {"folder.cfg", false, nullptr},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WriteFileAtomically(dir.filePath(row.name), "new"), row.written) << row.name;
        if (row.holder) {
            EXPECT_EQ(ReadTestFile(dir.filePath(row.holder)), "new") << row.name;
        }
    }
    EXPECT_EQ(QFile::permissions(old), groupReadable);
    EXPECT_TRUE(QFileInfo(dir.filePath("link.cfg")).isSymLink());
    EXPECT_TRUE(fifo.intact());
    EXPECT_FALSE(fifo.opened());
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.cfg")).isDir());
    EXPECT_FALSE(platform::CopyFile(old, dir.filePath("fifolink.cfg"), true));
    EXPECT_TRUE(fifo.intact());

    const QString secret = dir.filePath("secret.ini");
    ASSERT_TRUE(WriteFileAtomically(secret, "password", platform::NewFileAccess::Owner));
    EXPECT_EQ(QFile::permissions(secret) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

// Run as root, QSaveFile would rename a regular file over a device node that a link names.
// The nodes are made on the tmpfs of a private mount namespace, never in the real /dev.
TEST(SpecialFilesTest, ALinkToADeviceIsNeitherReadNorReplaced) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "device nodes are Linux's";
#else
    RUN_IN_A_PRIVATE_MOUNT();
    QTemporaryDir dir;
    const QString null = dir.filePath("null");
    const QString zero = dir.filePath("zero");
    ASSERT_EQ(::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(::mknod(QFile::encodeName(zero).constData(), S_IFCHR | 0666, makedev(1, 5)), 0);
    const QString store = dir.filePath("store.ini");
    const QString profile = dir.filePath("profile.mvn");
    ASSERT_TRUE(QFile::link(null, store));
    ASSERT_TRUE(QFile::link(zero, profile));

    EXPECT_FALSE(WriteFileAtomically(store, "settings"));
    EXPECT_FALSE(platform::CopyFile(WriteTestFile(dir.path(), "map.bsp", "map"), store, true));
    EXPECT_TRUE(IsCharacterDevice(null));
    EXPECT_TRUE(QFileInfo(store).isSymLink());
    EXPECT_EQ(ReadRegularFile(profile, kBound).outcome, Outcome::Special);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"map.bsp", "null", "profile.mvn", "store.ini", "zero"}));
#endif
}

} // namespace

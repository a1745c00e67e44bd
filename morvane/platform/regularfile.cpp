/*
 * Reads a small regular file without letting a FIFO, a device or a growing file block or flood the
 * program. ReadRegularFile first asks KindOfEntry what stands at the path and opens nothing that
 * is not a regular file. ReadFoundFile then opens it; on Unix, ReadOpenFile checks the open
 * descriptor again and reads at most one byte past the bound. Every failure along the way maps
 * onto one of RegularFileRead's outcomes.
 */
#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

using Outcome = RegularFileRead::Outcome;

#ifdef Q_OS_UNIX

EntryKind KindOfEntry(const QString& hostPath) {
    struct stat status {};
    // stat follows links, so ENOENT also covers a link to nothing; any other error, such as no
    // permission or a loop of links, gives Unknown.
    if (::stat(QFile::encodeName(hostPath).constData(), &status) != 0)
        return errno == ENOENT ? EntryKind::Missing : EntryKind::Unknown;
    return S_ISREG(status.st_mode) ? EntryKind::Regular : EntryKind::Special;
}

namespace {

// Reads what the open file holds, up to one byte past the bound, which tells a file that grew
// after it was looked at.
RegularFileRead ReadOpenFile(int fd, qint64 maxBytes) {
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return {Outcome::Failed, {}};
    // The entry may have been swapped since KindOfEntry looked at it, so the open descriptor
    // itself is checked.
    if (!S_ISREG(status.st_mode))
        return {Outcome::Special, {}};
    if (status.st_size > maxBytes)
        return {Outcome::TooLarge, {}};
    QByteArray bytes;
    char chunk[65536];
    // Reading goes on until end of file even after st_size was within bound. With a 1 MiB bound,
    // 16 full chunks reach exactly the bound and the next read returning 0 gives Read; if the file
    // grew, that read adds bytes, the size passes the bound and the result is TooLarge.
    while (bytes.size() <= maxBytes) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {Outcome::Failed, {}};
        if (got == 0)
            return {Outcome::Read, bytes};
        bytes.append(chunk, got);
    }
    return {Outcome::TooLarge, {}};
}

RegularFileRead ReadFoundFile(const QString& hostPath, qint64 maxBytes) {
    // O_NONBLOCK keeps open() from waiting for a FIFO writer, O_NOCTTY keeps a terminal from
    // becoming the controlling one, and O_CLOEXEC keeps the descriptor out of started processes.
    const int fd = ::open(QFile::encodeName(hostPath).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? Outcome::Missing : Outcome::Failed, {}};
    RegularFileRead result = ReadOpenFile(fd, maxBytes);
    ::close(fd);
    return result;
}

} // namespace

#else

// This branch never reports Unknown: an entry QFileInfo cannot see counts as Missing.
EntryKind KindOfEntry(const QString& hostPath) {
    const QFileInfo info(hostPath);
    if (!info.exists())
        return EntryKind::Missing;
    return info.isFile() ? EntryKind::Regular : EntryKind::Special;
}

namespace {

RegularFileRead ReadFoundFile(const QString& hostPath, qint64 maxBytes) {
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly))
        return {Outcome::Failed, {}};
    if (file.size() > maxBytes)
        return {Outcome::TooLarge, {}};
    // Asking for one byte past the bound reveals a file that grew after size() was checked.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {Outcome::Failed, {}};
    if (bytes.size() > maxBytes)
        return {Outcome::TooLarge, {}};
    return {Outcome::Read, bytes};
}

} // namespace

#endif

RegularFileRead ReadRegularFile(const QString& hostPath, qint64 maxBytes) {
    // The kind is checked before any open, so a Special entry is never opened.
    switch (KindOfEntry(hostPath)) {
    case EntryKind::Missing:
        return {Outcome::Missing, {}};
    case EntryKind::Special:
        return {Outcome::Special, {}};
    case EntryKind::Unknown:
        return {Outcome::Failed, {}};
    case EntryKind::Regular:
        break;
    }
    return ReadFoundFile(hostPath, maxBytes);
}

} // namespace platform

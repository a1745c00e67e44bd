/*
 * Makes the FIFO and sparse files that tests use. On POSIX a FIFO is made with mkfifo, and a
 * watcher thread keeps opening its writing end so that a reader does not block. On Windows nothing
 * is made and intact() is always false.
 */
#include "support/nonregularfiles.h"

#include <QFile>

#include <chrono>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
// Windows has no FIFOs: nothing is made, and the tests that need one skip (NoFifos).
FifoGuard::FifoGuard(QString path) : path_(std::move(path)) {}

FifoGuard::~FifoGuard() = default;

bool FifoGuard::intact() const {
    return false;
}
#else
FifoGuard::FifoGuard(QString path) : path_(std::move(path)) {
    const QByteArray name = QFile::encodeName(path_);
    // Mode 0600 gives only the owner access. If mkfifo fails, for example because the path already
    // exists, no watcher is started and the destructor only checks and unlinks.
    created_ = ::mkfifo(name.constData(), 0600) == 0;
    if (!created_)
        return;
    watcher_ = std::thread([this, name] {
        while (!stop_) {
            // A non-blocking open of the writing end fails until some reader has the FIFO open, so
            // success means a reader is there. Closing at once hands that reader an end of file.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                opened_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

FifoGuard::~FifoGuard() {
    // This must be set before the join, or the loop never ends and the join waits forever.
    stop_ = true;
    if (watcher_.joinable())
        watcher_.join();
    // Unlinks only while the path is still a FIFO, so a file that the code under test put in its
    // place is left alone.
    if (intact())
        ::unlink(QFile::encodeName(path_).constData());
}

bool FifoGuard::intact() const {
    struct stat status {};
    return ::lstat(QFile::encodeName(path_).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}
#endif

bool MakeSparseFile(const QString& path, qint64 bytes) {
    QFile file(path);
    // resize() grows the file without writing any bytes, which leaves a hole.
    return file.open(QIODevice::WriteOnly) && file.resize(bytes);
}

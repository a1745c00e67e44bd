#pragma once

#include <QString>

#include <atomic>
#include <thread>

// Files where a program expects a small text file: a FIFO, and a huge file.

// Why the tests that need a FIFO skip on Windows.
inline constexpr char NoFifos[] = "Windows has no FIFOs in its folders (named pipes live apart)";

// A FIFO that the code under test must not open. A watcher opens its writing end whenever a
// reader has opened it, which lets a reader blocked in open() or read() go on (it reads an
// empty file) instead of hanging the test, and records that it happened. The FIFO is removed
// when the guard goes.
class FifoGuard {
  public:
    explicit FifoGuard(QString path);
    ~FifoGuard();
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    bool created() const { return created_; }
    // Whether anything opened the FIFO for reading so far.
    bool opened() const { return opened_; }
    // Whether the path still holds a FIFO.
    bool intact() const;

  private:
    QString path_;
    bool created_ = false;
    std::atomic<bool> opened_{false};
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

// A file of `bytes` bytes that takes no room on disk (a hole). False when it cannot be made.
bool MakeSparseFile(const QString& path, qint64 bytes);

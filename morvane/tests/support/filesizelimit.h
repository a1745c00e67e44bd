#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
// Windows limits no file sizes per process; the tests that stand in for a full disk that way
// skip there with this reason.
inline constexpr char NoFileSizeLimit[] =
    "a full disk is stood in for by the file size limit of POSIX (RLIMIT_FSIZE)";
#else
#include <csignal>
#include <sys/resource.h>

// Makes every write that would grow a file of this process beyond `bytes` fail, as on a full
// disk, until the scope ends. Works for every user, root included, where a read-only
// directory would not.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};
#endif

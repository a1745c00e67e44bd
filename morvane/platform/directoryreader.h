#pragma once

#include <QString>

#include <memory>

namespace platform {

// Reads one directory entry by entry in the order the file system yields them, without
// "." and "..". On POSIX this is one readdir pass; an entry's type comes from the directory
// entry itself and costs a stat only when the file system does not report it or the entry
// is a symbolic link (whose target decides).
class DirectoryReader {
  public:
    explicit DirectoryReader(const QString& hostDirectory);
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    // Moves to the next entry; false at the end or when the directory cannot be read.
    bool Next();
    QString Name() const;
    // The entry's name when it is plain ASCII, whose bytes are its characters: a scan can
    // compare it without decoding it. A null view for any other name (always on Windows).
    QLatin1String AsciiName() const;
    // Whether the entry's name is valid text in the local encoding (always on Windows, whose
    // names are text); EscapedName() shows its bytes for a log line (see EscapedBytes).
    bool NameIsText() const;
    QString EscapedName() const;
    bool IsDirectory() const;
    bool IsRegularFile() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform

#pragma once

#include <QByteArray>
#include <QString>

// Writes `content` to `root`/`relativePath` ('/' separated), creating the directories on
// the way. Returns the file's path.
QString WriteTestFile(const QString& root, const QString& relativePath,
                      const QByteArray& content = QByteArray());

// Reads a whole file; empty when it cannot be read.
QByteArray ReadTestFile(const QString& path);

// Makes `directory` the current directory until the scope ends.
class CurrentDirectoryScope {
  public:
    explicit CurrentDirectoryScope(const QString& directory);
    ~CurrentDirectoryScope();
    CurrentDirectoryScope(const CurrentDirectoryScope&) = delete;
    CurrentDirectoryScope& operator=(const CurrentDirectoryScope&) = delete;

  private:
    QString previous_;
};

// An empty file whose name is given as bytes, which need not be valid in the local encoding;
// removed when it goes, since the temporary directories remove their files by decoded names,
// which miss such a name.
class RawNamedFile {
  public:
    explicit RawNamedFile(QByteArray path);
    ~RawNamedFile();
    RawNamedFile(const RawNamedFile&) = delete;
    RawNamedFile& operator=(const RawNamedFile&) = delete;

    bool created() const { return created_; }

  private:
    QByteArray path_;
    bool created_ = false;
};

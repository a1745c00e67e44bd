#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary Quake 2 directory holding "baseq2", made the current directory for the life of
// the object; the previous current directory is restored afterwards.
class QuakeTree {
  public:
    QuakeTree();
    ~QuakeTree();
    QuakeTree(const QuakeTree&) = delete;
    QuakeTree& operator=(const QuakeTree&) = delete;

    QString path() const { return dir_.path(); }
    // Host path of a file or directory given relative to the tree, with '/' separators.
    QString filePath(const QString& relative) const;
    void makeDirectory(const QString& relative) const;
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    // The bytes of a file; empty when it does not exist.
    QByteArray readFile(const QString& relative) const;
    bool exists(const QString& relative) const;

  private:
    QTemporaryDir dir_;
    QString previous_;
};

#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary Quake 2 directory with baseq2 and a stand-in Quake2.exe that records its
// arguments and its working directory, so a test can check what a launch started: a shell
// script, or on Windows start_recorder, which records its command line as it was given. While it
// lives the process's current directory is the tree; the previous current directory is restored
// when it goes.
class FakeQuakeTree {
  public:
    // The tree is the temporary directory itself, or a directory of that name inside it
    // ("Quake 2", for a path with a blank).
    explicit FakeQuakeTree(const QString& name = QString());
    ~FakeQuakeTree();
    FakeQuakeTree(const FakeQuakeTree&) = delete;
    FakeQuakeTree& operator=(const FakeQuakeTree&) = delete;

    QString path() const { return root_.path(); }
    QString file(const QString& relative) const { return root_.filePath(relative); }
    // Writes a file (directories created as needed) and answers its path.
    QString write(const QString& relative, const QByteArray& content = {}) const;

    struct Record {
        QString workingDirectory;
        QStringList arguments;
        QString commandLine; // on Windows: the whole line the program was given
    };
    // Waits (up to 30 s, for a loaded machine) for the stand-in to have run, and answers what it
    // recorded.
    bool waitForRecord(Record& record) const;

  private:
    QTemporaryDir dir_;
    QDir root_;
    QString previous_;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A Quake 2 directory in a temporary directory, made the current directory while the
// fixture lives; the previous current directory comes back when it goes.
class QuakeTree {
  public:
    QuakeTree();
    ~QuakeTree();
    QuakeTree(const QuakeTree&) = delete;
    QuakeTree& operator=(const QuakeTree&) = delete;

    QString path() const { return dir_.path(); }
    // Creates the file (and its directories) below the tree; `relative` uses '/'.
    void file(const QString& relative, const QByteArray& bytes = QByteArray());
    void directory(const QString& relative);

  private:
    QTemporaryDir dir_;
    QString previous_;
};

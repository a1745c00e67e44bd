#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points XDG_DATA_HOME, XDG_CONFIG_HOME and TMPDIR into a temporary directory whose path holds
// a blank, as a user's may, and puts them back when it goes.
class XdgScope {
  public:
    XdgScope();
    ~XdgScope();
    XdgScope(const XdgScope&) = delete;
    XdgScope& operator=(const XdgScope&) = delete;

    QString root() const { return root_.path(); }
    QString data() const { return root_.path() + "/data home"; }
    QString config() const { return root_.path() + "/config home"; }

  private:
    QTemporaryDir root_;
    QByteArray oldData_;
    QByteArray oldConfig_;
    QByteArray oldTemp_;
};

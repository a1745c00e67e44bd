#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A stand-in desktop application made the user's choice for some MIME types: a desktop entry
// in $XDG_DATA_HOME/applications and a mimeapps.list in $XDG_CONFIG_HOME. Its program is a
// script that records the arguments it was started with. While it lives, the system's own
// application lists (XDG_CONFIG_DIRS, XDG_DATA_DIRS) are hidden, so no real program starts;
// everything is put back when it goes. The system's MIME database stays visible.
class RecordingApplication {
  public:
    explicit RecordingApplication(const QStringList& mimeTypes);
    ~RecordingApplication();
    RecordingApplication(const RecordingApplication&) = delete;
    RecordingApplication& operator=(const RecordingApplication&) = delete;

    // Waits (up to a few seconds) for the stand-in to have run; its arguments, one per entry.
    bool waitForArguments(QStringList& arguments) const;
    // Whether it has run (without waiting).
    bool started() const;

  private:
    QTemporaryDir dir_;
    QString desktopFile_;
    QString mimeAppsList_;
    QByteArray savedConfigDirs_;
    QByteArray savedDataDirs_;
};

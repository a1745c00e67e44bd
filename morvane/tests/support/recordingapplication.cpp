/*
 * Sets up a fake default application through XDG files and variables. The constructor saves
 * XDG_CONFIG_DIRS and XDG_DATA_DIRS and points both into the temporary directory. It then writes a
 * recorder script, a desktop entry that runs it, and a mimeapps.list that maps each type to that
 * entry. The destructor removes the two files and restores the variables. started() and
 * waitForArguments() look for the record file that the script leaves beside itself.
 */
#include "support/recordingapplication.h"

#include "support/temptree.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

// Both paths follow XDG_DATA_HOME and XDG_CONFIG_HOME as they are at construction; an unset
// variable gives a path from the filesystem root.
RecordingApplication::RecordingApplication(const QStringList& mimeTypes)
    : desktopFile_(qEnvironmentVariable("XDG_DATA_HOME") +
                   QStringLiteral("/applications/morvane-test-recorder.desktop")),
      mimeAppsList_(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list")),
      savedConfigDirs_(qgetenv("XDG_CONFIG_DIRS")), savedDataDirs_(qgetenv("XDG_DATA_DIRS")) {
    // The no-config directory is never created, so no system-wide configuration is found there.
    qputenv("XDG_CONFIG_DIRS", (dir_.path() + "/no-config").toLocal8Bit());
    // The system's MIME database stays in sight (file types are still known), its
    // applications do not.
    const QString data = dir_.path() + QStringLiteral("/data");
    QDir().mkpath(data);
    // When XDG_DATA_DIRS is unset, the usual default list stands in for it.
    const QStringList systemData =
        QString::fromLocal8Bit(savedDataDirs_.isEmpty() ? "/usr/local/share:/usr/share"
                                                        : savedDataDirs_)
            .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& dir : systemData) {
        if (QFileInfo(dir + QStringLiteral("/mime")).isDir()) {
            // Only the first data directory that has a mime directory is linked, which keeps file
            // types known without bringing in the system's applications.
            QFile::link(dir + QStringLiteral("/mime"), data + QStringLiteral("/mime"));
            break;
        }
    }
    qputenv("XDG_DATA_DIRS", data.toLocal8Bit());
    // The script writes one argument per line to record.tmp and then renames it, so the record
    // file appears only when it is complete.
    const QString script = WriteTestFile(dir_.path(), QStringLiteral("recorder.sh"),
                                         "#!/bin/sh\n"
                                         "out=\"$(dirname \"$0\")/record\"\n"
                                         "for a in \"$@\"; do printf '%s\\n' \"$a\"; done "
                                         "> \"$out.tmp\"\n"
                                         "mv \"$out.tmp\" \"$out\"\n");
    // Owner-only permissions, including execute, so the desktop entry can run the script.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(QFileInfo(desktopFile_).path());
    QFile desktop(desktopFile_);
    if (desktop.open(QIODevice::WriteOnly))
        desktop.write("[Desktop Entry]\nType=Application\nName=Recorder\nExec=\"" +
                      script.toLocal8Bit() + "\" --open %f\n");
    QByteArray list = "[Default Applications]\n";
    for (const QString& type : mimeTypes)
        list += type.toLatin1() + "=morvane-test-recorder.desktop;\n";
    QFile mimeApps(mimeAppsList_);
    if (mimeApps.open(QIODevice::WriteOnly))
        mimeApps.write(list);
}

RecordingApplication::~RecordingApplication() {
    QFile::remove(desktopFile_);
    QFile::remove(mimeAppsList_);
    qputenv("XDG_CONFIG_DIRS", savedConfigDirs_);
    qputenv("XDG_DATA_DIRS", savedDataDirs_);
    // An empty saved value means the variable was unset, so it is unset again rather than left
    // empty.
    if (savedConfigDirs_.isEmpty())
        qunsetenv("XDG_CONFIG_DIRS");
    if (savedDataDirs_.isEmpty())
        qunsetenv("XDG_DATA_DIRS");
}

bool RecordingApplication::started() const {
    return QFile::exists(dir_.filePath(QStringLiteral("record")));
}

bool RecordingApplication::waitForArguments(QStringList& arguments) const {
    QDeadlineTimer deadline(10000);
    // Polls every 20 ms, for up to 10 s.
    while (!started() && !deadline.hasExpired())
        QThread::msleep(20);
    const QByteArray record = ReadTestFile(dir_.filePath(QStringLiteral("record")));
    if (!started())
        return false;
    // printf ends every argument with a newline, so for example "--open\n/x\n" splits into
    // "--open", "/x" and "", and the empty last entry is dropped.
    arguments = QString::fromLocal8Bit(record).split(QLatin1Char('\n'));
    if (!arguments.isEmpty() && arguments.last().isEmpty())
        arguments.removeLast();
    return true;
}

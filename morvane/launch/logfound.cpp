/*
 * Carries out the three answers of the console-log dialog on <dir>\qconsole.log: delete it, rename
 * it in place, or move it to another directory under a new name. Each asks the Prompter for any
 * message or input and reports through Outcome whether the dialog should close. Delete and rename
 * close even when they fail, clearing state.LaunchAllowed instead. MoveLog stays open on every
 * refusal or failure and names the field to refocus.
 */
#include "launch/logfound.h"

#include "launch/helpers.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/fileops.h"
#include "platform/winpath.h"

#include <QDir>
#include <QFileInfo>

namespace logfound {

namespace {

using Icon = Prompter::Icon;

const QString LogName = QStringLiteral("qconsole.log");

bool EndsInLog(const QString& name) {
    // The name is lower-cased first, so "old.LOG" counts as ending in .log and gets no second
    // extension.
    return MatchesPattern(name.toLower(), QStringLiteral("*.log"));
}

// Only a lone "~" or a leading "~/" is replaced; "~user" and a "~" anywhere else stay as typed.
QString ExpandHome(const QString& directory) {
    if (directory == QLatin1String("~"))
        return QDir::homePath();
    if (directory.startsWith(QLatin1String("~/")))
        return QDir::homePath() + directory.mid(1);
    return directory;
}

// Whether two paths name one and the same existing file (any spelling, links followed).
bool SameFile(const QString& a, const QString& b) {
    // canonicalFilePath is empty for a path that does not exist, so a target not yet present never
    // counts as the log itself.
    const QString first = QFileInfo(platform::ResolvePath(a)).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(platform::ResolvePath(b)).canonicalFilePath();
}

} // namespace

QString LogPath(const QString& logFoundDir) {
    return logFoundDir + QLatin1Char('\\') + LogName;
}

QString DefaultLogName(const QDateTime& modified) {
    return QStringLiteral("Quake2 Log (") + modified.date().toString(Qt::ISODate) +
           QStringLiteral(").log");
}

QString DefaultLogDir() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\quake2 logs");
#else
    return QStringLiteral("~/quake2 logs");
#endif
}

Outcome DeleteLog(const QString& logFoundDir, ProgramState& state, Prompter& prompter) {
    const QString log = LogPath(logFoundDir);
    // A missing log needs no deletion and closes the dialog just like a successful delete.
    if (!FileExists(log) || platform::DeleteFile(log))
        return Outcome::Close;
    prompter.Message(Icon::Critical, QStringLiteral("Can't Delete Log File"),
                     "Unable to delete " + LogName + "!");
    // A failed delete still closes the dialog, but it stops the launch.
    state.LaunchAllowed = false;
    return Outcome::Close;
}

Outcome RenameLog(const QString& logFoundDir, const QString& proposal, ProgramState& state,
                  Prompter& prompter) {
    QString answer = prompter.Input("Enter new file name for" + LogName,
                                    QStringLiteral("Enter new file name"), proposal);
    // For example, "match1" becomes "match1.log". The comparison with LogName below is
    // case-sensitive, so only the exact lower-case name is refused.
    if (answer.isEmpty())
        return Outcome::Stay;
    if (!EndsInLog(answer))
        answer += QStringLiteral(".log");
    if (answer == LogName) {
        prompter.Message(Icon::Information, QString(),
                         QStringLiteral("You need to enter a diffrent name"));
        return Outcome::Stay;
    }
    // As in DeleteLog, a failure closes the dialog with the launch stopped.
    if (!platform::RenameFile(LogPath(logFoundDir), logFoundDir + QLatin1Char('\\') + answer)) {
        prompter.Message(Icon::Critical, QString(), QStringLiteral("Error reanming file"));
        state.LaunchAllowed = false;
    }
    return Outcome::Close;
}

Outcome MoveLog(const QString& logFoundDir, const QString& txtDest, QString& txtFileName,
                Prompter& prompter, Field& focus) {
    // The field is reset first, so the caller sees None on every path that does not name a field.
    focus = Field::None;
    if (txtDest.isEmpty()) {
        prompter.Message(Icon::Information, QString(),
                         QStringLiteral("You need to enter a destionation directory"));
        focus = Field::Destination;
        return Outcome::Stay;
    }
    if (txtFileName.isEmpty()) {
        prompter.Message(Icon::Information, QString(),
                         QStringLiteral("You need to enter a file name"));
        focus = Field::FileName;
        return Outcome::Stay;
    }
    if (!EndsInLog(txtFileName))
        txtFileName += QStringLiteral(".log");
    // The file operations use the expanded path, but the overwrite question shows txtDest as
    // typed.
    const QString destination = ExpandHome(txtDest);
    const QString target = destination + QLatin1Char('\\') + txtFileName;
    // The log copied onto itself and then deleted would be gone: as the copy would fail on
    // Windows, nothing is done and the dialog stays.
    if (SameFile(target, LogPath(logFoundDir)))
        return Outcome::Stay;
    if (FileExists(target) && prompter.Message(Icon::Question, QStringLiteral("Overwrite file?"),
                                               LogName + " already exists in " + txtDest +
                                                   "\r\nDo you want to overwrite it?",
                                               Prompter::Buttons::YesNo) == Prompter::Answer::No)
        return Outcome::Stay;
    const QString title = QStringLiteral("Unable to move file");
    // A missing destination directory is created; the move is refused only when that fails.
    if (!platform::IsDirectory(destination) && !platform::CreateDirectory(destination)) {
        prompter.Message(Icon::Critical, title,
                         "Unable to move " + LogName + "\r\nThe destination directory must exist");
        return Outcome::Stay;
    }
    // Copying before deleting keeps the log in place when the copy fails.
    if (!platform::CopyFile(LogPath(logFoundDir), target, true)) {
        prompter.Message(Icon::Critical, title,
                         "Unable to move " + LogName +
                             "\r\nPlease make sure that the destion is not full");
        return Outcome::Stay;
    }
    // When the delete fails, the copy already sits at the target and the log remains too, and the
    // dialog stays open.
    if (!platform::DeleteFile(LogPath(logFoundDir))) {
        prompter.Message(Icon::Critical, title,
                         "Unable to move " + LogName +
                             "\r\nPlease make sure the file is not in use");
        return Outcome::Stay;
    }
    return Outcome::Close;
}

} // namespace logfound

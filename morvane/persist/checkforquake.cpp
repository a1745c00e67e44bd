/*
 * Finds the Quake 2 directory by changing the current directory until it holds baseq2. Each turn
 * of one endless loop tries the /path: switch, the current directory, then the stored setting or a
 * browsed folder; only a Found or Cancelled return leaves it.
 */
#include "persist/checkforquake.h"

#include "launch/helpers.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/settingsstore.h"
#include "platform/winpath.h"

#include <QCoreApplication>

namespace {

const QString PathSwitch = QStringLiteral("/path:");
const QString BaseDir = QStringLiteral("baseq2");

} // namespace

QuakeSearch CheckForQuake(const ProgramState& state, Prompter& prompter) {
    // firstAttempt only picks the first log line; later turns follow one that found no baseq2.
    for (bool firstAttempt = true;; firstAttempt = false) {
        state.DebugLog(firstAttempt ? QStringLiteral("finding quake2...")
                                    : QStringLiteral("#Quake2 not in specifide folder..."));

        QString path;
        bool validPath = false;
        if (state.SwitchPresent(PathSwitch)) {
            state.DebugLog(QStringLiteral("\t/path: used"));
            path = state.SwitchValue(PathSwitch, ProgramState::ValueCase::Path);
            if (path.endsWith(QLatin1Char('\\')))
                path.chop(1);
            if (FileExists(path)) {
                // Each turn repeats this, so a /path: that exists but lacks baseq2 asks again on
                // every turn.
                platform::SetCurrentDirectory(path);
                state.DebugLog(QStringLiteral("\t/path: dir is valid"));
                validPath = true;
            } else {
                state.DebugLog(QStringLiteral("\t/path: dir not valid..."));
                const auto answer = prompter.Message(
                    Prompter::Icon::Critical, QStringLiteral("Quake2 Directory Does Not Exist"),
                    QStringLiteral("The Quake2 directory specified in the command line\n"
                                   "does not exist. The directory specified is:\n") +
                        path,
                    Prompter::Buttons::OkCancel);
                // OK falls through to the current directory, which this branch left unchanged.
                if (answer == Prompter::Answer::Cancel)
                    return QuakeSearch::Cancelled;
            }
        }

        if (FileExists(BaseDir)) {
            state.DebugLog(QStringLiteral("Quake2 found (baseq2) in ") +
                           platform::CurrentDirectory());
            return QuakeSearch::Found;
        }

        if (validPath) {
            const auto answer = prompter.Message(
                Prompter::Icon::Critical, QStringLiteral("Quake2 Not In Specifided Directory"),
                QStringLiteral("Quake2 was not found in the directory specified in the command "
                               "line.\nThe directory specified is:\n") +
                    path,
                Prompter::Buttons::OkCancel);
            if (answer == Prompter::Answer::Cancel)
                return QuakeSearch::Cancelled;
            state.DebugLog(QStringLiteral("#Quake2 not found (baseq2) in ") +
                           platform::CurrentDirectory());
        }

        state.DebugLog(
            QStringLiteral("Reading Q2 dir from registery, default location C:\\Quake2"));
        const QString stored =
            platform::ReadSetting(AppTitle, QStringLiteral("Settings"),
                                  QStringLiteral("Quake2 Dir"), QStringLiteral("C:\\Quake2"));
        // The stored directory is entered only when baseq2 is under it; otherwise the user
        // browses.
        if (FileExists(stored + QStringLiteral("\\baseq2"))) {
            platform::SetCurrentDirectory(stored);
        } else {
            // Lets pending events be handled before the modal dialog; skipped when no application
            // object exists.
            if (QCoreApplication::instance())
                QCoreApplication::processEvents();
            state.DebugLog(QStringLiteral("#using browse for folder window to locate Quake2"));
            const QString chosen =
                prompter.BrowseForFolder(QStringLiteral("Select Quake2 Directory"));
            // A cancelled dialog writes nothing and the loop brings it back; a chosen folder is
            // stored, not entered, and is tried when the next turn reads the setting.
            if (!chosen.isEmpty()) {
                platform::WriteSetting(AppTitle, QStringLiteral("Settings"),
                                       QStringLiteral("Quake2 Dir"), chosen);
            }
        }

        // Succeeds only when the stored directory was entered above; otherwise the loop starts
        // over.
        if (FileExists(BaseDir))
            return QuakeSearch::Found;
    }
}

/*
 * Lists the mods of the current Quake 2 directory through the platform's directory listing, and
 * checks a typed game directory through FileExists, both relative to the current directory.
 */
#include "persist/gamedirs.h"

#include "launch/helpers.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/winpath.h"

namespace {

// True when at least one ordinary file in dir matches the wildcard pattern, joined with a
// backslash.
bool HoldsFile(const QString& dir, const QString& pattern) {
    return !platform::ListDirectory(dir + QLatin1Char('\\') + pattern,
                                    platform::ListFilter::OrdinaryFiles)
                .isEmpty();
}

bool IsGameDir(const QString& dir) {
    return HoldsFile(dir, QStringLiteral("game*.dll")) ||
           HoldsFile(dir, QStringLiteral("game*.so")) || HoldsFile(dir, QStringLiteral("*.pak"));
}

} // namespace

QStringList FindPatch(const ProgramState& state) {
    state.DebugLog(QStringLiteral("Listing mods in Quake2 dir..."));
    QStringList candidates;
    for (const QString& name :
         platform::ListDirectory(QStringLiteral("*"), platform::ListFilter::Directories)) {
        // Compared in lower case, so BaseQ2 is skipped too.
        if (name.toLower() != QLatin1String("baseq2"))
            candidates.append(name);
    }
    QStringList mods;
    for (const QString& name : candidates) {
        // Names are relative, so the test only holds while the Quake 2 directory is current.
        if (IsGameDir(name))
            mods.append(name);
    }
    return mods;
}

bool CheckGameDir(QString& text, Prompter& prompter) {
    text = text.trimmed();
    // Checked after trimming, so "  ctf " is tested as ctf.
    if (text.isEmpty() || FileExists(text))
        return true;
    prompter.Message(Prompter::Icon::Information, QStringLiteral("Directory Not Found!"),
                     QStringLiteral("The ") + text +
                         QStringLiteral(" directory could not be found\nPlese check that you "
                                        "have correctly installed the mod"));
    return false;
}

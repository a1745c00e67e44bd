/*
 * Resolves the game directory from a settings record by passing its cboPatchName text to the
 * string overload.
 */
#include "launch/launchsettings.h"

QString PatchName(const QString& gameDirText) {
    return gameDirText.isEmpty() ? QStringLiteral("baseq2") : gameDirText;
}

QString PatchName(const LaunchSettings& settings) {
    return PatchName(settings.cboPatchName);
}

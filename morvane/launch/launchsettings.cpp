#include "launch/launchsettings.h"

QString PatchName(const LaunchSettings& settings) {
    return settings.cboPatchName.isEmpty() ? QStringLiteral("baseq2") : settings.cboPatchName;
}

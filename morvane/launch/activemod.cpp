/*
 * Three mod-page checks share ModActive, which tests a page's "use" box and its game directory
 * against PatchName of the same settings.
 */
#include "launch/activemod.h"

namespace {

bool ModActive(int useBox, const QString& modGameDir, const LaunchSettings& settings) {
    // Only a box value of exactly 1 counts as checked; a directory with surrounding blanks still
    // matches.
    return useBox == 1 &&
           modGameDir.trimmed().compare(PatchName(settings), Qt::CaseInsensitive) == 0;
}

} // namespace

bool ArmourActive(const LaunchSettings& settings) {
    return ModActive(settings.chkArmourGame, settings.cboArmourGame, settings);
}

bool MADActive(const LaunchSettings& settings) {
    return ModActive(settings.chkMADGame, settings.cboMADGame, settings);
}

bool EntitiesActive(const LaunchSettings& settings) {
    return ModActive(settings.chkEntitiesGame, settings.cboEntitiesGame, settings);
}

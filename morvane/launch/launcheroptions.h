#pragma once

#include <QString>

// Program options, named after their keys in the settings store. The member initialisers
// are the values of a first start.
struct LauncherOptions {
    bool AlwaysSave = true;
    bool CheckAllErrors = true;
    QString AlwaysIncCommand;
    QString AlwaysExecCFG;
    QString CDLetter = QStringLiteral("D:");
    bool CheckForMaps = false;
    bool AutoJoin = true;
    bool DelAllMapFiles = true;
    bool AddIDMaps = true;
    bool AutoCreateAutoexec = true; // store key "AutoCreate autoexec.cfg"
    int FirstRun = 1;

    int allow_download = 1;
    int allow_download_players = 1;
    int allow_download_models = 1;
    int allow_download_sounds = 1; // store key "allow_download_sounds " (trailing blank)
    int allow_download_maps = 1;

    int flood_msgs = 10;
    int flood_persecond = 1;
    int flood_waitdelay = 0;

    int filterban = 1;

    bool operator==(const LauncherOptions&) const = default;
};

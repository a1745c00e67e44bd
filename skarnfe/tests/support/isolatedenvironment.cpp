/*
 * Creates a home with .config and .local/share under a temporary root, points HOME and the XDG
 * variables there, and makes Qt draw offscreen.
 */
#include "support/isolatedenvironment.h"

#include <QDir>

IsolatedEnvironment::IsolatedEnvironment() {
    QDir(root_.path()).mkpath("home/.config");
    QDir(root_.path()).mkpath("home/.local/share");
    qputenv("HOME", home().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home() + "/.local/share").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString IsolatedEnvironment::home() const {
    return root_.path() + "/home";
}

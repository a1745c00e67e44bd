/*
 * Sets the process-wide name, desktop file name and quit behaviour on the given application.
 */
#include "ui/launcherapplication.h"

#include "launch/programstate.h"

#include <QApplication>

void SetUpApplication(QApplication& app) {
    app.setApplicationName(AppTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.morvane"));
    app.setQuitOnLastWindowClosed(false);
}

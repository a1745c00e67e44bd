/*
 * Starts the front end: a splash under a wait cursor, then the main window with a message-box
 * error display, shown minimized until its Closed signal quits the event loop.
 */
#include "platform/owndirectory.h"
#include "ui/messageboxerrordisplay.h"
#include "ui/tfrmmain.h"
#include "ui/tsplash.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.skarnfe"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* splash = new TSplash;
    splash->show();
    // Paints the splash now, because the event loop only starts at exec.
    splash->repaint();
    QApplication::processEvents();

    MessageBoxErrorDisplay errors;
    errors.setSplash(splash);
    TfrmMain frmMain(platform::FrontEndDirectory(), errors);
    splash->setMainWindow(&frmMain);
    QObject::connect(&frmMain, &TfrmMain::Activated, splash, &TSplash::FormDeactivate);
    QObject::connect(&frmMain, &TfrmMain::Closed, &app, &QCoreApplication::quit);
    frmMain.showMinimized();
    return app.exec();
}

#include "ui/messageboxerrordisplay.h"
#include "ui/tfrmmain.h"
#include "ui/tsplash.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* splash = new TSplash;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    MessageBoxErrorDisplay errors;
    errors.setSplash(splash);
    TfrmMain frmMain(QCoreApplication::applicationDirPath(), errors);
    splash->setMainWindow(&frmMain);
    QObject::connect(&frmMain, &TfrmMain::Activated, splash, &TSplash::FormDeactivate);
    QObject::connect(&frmMain, &TfrmMain::Closed, &app, &QCoreApplication::quit);
    frmMain.showMinimized();
    return app.exec();
}

#include "launch/programstate.h"
#include "platform/process.h"
#include "ui/frmmain.h"
#include "ui/qtprompter.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(AppTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.morvane"));
    app.setQuitOnLastWindowClosed(false);
    ProgramState program = ProgramState::FromArguments(app.arguments().mid(1));
    QtPrompter prompter;
    frmMain window(program, prompter);
    prompter.setParent(&window);
    QObject::connect(&window, &frmMain::programEnded, &app, &QCoreApplication::exit);
    if (!window.Form_Load())
        return window.exitCode();
    return app.exec();
}

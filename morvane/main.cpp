/*
 * Starts the launcher: the arguments after the program's name become the program state, and the
 * main window gets the prompter and two status sources.
 */
#include "launch/programstate.h"
#include "net/serverstatusqueries.h"
#include "ui/frmmain.h"
#include "ui/launcherapplication.h"
#include "ui/qtprompter.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplication(app);
    ProgramState program = ProgramState::FromArguments(app.arguments().mid(1));
    QtPrompter prompter;
    ServerStatusQueries bookStatus;
    ServerStatusQueries hostStatus;
    frmMain window(program, prompter, {&bookStatus, &hostStatus});
    prompter.setParent(&window);
    QObject::connect(&window, &frmMain::programEnded, &app, &QCoreApplication::exit);
    // A false load ends at once with the window's exit code, never entering the event loop.
    if (!window.Form_Load())
        return window.exitCode();
    return app.exec();
}

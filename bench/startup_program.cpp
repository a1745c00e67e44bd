// The launcher's start-up as a program of its own for the process benchmark: the start of
// morvane's main, ending once the launch window has been painted (nothing is saved).
#include "firstpaint.h"

#include "launch/programstate.h"
#include "ui/frmmain.h"
#include "ui/launcherapplication.h"
#include "ui/qtprompter.h"

#include <QApplication>

int main(int argc, char** argv) {
    int exitCode = 0;
    {
        QApplication app(argc, argv);
        SetUpApplication(app);
        ProgramState program = ProgramState::FromArguments(app.arguments().mid(1));
        QtPrompter prompter;
        frmMain window(program, prompter);
        prompter.setParent(&window);
        new QuitOnFirstPaint(&window);
        if (!window.Form_Load())
            return 1;
        exitCode = app.exec();
        window.mnu_End();
    }
    PrintPeakMemory();
    return exitCode;
}

// The floor of the process benchmark: a widgets program that shows an empty window of the
// launch window's size and ends once it has been painted.
#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    int exitCode = 0;
    {
        QApplication app(argc, argv);
        QWidget window;
        window.setFixedSize(424, 520);
        new QuitOnFirstPaint(&window);
        window.show();
        exitCode = app.exec();
    }
    PrintPeakMemory();
    return exitCode;
}

// Prints the front end's own directory as skarnfe's main works it out, so a test can start it
// the ways a user starts skarnfe: through a link, by a relative path, by name through PATH.
#include "platform/owndirectory.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << platform::FrontEndDirectory() << '\n';
    return 0;
}

// Writes Pelm.ini or Skarn.bat the way the front end does and prints the outcome. The tests
// run it where they cannot run themselves: inside a private mount namespace on a full file
// system, or as another user.
//
//   skarnfe_writeprobe pelm <path>   saves a store of one component into the profile file
//   skarnfe_writeprobe bat <dir>     writes Skarn.bat into the directory

#include "launch/batchfile.h"
#include "persist/autopropertiesstore.h"
#include "platform/frontenderror.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    try {
        if (args[1] == "pelm") {
            QObject owner;
            owner.setObjectName("frmMain");
            QTimer timer(&owner);
            timer.setObjectName("Timer1");
            timer.setInterval(2000);
            TAutoPropertiesStore store(&owner);
            store.setIniFileName(args[2]);
            store.setIniSection("settings");
            store.AddItem(&timer, {"Interval"});
            store.Save();
        } else {
            WriteBatchFile(BatchFilePath(args[2]), "quake.exe +skill 1 -game skarn +map start");
        }
        std::puts("written");
    } catch (const FrontEndError& error) {
        std::puts(error.message().toLocal8Bit().constData());
    }
    return 0;
}

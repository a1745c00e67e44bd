#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// For the programs of the process benchmark: quits the application once `window` has been
// painted for the first time.
class QuitOnFirstPaint : public QObject {
  public:
    explicit QuitOnFirstPaint(QObject* window) : QObject(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

// Prints the peak resident memory of this process in kB (VmHWM, which unlike getrusage's
// ru_maxrss does not carry the peak of the process that started this one), the last output
// of those programs.
inline void PrintPeakMemory() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kilobytes = std::atol(line + 6);
    }
    std::fclose(status);
    if (kilobytes >= 0)
        std::printf("%ld\n", kilobytes);
}

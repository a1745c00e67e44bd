#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// Disables a window and shows the busy pointer for as long as it lives, so every way out of
// a long step gives the window back enabled with the normal pointer.
class WindowBusy {
  public:
    explicit WindowBusy(QWidget* window) : window_(window) {
        window_->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WindowBusy() {
        QApplication::restoreOverrideCursor();
        if (window_)
            window_->setEnabled(true);
    }
    WindowBusy(const WindowBusy&) = delete;
    WindowBusy& operator=(const WindowBusy&) = delete;

  private:
    QPointer<QWidget> window_;
};

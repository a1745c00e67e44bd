#pragma once

#include <QPointer>
#include <QWidget>

// The splash window shown while the front end starts: a picture in a lowered panel, without a
// border, on top of other windows. It goes away when it loses activation or the main window
// becomes active.
class TSplash : public QWidget {
    Q_OBJECT

  public:
    explicit TSplash(QWidget* parent = nullptr);
    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

    // Sets the arrow cursor, gives the main window its normal size and destroys the splash.
    void FormDeactivate();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QPointer<QWidget> mainWindow_;
    bool done_ = false;
};

/*
 * Builds the borderless splash around a centred picture and tears it down once, on its first
 * deactivation.
 */
#include "ui/tsplash.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>

TSplash::TSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    Q_INIT_RESOURCE(skarnfe);
    setObjectName("Splash");
    setFixedSize(213, 212);
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(3);
    panel->setGeometry(rect());
    auto* picture = new QLabel(panel);
    picture->setObjectName("Image1");
    picture->setPixmap(QPixmap(":/skarnfe/pictures/emblem.svg"));
    // (213−200)/2 = 6 and (212−200)/2 = 6 centre the 200-pixel picture in the panel.
    picture->setGeometry((width() - 200) / 2, (height() - 200) / 2, 200, 200);
    // Centres the splash on the primary screen; without one it keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TSplash::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
}

void TSplash::FormDeactivate() {
    // Runs only once, because the object lives on until deleteLater's deletion reaches the event
    // loop.
    if (done_)
        return;
    done_ = true;
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (mainWindow_)
        mainWindow_->setWindowState(mainWindow_->windowState() & ~Qt::WindowMinimized);
    deleteLater();
}

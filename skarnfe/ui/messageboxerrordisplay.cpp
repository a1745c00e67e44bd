/*
 * Shows an error in a modal, stay-on-top error box titled with the application title, and hides a
 * visible splash window until the box is answered.
 */
#include "ui/messageboxerrordisplay.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxErrorDisplay::ShowException(const QString& message) {
    const bool splashShown = splash_ && splash_->isVisible();
    if (splashShown)
        splash_->hide();
    // The start holds the busy pointer; the box is answered with the arrow.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox box(QMessageBox::Critical, "OEM Skarn FE", BoxText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    QApplication::restoreOverrideCursor();
    // The splash may be destroyed while the box runs; the guarded pointer is then null and nothing
    // is shown again.
    if (splashShown && splash_)
        splash_->show();
}

// Adds '.' only when the last character's code is above that of '.': "Disk full" gains one, while
// "Done." and "Failed!" stay as they are.
QString MessageBoxErrorDisplay::BoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

#include "ui/messageboxerrordisplay.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxErrorDisplay::ShowException(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), "OEM Skarn FE", BoxText(message));
}

QString MessageBoxErrorDisplay::BoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

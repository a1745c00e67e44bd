/*
 * Key filtering for the digit-only edit; keys without text and Delete pass straight through.
 */
#include "ui/tintedit.h"

#include <QKeyEvent>

TIntEdit::TIntEdit(QWidget* parent) : QLineEdit(parent) {}

void TIntEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.isEmpty() || event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = typed.front();
    const bool digit = c >= '0' && c <= '9';
    if (!digit && c != '\b' && c != '\r') {
        event->accept();
        return;
    }
    // Typing replaces the selection, so it does not count: with MaxLength 3, "123" with "2"
    // selected still takes a digit.
    if (digit && maxLength_ > 0 && text().size() - selectedText().size() >= maxLength_) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

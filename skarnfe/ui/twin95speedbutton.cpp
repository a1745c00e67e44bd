/*
 * A focusless tool button whose icon pairs a normal picture with a greyed one Qt shows while
 * disabled.
 */
#include "ui/twin95speedbutton.h"

TWin95SpeedButton::TWin95SpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TWin95SpeedButton::setGlyph(const QString& normal, const QString& greyed) {
    QIcon icon;
    icon.addFile(normal, {}, QIcon::Normal);
    icon.addFile(greyed, {}, QIcon::Disabled);
    setIcon(icon);
}

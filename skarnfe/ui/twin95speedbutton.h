#pragma once

#include <QToolButton>

// A speed button whose picture holds two images: the normal one and a greyed one shown while
// the button is disabled.
class TWin95SpeedButton : public QToolButton {
    Q_OBJECT

  public:
    explicit TWin95SpeedButton(QWidget* parent = nullptr);
    // Both pictures, as file or resource paths.
    void setGlyph(const QString& normal, const QString& greyed);
};

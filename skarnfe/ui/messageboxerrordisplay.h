#pragma once

#include "platform/errordisplay.h"

#include <QPointer>
#include <QWidget>

// The application's error display: an error box titled with the application title. As the
// class library's display does, a text that does not end in a full stop gets one.
class MessageBoxErrorDisplay : public ErrorDisplay {
  public:
    void ShowException(const QString& message) override;
    static QString BoxText(const QString& message);

    // The splash window of the start, which stays on top of every other window: while a box is
    // open it steps aside, so an error met during the start is seen.
    void setSplash(QWidget* splash) { splash_ = splash; }

  private:
    QPointer<QWidget> splash_;
};

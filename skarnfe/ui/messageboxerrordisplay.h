#pragma once

#include "platform/errordisplay.h"

// The application's error display: an error box titled with the application title. As the
// class library's display does, a text that does not end in a full stop gets one.
class MessageBoxErrorDisplay : public ErrorDisplay {
  public:
    void ShowException(const QString& message) override;
    static QString BoxText(const QString& message);
};

#pragma once

#include <QString>

// The application's error display: shows the text of an error that stopped an action.
class ErrorDisplay {
  public:
    virtual ~ErrorDisplay() = default;
    virtual void ShowException(const QString& message) = 0;
};

#pragma once

#include <QString>
#include <stdexcept>

// An error that stops the action that met it; the application's error display shows its text.
class FrontEndError : public std::runtime_error {
  public:
    explicit FrontEndError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

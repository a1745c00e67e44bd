#pragma once

#include "launch/prompter.h"

class QWidget;

// Prompter answered by the user through Qt's message boxes and dialogs.
class QtPrompter : public Prompter {
  public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    Answer Message(Icon icon, const QString& title, const QString& text, Buttons buttons,
                   std::optional<Answer> defaultAnswer) override;
    QString Input(const QString& prompt, const QString& title, const QString& proposal) override;
    QString BrowseForFolder(const QString& title) override;
    QString OpenFileName(const QString& title, const QString& directory,
                         const QString& filter) override;
    QString SaveFileName(const QString& title, const QString& directory,
                         const QString& filter) override;

  private:
    QWidget* parent_;
};

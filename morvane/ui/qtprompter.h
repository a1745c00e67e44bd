#pragma once

#include "launch/prompter.h"

class QWidget;

// Prompter answered by the user through Qt's message boxes and dialogs. They are centred on
// the parent window while it is shown and on the screen before (the start-up boxes and the
// folder dialog), and show the normal pointer while the busy pointer is up.
class QtPrompter : public Prompter {
  public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    Answer Message(Icon icon, const QString& title, const QString& text, Buttons buttons,
                   std::optional<Answer> defaultAnswer) override;
    QString Input(const QString& prompt, const QString& title, const QString& proposal) override;
    QString BrowseForFolder(const QString& title) override;
    QString OpenFileName(const QString& title, const QString& directory, const QString& filter,
                         const QString& defaultExtension = QString()) override;
    QString SaveFileName(const QString& title, const QString& directory, const QString& filter,
                         const QString& defaultExtension = QString()) override;

    // A classic filter ("Profiles (*.mvn)|*.mvn|All files (*.*)|*.*") in Qt's form, "*.*"
    // made "*" so that names without a dot show too.
    static QString QtFilter(const QString& classicFilter);

  private:
    QWidget* owner() const;

    QWidget* parent_;
};

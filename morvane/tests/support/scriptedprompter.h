#pragma once

#include "launch/prompter.h"

#include <QList>
#include <QString>

#include <deque>

// A Prompter that records every question and answers from a script. A question asked when
// the script holds no answer for it fails the running test and is answered with the
// dialog's escape answer (Cancel, No, or the empty text).
class ScriptedPrompter : public Prompter {
  public:
    enum class Kind { Message, Input, Folder, OpenFile, SaveFile };

    struct Call {
        Kind kind;
        Icon icon = Icon::None;
        QString title;
        QString text; // message text, input prompt
        Buttons buttons = Buttons::Ok;
        QString proposal; // input proposal, dialog directory
        std::optional<Answer> defaultAnswer = std::nullopt;
        QString defaultExtension; // file dialogs
    };

    // Queue the answer to the next message box.
    ScriptedPrompter& answer(Answer answer);
    // Queue the answer to the next input box, folder or file dialog.
    ScriptedPrompter& answerText(const QString& text);

    const QList<Call>& calls() const { return calls_; }
    // The titles of every message box asked so far, in order.
    QStringList titles() const;
    // True when every queued answer has been used.
    bool exhausted() const { return answers_.empty() && texts_.empty(); }

    Answer Message(Icon icon, const QString& title, const QString& text, Buttons buttons,
                   std::optional<Answer> defaultAnswer) override;
    QString Input(const QString& prompt, const QString& title, const QString& proposal) override;
    QString BrowseForFolder(const QString& title) override;
    QString OpenFileName(const QString& title, const QString& directory, const QString& filter,
                         const QString& defaultExtension = QString()) override;
    QString SaveFileName(const QString& title, const QString& directory, const QString& filter,
                         const QString& defaultExtension = QString()) override;

  private:
    QString nextText(const Call& call);

    QList<Call> calls_;
    std::deque<Answer> answers_;
    std::deque<QString> texts_;
};

/*
 * A Prompter driven by two first-in, first-out queues. answer() fills the queue for message boxes,
 * and answerText() fills the one shared by the input, folder and file dialogs. Every call is
 * appended to calls_ before it is answered, including calls the script has no answer for.
 */
#include "support/scriptedprompter.h"

#include <gtest/gtest.h>

// Returns *this so that answers can be chained, as in answer(Yes).answer(No).
ScriptedPrompter& ScriptedPrompter::answer(Answer answer) {
    answers_.push_back(answer);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerText(const QString& text) {
    texts_.push_back(text);
    return *this;
}

// Only message boxes count here; titles of text dialogs are left out.
QStringList ScriptedPrompter::titles() const {
    QStringList result;
    for (const Call& call : calls_) {
        if (call.kind == Kind::Message)
            result << call.title;
    }
    return result;
}

Prompter::Answer ScriptedPrompter::Message(Icon icon, const QString& title, const QString& text,
                                           Buttons buttons, std::optional<Answer> defaultAnswer) {
    // Message boxes have no proposal and no default extension, so those fields stay empty.
    calls_.append({Kind::Message, icon, title, text, buttons, {}, defaultAnswer, {}});
    if (!answers_.empty()) {
        Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // ADD_FAILURE does not stop the test, so the code under test goes on with the escape answer
    // chosen below.
    ADD_FAILURE() << "unexpected message box: " << title.toStdString() << " / "
                  << text.toStdString();
    // Ok gives Ok and YesNo gives No; OkCancel and YesNoCancel fall through to Cancel.
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        break;
    }
    return Answer::Cancel;
}

// Shared by all four text dialogs. It records the call first, then takes the front of the text
// queue, or fails the test and returns the empty text.
QString ScriptedPrompter::nextText(const Call& call) {
    calls_.append(call);
    if (!texts_.empty()) {
        QString text = texts_.front();
        texts_.pop_front();
        return text;
    }
    ADD_FAILURE() << "unexpected dialog: " << call.title.toStdString() << " / "
                  << call.text.toStdString();
    return QString();
}

QString ScriptedPrompter::Input(const QString& prompt, const QString& title,
                                const QString& proposal) {
    // The prompt is kept in the text field and the proposal in the proposal field.
    return nextText({Kind::Input, Icon::None, title, prompt, Buttons::Ok, proposal, {}, {}});
}

QString ScriptedPrompter::BrowseForFolder(const QString& title) {
    return nextText({Kind::Folder, Icon::None, title, {}, Buttons::Ok, {}, {}, {}});
}

QString ScriptedPrompter::OpenFileName(const QString& title, const QString& directory,
                                       const QString& filter, const QString& defaultExtension) {
    // For file dialogs the filter goes into text and the directory into proposal.
    return nextText(
        {Kind::OpenFile, Icon::None, title, filter, Buttons::Ok, directory, {}, defaultExtension});
}

QString ScriptedPrompter::SaveFileName(const QString& title, const QString& directory,
                                       const QString& filter, const QString& defaultExtension) {
    return nextText(
        {Kind::SaveFile, Icon::None, title, filter, Buttons::Ok, directory, {}, defaultExtension});
}

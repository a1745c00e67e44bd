/*
 * Answers Prompter through Qt dialogs. Message maps Prompter's icons, button sets and answers onto
 * QMessageBox. The text, folder and file dialogs wrap QInputDialog and QFileDialog, and each
 * returns an empty string when the user cancels. Every public method first builds a NormalPointer,
 * so the arrow shows for as long as the modal dialog runs. owner() makes the parent the dialog's
 * parent only while that parent is visible.
 */
#include "ui/qtprompter.h"

#include "launch/programstate.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// Icon::None, and any value not named in the switch, leaves the switch and gives NoIcon.
QMessageBox::Icon ToQtIcon(Prompter::Icon icon) {
    switch (icon) {
    case Prompter::Icon::Information:
        return QMessageBox::Information;
    case Prompter::Icon::Critical:
        return QMessageBox::Critical;
    case Prompter::Icon::Warning:
        return QMessageBox::Warning;
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    case Prompter::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQtButton(Prompter::Answer answer) {
    switch (answer) {
    case Prompter::Answer::Ok:
        return QMessageBox::Ok;
    case Prompter::Answer::Cancel:
        return QMessageBox::Cancel;
    case Prompter::Answer::Yes:
        return QMessageBox::Yes;
    case Prompter::Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// The normal pointer over a box or dialog while the busy pointer is up: the busy pointer is
// an application-wide override cursor and would cover the box too. Restored when it goes.
class NormalPointer {
  public:
    // An arrow is pushed only when an override cursor is already active. pushed_ records that, so
    // the destructor pops exactly the one cursor this object pushed off Qt's override stack.
    NormalPointer() : pushed_(QApplication::overrideCursor() != nullptr) {
        if (pushed_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalPointer() {
        if (pushed_)
            QApplication::restoreOverrideCursor();
    }
    // Copying is forbidden because a copy would restore the override cursor a second time.
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

  private:
    bool pushed_;
};

} // namespace

// A null or hidden parent gives a dialog with no parent.
QWidget* QtPrompter::owner() const {
    return parent_ != nullptr && parent_->isVisible() ? parent_ : nullptr;
}

Prompter::Answer QtPrompter::Message(Icon icon, const QString& title, const QString& text,
                                     Buttons buttons, std::optional<Answer> defaultAnswer) {
    const NormalPointer pointer;
    // An empty title becomes AppTitle. The box starts with no buttons; the switch below adds them.
    QMessageBox box(ToQtIcon(icon), title.isEmpty() ? AppTitle : title, text, QMessageBox::NoButton,
                    owner());
    // first is the default button when none is asked for; escape is the answer given for Esc or
    // for closing the box. For YesNo, Esc yields No.
    Answer first = Answer::Ok;
    Answer escape = Answer::Ok;
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        escape = Answer::Cancel;
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        first = Answer::Yes;
        escape = Answer::No;
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        first = Answer::Yes;
        escape = Answer::Cancel;
        break;
    }
    // Without defaultAnswer, an Ok box defaults to Ok and a Yes box to Yes.
    box.setDefaultButton(ToQtButton(defaultAnswer.value_or(first)));
    box.setEscapeButton(ToQtButton(escape));
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        // Any other result, such as the box being closed without a standard button, gives the
        // escape answer.
        return escape;
    }
}

QString QtPrompter::Input(const QString& prompt, const QString& title, const QString& proposal) {
    const NormalPointer pointer;
    bool ok = false;
    QString answer = QInputDialog::getText(owner(), title.isEmpty() ? AppTitle : title, prompt,
                                           QLineEdit::Normal, proposal, &ok);
    // On cancel the result is empty, the same as an accepted empty entry.
    return ok ? answer : QString();
}

QString QtPrompter::BrowseForFolder(const QString& title) {
    const NormalPointer pointer;
    return QFileDialog::getExistingDirectory(owner(), title, QString(), QFileDialog::ShowDirsOnly);
}

// Example: "Morvane Profiles (*.mvn)|*.mvn|All files (*.*)|*.*" becomes "Morvane Profiles
// (*.mvn);;All files (*)". The loop goes by pairs, so a trailing unpaired part is dropped.
QString QtPrompter::QtFilter(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        // A description's own "(...)" is removed and rebuilt from the patterns; one that starts
        // with "(" (open is 0) is kept whole.
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        // Patterns separated by ";" are joined with spaces, as Qt expects. Empty pieces such as
        // those in "*.a;;*.b" are skipped.
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            if (pattern == QStringLiteral("*.*"))
                pattern = QStringLiteral("*");
        }
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

QString RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                      const QString& directory, const QString& filter,
                      const QString& defaultExtension) {
    QFileDialog dialog(parent, title, directory, QtPrompter::QtFilter(filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // The dialog asks no overwrite question; that is left to the caller.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QString suffix = defaultExtension;
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    // Qt wants the suffix without its dot: ".mvn" becomes "mvn", which is added to a typed name
    // that has no suffix.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtPrompter::OpenFileName(const QString& title, const QString& directory,
                                 const QString& filter, const QString& defaultExtension) {
    const NormalPointer pointer;
    return RunFileDialog(owner(), QFileDialog::AcceptOpen, title, directory, filter,
                         defaultExtension);
}

QString QtPrompter::SaveFileName(const QString& title, const QString& directory,
                                 const QString& filter, const QString& defaultExtension) {
    const NormalPointer pointer;
    return RunFileDialog(owner(), QFileDialog::AcceptSave, title, directory, filter,
                         defaultExtension);
}

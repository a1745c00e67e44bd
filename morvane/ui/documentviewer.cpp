/*
 * Opens the game directory's documents when the right mouse button is released on the About
 * button, which an event filter on that button catches. ShowTextFile reads the directory name at
 * call time. It shows a message when FindDocFiles finds nothing, displays a single match directly,
 * and otherwise runs the modal selection dialog.
 */
#include "ui/documentviewer.h"

#include "content/documents.h"
#include "content/selecttextfiledialog.h"
#include "launch/prompter.h"

#include <QMouseEvent>
#include <QPushButton>

DocumentViewer::DocumentViewer(QWidget* window, QPushButton* cmdAbout, const ProgramState& state,
                               Prompter& prompter, std::function<QString()> patchName)
    : QObject(window), window_(window), cmdAbout_(cmdAbout), state_(state), prompter_(prompter),
      patchName_(std::move(patchName)) {
    cmdAbout_->installEventFilter(this);
}

bool DocumentViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmdAbout_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        ShowTextFile();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DocumentViewer::ShowTextFile() {
    const QString patch = patchName_();
    const QStringList entries = FindDocFiles(patch);
    if (entries.isEmpty()) {
        prompter_.Message(Prompter::Icon::Information, QString(),
                          QStringLiteral("No Document files found"));
        return;
    }
    if (entries.size() == 1) {
        DisplayDocument(patch, entries.first(), prompter_);
        return;
    }
    frmSelectTextFile dialog(patch, entries, state_, prompter_, window_);
    dialog.exec();
}

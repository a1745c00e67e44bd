/*
 * A dialog that lists the document entries of a patch and shows the selected one through
 * DisplayDocument. FollowSelection keeps the Display button enabled only while an item is
 * selected. It runs at construction, on each selection change, and whenever the list gains or
 * loses focus, which the event filter on the list reports. The dialog writes to the debug log when
 * shown, on each display and when closed.
 */
#include "content/selecttextfiledialog.h"

#include "content/documents.h"
#include "launch/programstate.h"
#include "platform/centreonscreen.h"

#include "ui_frmselecttextfile.h"

// state_ and prompter_ are references, so the ProgramState and the Prompter must outlive the
// dialog.
frmSelectTextFile::frmSelectTextFile(const QString& patchName, const QStringList& entries,
                                     const ProgramState& state, Prompter& prompter, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmSelectTextFile>()), patchName_(patchName),
      state_(state), prompter_(prompter) {
    ui_->setupUi(this);
    ui_->lstTextFiles->addItems(entries);
    CentreOnScreen(this);
    state_.DebugLog(QStringLiteral("Showing list of doc files..."));
    // This call comes before the connections are made, so the button starts out matching the
    // initial selection.
    FollowSelection();
    ui_->lstTextFiles->installEventFilter(this);
    connect(ui_->lstTextFiles, &QListWidget::itemSelectionChanged, this,
            &frmSelectTextFile::FollowSelection);
    connect(ui_->lstTextFiles, &QListWidget::itemDoubleClicked, this,
            &frmSelectTextFile::ShowTextFile);
    connect(ui_->cmdDisplay, &QPushButton::clicked, this, &frmSelectTextFile::ShowTextFile);
    // Close goes through the overridden reject, the same path as Escape, so both log the closing.
    connect(ui_->cmdClose, &QPushButton::clicked, this, &frmSelectTextFile::reject);
}

frmSelectTextFile::~frmSelectTextFile() = default;

bool frmSelectTextFile::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        FollowSelection();
    // The filter only watches and never consumes the event.
    return QDialog::eventFilter(watched, event);
}

void frmSelectTextFile::FollowSelection() {
    ui_->cmdDisplay->setEnabled(!ui_->lstTextFiles->selectedItems().isEmpty());
}

void frmSelectTextFile::ShowTextFile() {
    const QList<QListWidgetItem*> selected = ui_->lstTextFiles->selectedItems();
    // Double click and the Display button both arrive here; with no selection nothing happens.
    if (selected.isEmpty())
        return;
    // Only the first selected item is shown.
    const QString entry = selected.first()->text();
    DisplayDocument(patchName_, entry, prompter_);
    state_.DebugLog(QStringLiteral("\tdisplaying ") + entry);
}

void frmSelectTextFile::reject() {
    state_.DebugLog(QStringLiteral("..closing doc file list"));
    QDialog::reject();
}

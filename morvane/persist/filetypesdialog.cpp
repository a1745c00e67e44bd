/*
 * Runs the file types dialog: each tick box becomes a registration or a removal, after which the
 * desktop is refreshed and, only if nothing failed, the ticked types are checked back.
 */
#include "persist/filetypesdialog.h"

#include "launch/programstate.h"
#include "launch/prompter.h"
#include "persist/filetypes.h"

#include "ui_frmfiletypes.h"

#include <QApplication>
#include <QScopeGuard>

frmFileTypes::frmFileTypes(const ProgramState& state, Prompter& prompter, QWidget* parent,
                           QString program, platform::AssociationTools tools)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::frmFileTypes>()), state_(state), prompter_(prompter),
      program_(program.isEmpty() ? QCoreApplication::applicationFilePath() : program),
      tools_(std::move(tools)) {
    ui_->setupUi(this);
    if (parent)
        setWindowIcon(parent->windowIcon());
    // Fixed at the layout's preferred size, so the dialog cannot be resized.
    setFixedSize(sizeHint());
    connect(ui_->cmdAssociate, &QPushButton::clicked, this, &frmFileTypes::cmdAssociate_Click);
    connect(ui_->cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

frmFileTypes::~frmFileTypes() = default;

void frmFileTypes::cmdAssociate_Click() {
    // Both options come from the boxes and apply to every ticked type.
    const FileTypeOptions options{ui_->chkDelete->isChecked(), ui_->chkNoMOD->isChecked()};
    const std::pair<QCheckBox*, FileType> types[] = {{ui_->chkMaps, FileType::Maps},
                                                     {ui_->chkDemo, FileType::Demos},
                                                     {ui_->chkCin, FileType::Cinematics},
                                                     {ui_->chkMvn, FileType::Profiles}};
    QStringList failed;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor when the block ends, also when a call in it throws.
        const auto busy = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        for (const auto& [box, type] : types)
            failed << (box->isChecked() ? AssocFileType(type, program_, options)
                                        : UnassocFileType(type));
        // Refreshed once, after all writes; its output lines go to the debug log prefixed with #.
        platform::RefreshFileTypes(tools_,
                                   [this](const QString& line) { state_.DebugLog("#" + line); });
        // After any failed write the read-back is skipped, so only the write failures are
        // reported.
        if (failed.isEmpty()) {
            for (const auto& [box, type] : types) {
                if (box->isChecked())
                    failed << CheckFileType(type, program_, options);
            }
        }
    }
    // One failure text is logged and shown once even when several verbs gave it.
    failed.removeDuplicates();
    if (!failed.isEmpty()) {
        for (const QString& item : failed)
            state_.DebugLog("#unable to register file type: " + item);
        prompter_.Message(Prompter::Icon::Critical, QStringLiteral("File Types Not Registered"),
                          QStringLiteral("Morvane could not write the file associations:\r\n") +
                              failed.join(QStringLiteral("\r\n")));
    }
    // Accepted in every case, failures or not.
    accept();
}

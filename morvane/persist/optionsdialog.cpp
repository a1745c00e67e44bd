/*
 * Shows the program options in a fixed-size dialog and writes them back into the caller's
 * LauncherOptions. The options object, program state and prompter are held by reference, so they
 * must outlive the dialog. The constructor fills every control from `options_`, and only
 * cmdOK_Click copies the controls back before accepting. cmdCancel_Click rejects and leaves
 * `options_` untouched. The two clear buttons act on their own through the caller's hooks,
 * whatever the dialog's result turns out to be.
 */
#include "persist/optionsdialog.h"

#include "launch/helpers.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/winpath.h"

#include "ui_frmoptions.h"

#include <QKeyEvent>

namespace {

// The entry that stands for "no file" in the always-execute box; it is added to the listed configs
// and shown when AlwaysExecCFG is empty.
const QString kNone = QStringLiteral("[none]");

} // namespace

frmOptions::frmOptions(LauncherOptions& options, const ProgramState& program, Prompter& prompter,
                       Hooks hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::frmOptions>()), options_(options), program_(program),
      prompter_(prompter), hooks_(std::move(hooks)) {
    // setupUi creates every widget behind `ui_`, so it has to run before any control below is
    // touched.
    ui_->setupUi(this);
    if (parent)
        setWindowIcon(parent->windowIcon());
    // Typed texts stay as typed and never join the lists.
    for (QComboBox* combo : {ui_->txtCFGAlwaysInc, ui_->cmbCFGAlwaysExec}) {
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    // Stock suggestions only; the box stays editable, so any command can still be typed.
    ui_->txtCFGAlwaysInc->addItems({QStringLiteral("exec \"..\\baseq2\\autoexec.cfg\""),
                                    QStringLiteral("exec \"custom.cfg\""),
                                    QStringLiteral("exec \"user.cfg\"")});

    program_.DebugLog(QStringLiteral("Chaning Options..."));
    // The pattern is relative, so it lists the .cfg files of the baseq2 folder under the current
    // directory, not under the program's own folder.
    QStringList configs = platform::ListDirectory(QStringLiteral("baseq2\\*.cfg"),
                                                  platform::ListFilter::OrdinaryFiles);
    configs << kNone;
    SortList(configs, true);
    ui_->cmbCFGAlwaysExec->addItems(configs);
    ui_->cmbCFGAlwaysExec->setEditText(options_.AlwaysExecCFG);

    ui_->chkAutoCreateAutoexec->setChecked(options_.AutoCreateAutoexec);
    ui_->chkAllErrors->setChecked(options_.CheckAllErrors);
    ui_->chkJoinFromAddress->setChecked(options_.AutoJoin);
    ui_->chkSaveOnExit->setChecked(options_.AlwaysSave);
    ui_->chkDelMapStar->setChecked(options_.DelAllMapFiles);
    ui_->chkCheckAllMaps->setChecked(options_.CheckForMaps);
    ui_->chkAddIDMaps->setChecked(options_.AddIDMaps);
    ui_->txtCFGAlwaysInc->setEditText(options_.AlwaysIncCommand);
    // This shows an empty AlwaysExecCFG as "[none]" and replaces the text set a few lines above.
    ui_->cmbCFGAlwaysExec->setEditText(options_.AlwaysExecCFG.isEmpty() ? kNone
                                                                        : options_.AlwaysExecCFG);

    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    connect(ui_->cmdClearHostHistory, &QPushButton::clicked, this,
            &frmOptions::cmdClearHostHistory_Click);
    connect(ui_->cmdClearComHistory, &QPushButton::clicked, this,
            &frmOptions::cmdClearComHistory_Click);
    // The layout size is computed first and then pinned, so the dialog cannot be resized.
    adjustSize();
    setFixedSize(size());
}

frmOptions::~frmOptions() = default;

// Each control is copied back as shown, with no check. The always-execute text is stored exactly
// as displayed, so leaving the box at "[none]" stores that text rather than an empty one.
void frmOptions::cmdOK_Click() {
    program_.DebugLog(QStringLiteral("\tChanges saved"));
    options_.AutoCreateAutoexec = ui_->chkAutoCreateAutoexec->isChecked();
    options_.CheckAllErrors = ui_->chkAllErrors->isChecked();
    options_.AutoJoin = ui_->chkJoinFromAddress->isChecked();
    options_.AlwaysSave = ui_->chkSaveOnExit->isChecked();
    options_.DelAllMapFiles = ui_->chkDelMapStar->isChecked();
    options_.CheckForMaps = ui_->chkCheckAllMaps->isChecked();
    options_.AddIDMaps = ui_->chkAddIDMaps->isChecked();
    options_.AlwaysIncCommand = ui_->txtCFGAlwaysInc->currentText();
    options_.AlwaysExecCFG = ui_->cmbCFGAlwaysExec->currentText();
    accept();
}

void frmOptions::cmdCancel_Click() {
    program_.DebugLog(QStringLiteral("\tchanges canceled"));
    reject();
}

// Escape is bound to OK.
void frmOptions::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape is caught here. Every other key, including Escape with a modifier, goes
    // to QDialog's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui_->cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOptions::cmdClearHostHistory_Click() {
    // The hook runs only when the answer is Yes and a hook was given. An empty std::function is
    // skipped rather than called.
    if (prompter_.Message(Prompter::Icon::Question, QStringLiteral("Clear cboHostName History"),
                          QStringLiteral("Are you sure want to clear the cboHostName history?"),
                          Prompter::Buttons::YesNo) == Prompter::Answer::Yes &&
        hooks_.clearHostHistory)
        hooks_.clearHostHistory();
}

void frmOptions::cmdClearComHistory_Click() {
    // The same rule as the host history: it runs only on Yes and only with a hook set. This prompt
    // has no title.
    if (prompter_.Message(Prompter::Icon::Question, QString(),
                          QStringLiteral("Are you sure want to clear the command line history?"),
                          Prompter::Buttons::YesNo) == Prompter::Answer::Yes &&
        hooks_.clearCommandHistory)
        hooks_.clearCommandHistory();
}

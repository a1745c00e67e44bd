/*
 * Asks what to do with a "qconsole.log" already in logFoundDir_ and carries out the choice through
 * the logfound helpers, which report through the prompter. The constructor fills the proposed name
 * and destination only when the log exists. Ignore, Delete, and Rename or Move once their helper
 * returns Outcome::Close, all close the dialog with accept. Cancel closes it through reject, which
 * also clears LaunchAllowed. Every close passes through done, which stores the destination field.
 */
#include "launch/logfounddialog.h"

#include "launch/helpers.h"
#include "launch/logfound.h"
#include "launch/programstate.h"
#include "platform/fileops.h"
#include "platform/settingsstore.h"

#include "ui_frmlogfound.h"

namespace {

const QString Section = QStringLiteral("Settings");
const QString LogFileDir = QStringLiteral("Log File Dir");

} // namespace

frmLogFound::frmLogFound(ProgramState& state, Prompter& prompter, const QString& logFoundDir,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::frmLogFound>()), state_(state), prompter_(prompter),
      logFoundDir_(logFoundDir) {
    ui_->setupUi(this);
    setWindowTitle("QConsole.log file already in " + logFoundDir_);
    ui_->lblInfo->setText("A 'qconsole.log' file already exsist in " + logFoundDir_ +
                          ". What do you want to do with this file?");
    // The proposed name comes from the log's file time, so it is read only while the file is
    // there.
    if (LogPresent()) {
        ui_->txtFileName->setText(
            logfound::DefaultLogName(platform::FileTime(logfound::LogPath(logFoundDir_))));
        // The last destination is kept in the store under "Settings"/"Log File Dir" and falls back
        // to DefaultLogDir.
        ui_->txtDest->setText(
            platform::ReadSetting(AppTitle, Section, LogFileDir, logfound::DefaultLogDir()));
        // The names read from their start, as typed ones do.
        ui_->txtFileName->setCursorPosition(0);
        ui_->txtDest->setCursorPosition(0);
    }
    // Ignore leaves the file and LaunchAllowed as they are, so the launch goes on.
    connect(ui_->cmdIgnore, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmLogFound::reject);
    connect(ui_->cmdDelete, &QPushButton::clicked, this, &frmLogFound::cmdDelete_Click);
    connect(ui_->cmdRename, &QPushButton::clicked, this, &frmLogFound::cmdRename_Click);
    connect(ui_->cmdMove, &QPushButton::clicked, this, &frmLogFound::cmdMove_Click);
}

frmLogFound::~frmLogFound() = default;

bool frmLogFound::LogPresent() const {
    // An empty directory counts as no log, without asking the file system.
    return !logFoundDir_.isEmpty() && FileExists(logfound::LogPath(logFoundDir_));
}

void frmLogFound::Run() {
    if (LogPresent())
        exec();
}

// Escape and the window's close also arrive here, so each of them stops the launch like "&Cancel".
void frmLogFound::reject() {
    state_.LaunchAllowed = false;
    QDialog::reject();
}

// Both accept and reject end here, so the destination is saved even when the launch is cancelled.
void frmLogFound::done(int result) {
    platform::WriteSetting(AppTitle, Section, LogFileDir, ui_->txtDest->text());
    QDialog::done(result);
}

void frmLogFound::cmdDelete_Click() {
    // The dialog closes whatever DeleteLog did.
    logfound::DeleteLog(logFoundDir_, state_, prompter_);
    accept();
}

void frmLogFound::cmdRename_Click() {
    const QString proposal =
        logfound::DefaultLogName(platform::FileTime(logfound::LogPath(logFoundDir_)));
    if (logfound::RenameLog(logFoundDir_, proposal, state_, prompter_) == logfound::Outcome::Close)
        accept();
}

void frmLogFound::cmdMove_Click() {
    // MoveLog may change the file name and reports in focus which field to fix. The field shows
    // the name it returns either way.
    QString fileName = ui_->txtFileName->text();
    logfound::Field focus = logfound::Field::None;
    const logfound::Outcome outcome =
        logfound::MoveLog(logFoundDir_, ui_->txtDest->text(), fileName, prompter_, focus);
    ui_->txtFileName->setText(fileName);
    if (focus == logfound::Field::Destination)
        ui_->txtDest->setFocus();
    else if (focus == logfound::Field::FileName)
        ui_->txtFileName->setFocus();
    // On any other outcome the dialog stays open so the fields can be corrected.
    if (outcome == logfound::Outcome::Close)
        accept();
}

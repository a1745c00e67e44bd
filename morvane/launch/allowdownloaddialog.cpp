/*
 * Edits the five download options: the constructor loads each into its box, AlowDL ties the four
 * detail boxes to the main one, and done writes every box back as 1 or 0. The options are held by
 * reference, so the caller's object changes directly.
 */
#include "launch/allowdownloaddialog.h"

#include "ui_frmalowdownload.h"

frmAlowDownload::frmAlowDownload(LauncherOptions& options, const ProgramState& state,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::frmAlowDownload>()), options_(options) {
    ui_->setupUi(this);
    state.DebugLog(QStringLiteral("Chaning allow download settings"));
    ui_->chkAlowDownload->setChecked(options.allow_download == 1);
    ui_->chkAlowDownloadPlayers->setChecked(options.allow_download_players == 1);
    ui_->chkAlowDownloadModels->setChecked(options.allow_download_models == 1);
    ui_->chkAlowDownloadSounds->setChecked(options.allow_download_sounds == 1);
    ui_->chkAlowDownloadMaps->setChecked(options.allow_download_maps == 1);
    // Run once by hand: the toggled signal is connected only after this, so setting the box above
    // did not reach AlowDL.
    AlowDL(ui_->chkAlowDownload->isChecked());
    connect(ui_->chkAlowDownload, &QCheckBox::toggled, this, &frmAlowDownload::AlowDL);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

frmAlowDownload::~frmAlowDownload() = default;

void frmAlowDownload::AlowDL(bool on) {
    ui_->chkAlowDownloadPlayers->setEnabled(on);
    ui_->chkAlowDownloadModels->setEnabled(on);
    ui_->chkAlowDownloadSounds->setEnabled(on);
    ui_->chkAlowDownloadMaps->setEnabled(on);
}

void frmAlowDownload::done(int result) {
    // Because done is overridden, a cancel or a closed window also stores the boxes; disabled
    // detail boxes keep whatever check they had.
    options_.allow_download = ui_->chkAlowDownload->isChecked() ? 1 : 0;
    options_.allow_download_players = ui_->chkAlowDownloadPlayers->isChecked() ? 1 : 0;
    options_.allow_download_models = ui_->chkAlowDownloadModels->isChecked() ? 1 : 0;
    options_.allow_download_sounds = ui_->chkAlowDownloadSounds->isChecked() ? 1 : 0;
    options_.allow_download_maps = ui_->chkAlowDownloadMaps->isChecked() ? 1 : 0;
    QDialog::done(result);
}

/*
 * Dialog that edits the IP ban list file at BanListPath(settings) together with the filterban
 * option. The constructor loads the file into the list widget and connects each button to a
 * member. Add, Remove, Clear and Revert change only the widget; only Ok writes the file and the
 * option. Escape and the close button go through reject() into Ok, so Cancel, which calls the base
 * reject directly, is the one way out without saving.
 */
#include "launch/ipbandialog.h"

#include "launch/banlist.h"

#include "ui_frmipban.h"

#include <QApplication>

frmIPBan::frmIPBan(const LaunchSettings& settings, LauncherOptions& options,
                   const ProgramState& state, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::frmIPBan>()), options_(options), state_(state), prompter_(prompter),
      path_(BanListPath(settings)) {
    ui_->setupUi(this);
    setWindowTitle(QStringLiteral("IP Ban List (") + path_ + QLatin1Char(')'));
    state.DebugLog(QStringLiteral("Editing IPBan list..."));
    // The box is checked for every filterban but 1, and Ok writes it back as 0 or 1, so any other
    // stored value becomes 0 once saved.
    ui_->chkIPMustMach->setChecked(options.filterban != 1);
    LoadIPBanList();

    connect(ui_->cmdAdd, &QPushButton::clicked, this, &frmIPBan::Add);
    connect(ui_->cmdRemove, &QPushButton::clicked, this, &frmIPBan::Remove);
    connect(ui_->cmdClear, &QPushButton::clicked, this, &frmIPBan::Clear);
    connect(ui_->cmdRevert, &QPushButton::clicked, this, &frmIPBan::Revert);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmIPBan::Ok);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmIPBan::Cancel);
}

frmIPBan::~frmIPBan() = default;

// Escape answers "&OK".
void frmIPBan::reject() {
    // Closing the window runs the same save as the button. When saving fails, Ok returns without
    // accept() and the dialog stays open.
    Ok();
}

QStringList frmIPBan::Entries() const {
    QStringList entries;
    for (int i = 0; i < ui_->lstIPBans->count(); ++i) {
        entries << ui_->lstIPBans->item(i)->text();
    }
    return entries;
}

void frmIPBan::LoadIPBanList() {
    QStringList entries;
    ::LoadIPBanList(path_, entries, state_);
    ui_->lstIPBans->addItems(entries);
}

void frmIPBan::Add() {
    ui_->lstIPBans->addItem(ui_->txtNewIP->text());
    ui_->txtNewIP->clear();
    ui_->txtNewIP->setFocus();
}

void frmIPBan::Remove() {
    const QList<QListWidgetItem*> selected = ui_->lstIPBans->selectedItems();
    if (!selected.isEmpty()) {
        // Only the first selected item is removed. takeItem hands over ownership, so the item is
        // deleted here.
        delete ui_->lstIPBans->takeItem(ui_->lstIPBans->row(selected.first()));
    }
}

void frmIPBan::Clear() {
    if (ui_->lstIPBans->count() == 0) {
        return;
    }
    if (prompter_.Message(Prompter::Icon::Question, QStringLiteral("Clear All IP's?"),
                          QStringLiteral("Are you sure you want to\r\nclear all IP's from list?"),
                          Prompter::Buttons::YesNo) == Prompter::Answer::Yes) {
        state_.DebugLog(QStringLiteral("\tclearing IP List..."));
        ui_->lstIPBans->clear();
    }
}

void frmIPBan::Revert() {
    if (prompter_.Message(
            Prompter::Icon::Question, QStringLiteral("Revert To Last Saved List?"),
            QStringLiteral("Are you sure you want to\r\nrevert to the last saved ban list?"),
            Prompter::Buttons::YesNo) != Prompter::Answer::Yes) {
        return;
    }
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui_->lstIPBans->clear();
    LoadIPBanList();
    QApplication::restoreOverrideCursor();
    setEnabled(true);
}

void frmIPBan::Ok() {
    const int filterban = ui_->chkIPMustMach->isChecked() ? 0 : 1;
    if (!SaveIPBanList(path_, Entries(), filterban, state_)) {
        prompter_.Message(Prompter::Icon::Critical, QStringLiteral("Unable To Save IP List"),
                          QStringLiteral("Unable to save the IP ban list ") + path_ +
                              QStringLiteral("\r\nPlease check that the directory exists and "
                                             "is write enabled"));
        return;
    }
    options_.filterban = filterban;
    accept();
    state_.DebugLog(QStringLiteral("...IP ban list set"));
}

void frmIPBan::Cancel() {
    state_.DebugLog(QStringLiteral("...IP List canceled"));
    QDialog::reject();
}

/*
 * Lays out the launch window's server settings for each game type and keeps each limit's field and
 * its upside-down scroll bar in step. snapshot copies the controls into LaunchSettings, and the
 * apply methods set them back with setChecked, so the toggled handlers wired in the constructor
 * relayout the window as a user's click would. CleanUpAfterLoad then settles the final layout. The
 * leave-field checks move a bar through MoveScroll, which raises movingScroll_ so that
 * scrollChanged leaves the checked text alone.
 */
#include "ui/serversettings.h"

#include "launch/fieldchecks.h"
#include "launch/launchsettings.h"
#include "ui/controlvalues.h"
#include "ui/upsidedownscrollbar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

ServerSettings::ServerSettings(Controls controls, Prompter& prompter,
                               std::function<void(bool)> enableFlags,
                               std::function<void(bool)> enablePassword)
    : ui_(std::move(controls)), prompter_(prompter), enableFlags_(std::move(enableFlags)),
      enablePassword_(std::move(enablePassword)) {
    for (QScrollBar* bar : {ui_.MaxPlayScroll, ui_.FragScroll, ui_.TimeScroll})
        UpsideDown::Apply(bar);
    QObject::connect(ui_.chkMPOptions, &QCheckBox::toggled, ui_.chkMPOptions,
                     [this] { chkMPOptions_Click(); });
    // Only a button being turned on acts, so the one losing its check does not relayout the
    // window.
    for (int i = 0; i < 2; ++i)
        QObject::connect(ui_.optHost[i], &QRadioButton::toggled, ui_.optHost[i],
                         [this, i](bool on) {
                             if (on)
                                 optHost_Click(i);
                         });
    QObject::connect(ui_.DedicatedServer, &QRadioButton::toggled, ui_.DedicatedServer,
                     [this](bool on) {
                         if (on)
                             DedicatedServer_Click();
                     });
    QObject::connect(ui_.ListenServer, &QRadioButton::toggled, ui_.ListenServer, [this](bool on) {
        if (on)
            ListenServer_Click();
    });
    // The flag says whether moving the bar also enables the MPSetings box and the field: true for
    // the frag and time limits, false for max players.
    const std::tuple<QScrollBar*, QLineEdit*, bool> limits[] = {
        {ui_.MaxPlayScroll, ui_.txtMaxPlayers, false},
        {ui_.FragScroll, ui_.txtFrag, true},
        {ui_.TimeScroll, ui_.txtTime, true}};
    for (const auto& [bar, field, enableFrame] : limits)
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, bar, field, enableFrame] {
            scrollChanged(bar, field, enableFrame);
        });
}

void ServerSettings::snapshot(LaunchSettings& s) const {
    s.chkMPOptions = CheckValue(ui_.chkMPOptions);
    s.ListenServer = ui_.ListenServer->isChecked();
    s.DedicatedServer = ui_.DedicatedServer->isChecked();
    s.optHost = {ui_.optHost[0]->isChecked(), ui_.optHost[1]->isChecked()};
    s.txtMaxPlayers = ui_.txtMaxPlayers->text();
    s.txtFrag = ui_.txtFrag->text();
    s.txtTime = ui_.txtTime->text();
}

void ServerSettings::applyMultiPlayer(const LaunchSettings& s) {
    SetCheckValue(ui_.chkMPOptions, s.chkMPOptions);
}

// Checking a server-type button that was not checked before fires its toggled handler, so a loaded
// DedicatedServer also selects hosting.
void ServerSettings::applyServerType(const LaunchSettings& s) {
    (s.DedicatedServer ? ui_.DedicatedServer : ui_.ListenServer)->setChecked(true);
}

void ServerSettings::applyGameAndLimits(const LaunchSettings& s) {
    // Anything but joining restores hosting; when the choice changes, setChecked runs
    // optHost_Click, which sets the caption and layout before the limit texts are written.
    ui_.optHost[s.optHost[1] ? 1 : 0]->setChecked(true);
    ui_.txtMaxPlayers->setText(s.txtMaxPlayers);
    ui_.txtFrag->setText(s.txtFrag);
    ui_.txtTime->setText(s.txtTime);
}

void ServerSettings::scrollChanged(QScrollBar* bar, QLineEdit* field, bool enableFrame) {
    // movingScroll_ is raised only inside MoveScroll, so a bar moved by a leave-field check never
    // rewrites the text that check just set.
    if (movingScroll_)
        return;
    field->setText(QString::number(bar->value()));
    // Example: the frag bar moved to 20 while hosting with multiplayer on writes "20", enables
    // MPSetings and txtFrag and focuses it; the max-players bar only writes and focuses. Outside
    // hosted multiplayer the bar is switched off after its value is copied.
    if (ui_.optHost[0]->isChecked() && ui_.chkMPOptions->isChecked()) {
        if (enableFrame) {
            ui_.MPSetings->setEnabled(true);
            field->setEnabled(true);
        }
        field->setFocus();
    } else {
        bar->setEnabled(false);
    }
}

void ServerSettings::txtMaxPlayers_LostFocus() {
    // The typed text is replaced by its checked form, then the bar follows without echoing back
    // into the field.
    FieldCheck check = CheckMaxPlayers(ui_.txtMaxPlayers->text(), prompter_);
    ui_.txtMaxPlayers->setText(check.text);
    MoveScroll(ui_.MaxPlayScroll, *check.scrollValue, movingScroll_);
}

void ServerSettings::txtFrag_LostFocus() {
    FieldCheck check = CheckFragLimit(ui_.txtFrag->text(), prompter_);
    ui_.txtFrag->setText(check.text);
    // With no scroll value from the check, only the text changes and the bar stays where it is.
    if (check.scrollValue)
        MoveScroll(ui_.FragScroll, *check.scrollValue, movingScroll_);
}

void ServerSettings::txtTime_LostFocus() {
    FieldCheck check = CheckTimeLimit(ui_.txtTime->text(), prompter_);
    ui_.txtTime->setText(check.text);
    if (check.scrollValue)
        MoveScroll(ui_.TimeScroll, *check.scrollValue, movingScroll_);
}

void ServerSettings::chkMPOptions_Click() {
    MultiPlayer(ui_.chkMPOptions->isChecked());
    ui_.tabGameType->setCurrentWidget(ui_.tabStandard);
}

void ServerSettings::optHost_Click(int index) {
    if (index == 1) {
        ui_.lblHostMessage->setText(QStringLiteral("Join A Game At"));
        Start_Game(false);
    } else {
        ui_.lblHostMessage->setText(QStringLiteral("Host A Game As"));
        Start_Game(true);
    }
}

void ServerSettings::DedicatedServer_Click() {
    // Checking optHost[0] runs optHost_Click(0) when joining was selected, so a dedicated server
    // always ends in the hosting layout.
    ui_.optHost[0]->setChecked(true);
}

void ServerSettings::ListenServer_Click() {
    ui_.optHost[1]->setEnabled(true);
}

// The server type, the three limits and the deathmatch flags: what only a hosted game uses.
void ServerSettings::EnableServerControls(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_.ServeTypeFrame, ui_.DedicatedServer, ui_.ListenServer, ui_.txtMaxPlayers,
             ui_.MaxPlayScroll, ui_.PlayLabel, ui_.txtFrag, ui_.FragScroll, ui_.FragLabel,
             ui_.txtTime, ui_.TimeScroll, ui_.TimeLabel})
        w->setEnabled(on);
    enableFlags_(on);
}

void ServerSettings::EnableMapControls(bool on) {
    for (QWidget* w : ui_.mapControls)
        w->setEnabled(on);
}

void ServerSettings::EnableHostControls(bool on) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_.MPSetings, ui_.HostFrame, ui_.lblHostMessage,
                                         ui_.cboHostName, ui_.optHost[0], ui_.optHost[1]})
        w->setEnabled(on);
}

void ServerSettings::MultiPlayer(bool on) {
    if (!on)
        ui_.tabGameType->setCurrentWidget(ui_.tabStandard);
    ui_.tabGameType->setEnabled(on);
    // Multiplayer on while joining takes the joining layout; otherwise the server, host and
    // address-book controls follow `on`, and the map row is enabled either way.
    if (on && ui_.optHost[1]->isChecked()) {
        Start_Game(false);
    } else {
        EnableServerControls(on);
        EnableHostControls(on);
        ui_.cmdAddressBook->setEnabled(on);
        EnableMapControls(true);
    }
    // The caption names what the run button will do: single player, hosting or joining.
    if (!on)
        ui_.cmdRun_Quake->setText(QStringLiteral("Run &Quake2"));
    else if (ui_.optHost[0]->isChecked())
        ui_.cmdRun_Quake->setText(QStringLiteral("Host &Game"));
    else
        ui_.cmdRun_Quake->setText(QStringLiteral("Join &Game"));
    enablePassword_(on);
}

void ServerSettings::Start_Game(bool host) {
    ui_.cmdAddressBook->setEnabled(true);
    EnableServerControls(host);
    // A joined game takes its map from the server.
    EnableMapControls(host);
    // The host box stays enabled for hosting and joining alike; only the server controls and the
    // map row depend on `host`.
    EnableHostControls(true);
    ui_.cmdRun_Quake->setText(host ? QStringLiteral("Host &Game") : QStringLiteral("Join &Game"));
}

void ServerSettings::CleanUpAfterLoad() {
    // The loaded values were applied as clicks, each relayouting on its own; this runs the layout
    // once more from the final chkMPOptions and optHost so the window matches the whole loaded
    // state.
    ui_.tabGameType->setCurrentWidget(ui_.tabStandard);
    MultiPlayer(ui_.chkMPOptions->isChecked());
    ui_.lblHostMessage->setText(ui_.optHost[0]->isChecked() ? QStringLiteral("Host A Game As")
                                                            : QStringLiteral("Join A Game At"));
}

/*
 * Keeps the Armour Back, MAD and Entities page controls. snapshot copies them into LaunchSettings,
 * and the apply methods copy them back group by group. The three Armour Back limit fields are
 * checked when the user leaves them, and each is kept in step with its scroll bar. movingScroll_
 * is shared between MoveScroll and the scroll handlers: when a field check moves a bar, the flag
 * stops that move from being written back into the field. The MAD CTF box drives the two callbacks
 * that switch and re-caption the deathmatch flag boxes.
 */
#include "ui/modpages.h"

#include "launch/fieldchecks.h"
#include "launch/launchsettings.h"
#include "ui/controlvalues.h"
#include "ui/modfilebuttons.h"
#include "ui/upsidedownscrollbar.h"

#include <QLineEdit>

ModPages::ModPages(Controls controls, Prompter& prompter, std::function<void(bool)> enableCTFFlags,
                   std::function<void()> refreshDMFlags)
    : ui_(controls), prompter_(prompter), enableCTFFlags_(std::move(enableCTFFlags)),
      refreshDMFlags_(std::move(refreshDMFlags)) {
    // The ModFileControls aggregate is filled by position, so this order must match its fields:
    // four buttons, four name fields, then the two game boxes.
    ConnectModFileButtons({ui_.cmdMAP_EditMaps, ui_.cmdMAD_EditMOTD, ui_.cmdEnt_EditMaps,
                           ui_.cmdEnt_EditMOTD, ui_.txtMAD_MapFile, ui_.txtMAD_MOTD,
                           ui_.txtEnt_MapsFile, ui_.txtEntMOTD, ui_.cboMADGame,
                           ui_.cboEntitiesGame});
    // Each limit's scroll bar paired with the field it writes.
    const std::pair<QScrollBar*, QLineEdit*> limits[] = {
        {ui_.vsArmourMaxTeamSize, ui_.txtArmourMaxTeamSize},
        {ui_.vsArmourMaxNumTeams, ui_.txtArmourMaxNumTeams},
        {ui_.vsMaxRunes, ui_.txtMaxRunes}};
    for (const auto& [bar, field] : limits) {
        UpsideDown::Apply(bar);
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, field](int value) {
            // movingScroll_ is only handed to MoveScroll; while it is true, a move of the bar made
            // by code is not echoed into the field.
            if (movingScroll_)
                return;
            field->setText(QString::number(value));
            // A drag by the user writes the bar's value as text and moves focus to the field it
            // belongs to.
            field->setFocus();
        });
    }
    // toggled, not clicked, so every change of the box's state runs the handler.
    QObject::connect(ui_.chkMADCTF, &QCheckBox::toggled, ui_.chkMADCTF,
                     [this] { chkMADCTF_Click(); });
}

// The fields are copied as they stand, without the leave-field checks.
void ModPages::snapshot(LaunchSettings& s) const {
    s.cboArmourGame = ui_.cboArmourGame->currentText();
    s.chkArmourGame = CheckValue(ui_.chkArmourGame);
    s.chkArmourCapture = CheckValue(ui_.chkArmourCapture);
    s.chkArmourArena = CheckValue(ui_.chkArmourArena);
    s.txtArmourMaxTeamSize = ui_.txtArmourMaxTeamSize->text();
    s.txtArmourMaxNumTeams = ui_.txtArmourMaxNumTeams->text();
    s.txtMaxRunes = ui_.txtMaxRunes->text();

    s.cboMADGame = ui_.cboMADGame->currentText();
    s.chkMADGame = CheckValue(ui_.chkMADGame);
    s.chkMADCTF = CheckValue(ui_.chkMADCTF);
    s.txtMAD_MOTD = ui_.txtMAD_MOTD->text();
    s.txtMAD_MapFile = ui_.txtMAD_MapFile->text();

    s.cboEntitiesGame = ui_.cboEntitiesGame->currentText();
    s.chkEntitiesGame = CheckValue(ui_.chkEntitiesGame);
    s.chkEntRandomMaps = CheckValue(ui_.chkEntRandomMaps);
    s.txtEntMOTD = ui_.txtEntMOTD->text();
    s.txtEnt_MapsFile = ui_.txtEnt_MapsFile->text();
}

void ModPages::applyArmourGame(const LaunchSettings& s) {
    // The apply methods set values as given and run no checks; CheckArmourLimits does that after a
    // load.
    ui_.cboArmourGame->setEditText(s.cboArmourGame);
    SetCheckValue(ui_.chkArmourGame, s.chkArmourGame);
}

void ModPages::applyArmourRules(const LaunchSettings& s) {
    SetCheckValue(ui_.chkArmourCapture, s.chkArmourCapture);
    SetCheckValue(ui_.chkArmourArena, s.chkArmourArena);
    ui_.txtArmourMaxTeamSize->setText(s.txtArmourMaxTeamSize);
    ui_.txtArmourMaxNumTeams->setText(s.txtArmourMaxNumTeams);
    ui_.txtMaxRunes->setText(s.txtMaxRunes);
}

void ModPages::applyMADGame(const LaunchSettings& s) {
    ui_.cboMADGame->setEditText(s.cboMADGame);
    SetCheckValue(ui_.chkMADGame, s.chkMADGame);
}

void ModPages::applyMADCTF(const LaunchSettings& s) {
    SetCheckValue(ui_.chkMADCTF, s.chkMADCTF);
}

void ModPages::applyMADFiles(const LaunchSettings& s) {
    ui_.txtMAD_MOTD->setText(s.txtMAD_MOTD);
    ui_.txtMAD_MapFile->setText(s.txtMAD_MapFile);
}

void ModPages::applyEntities(const LaunchSettings& s) {
    ui_.cboEntitiesGame->setEditText(s.cboEntitiesGame);
    SetCheckValue(ui_.chkEntitiesGame, s.chkEntitiesGame);
    SetCheckValue(ui_.chkEntRandomMaps, s.chkEntRandomMaps);
    ui_.txtEntMOTD->setText(s.txtEntMOTD);
    ui_.txtEnt_MapsFile->setText(s.txtEnt_MapsFile);
}

void ModPages::txtArmourMaxTeamSize_LostFocus() {
    // The team-size check only rewrites the text; unlike the other two limits, it moves no scroll
    // bar.
    ui_.txtArmourMaxTeamSize->setText(
        CheckArmourMaxTeamSize(ui_.txtArmourMaxTeamSize->text()).text);
}

void ModPages::txtArmourMaxNumTeams_LostFocus() {
    FieldCheck check = CheckArmourMaxNumTeams(ui_.txtArmourMaxNumTeams->text());
    ui_.txtArmourMaxNumTeams->setText(check.text);
    // scrollValue is dereferenced unchecked, so this check must always yield a value.
    MoveScroll(ui_.vsArmourMaxNumTeams, *check.scrollValue, movingScroll_);
}

void ModPages::txtMaxRunes_LostFocus() {
    // This check gets the prompter, so it may show a box before the text is rewritten.
    FieldCheck check = CheckMaxRunes(ui_.txtMaxRunes->text(), prompter_);
    ui_.txtMaxRunes->setText(check.text);
    MoveScroll(ui_.vsMaxRunes, *check.scrollValue, movingScroll_);
}

void ModPages::chkMADCTF_Click() {
    // The flag boxes are switched first, so the caption refresh sees their new state.
    EnableCTFFlags();
    refreshDMFlags_();
}

void ModPages::EnableCTFFlags() {
    enableCTFFlags_(ui_.chkMADCTF->isChecked());
}

void ModPages::CheckArmourLimits() {
    // Runs the same checks as leaving each field, in the order team count, team size, runes.
    txtArmourMaxNumTeams_LostFocus();
    txtArmourMaxTeamSize_LostFocus();
    txtMaxRunes_LostFocus();
}

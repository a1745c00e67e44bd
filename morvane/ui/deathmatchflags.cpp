/*
 * Binds the deathmatch flag check boxes and frame captions to LaunchSettings. Each box toggle,
 * extra-value edit or game-type page change takes a fresh snapshot of the whole window through the
 * injected callback. The captions are computed from that snapshot by the shared flag routines and
 * written into the frames. snapshot() and the apply functions move values between the boxes and
 * the settings in index order. Computing a caption may reset the extra value, so each refresh ends
 * by writing that value back to its field.
 */
#include "ui/deathmatchflags.h"

#include "launch/dmflags.h"
#include "launch/launchsettings.h"
#include "ui/controlvalues.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

DeathmatchFlags::DeathmatchFlags(Controls controls, Prompter& prompter,
                                 std::function<LaunchSettings()> snapshot)
    : ui_(controls), prompter_(prompter), snapshot_(std::move(snapshot)) {
    // The index is captured so the handler knows which of the sixteen boxes changed; the team rule
    // depends on it.
    for (int i = 0; i < 16; ++i)
        QObject::connect(ui_.chkDMFlag[i], &QCheckBox::toggled, ui_.chkDMFlag[i],
                         [this, i] { chkDMFlag_Click(i); });
    QObject::connect(ui_.chkExtraDMFlag, &QCheckBox::toggled, ui_.chkExtraDMFlag,
                     [this] { chkExtraDMFlag_Click(); });
    QObject::connect(ui_.txtExtraDMFlag, &QLineEdit::textChanged, ui_.txtExtraDMFlag,
                     [this] { txtExtraDMFlag_Change(); });
    const auto refresh = [this] { RefreshDMFlags(); };
    for (QCheckBox* box : ui_.chkMADDMFlags)
        QObject::connect(box, &QCheckBox::toggled, box, refresh);
    for (QCheckBox* box : ui_.chkMADCTFDMFlags)
        QObject::connect(box, &QCheckBox::toggled, box, refresh);
    for (QCheckBox* box : ui_.chkArmourBackDMFlags)
        QObject::connect(box, &QCheckBox::toggled, box, refresh);
    QObject::connect(ui_.tabGameType, &QTabWidget::currentChanged, ui_.tabGameType, refresh);
}

void DeathmatchFlags::snapshot(LaunchSettings& s) const {
    ReadCheckValues(s.chkDMFlag, ui_.chkDMFlag);
    s.chkExtraDMFlag = CheckValue(ui_.chkExtraDMFlag);
    s.txtExtraDMFlag = ui_.txtExtraDMFlag->text();
    ReadCheckValues(s.chkArmourBackDMFlags, ui_.chkArmourBackDMFlags);
    ReadCheckValues(s.chkMADDMFlags, ui_.chkMADDMFlags);
    ReadCheckValues(s.chkMADCTFDMFlags, ui_.chkMADCTFDMFlags);
}

void DeathmatchFlags::applyStandardFlags(const LaunchSettings& s) {
    WriteCheckValues(s.chkDMFlag, ui_.chkDMFlag);
    SetCheckValue(ui_.chkExtraDMFlag, s.chkExtraDMFlag);
    ui_.txtExtraDMFlag->setText(s.txtExtraDMFlag);
}

void DeathmatchFlags::applyArmourBackFlags(const LaunchSettings& s) {
    WriteCheckValues(s.chkArmourBackDMFlags, ui_.chkArmourBackDMFlags);
}

void DeathmatchFlags::applyMADFlags(const LaunchSettings& s) {
    WriteCheckValues(s.chkMADDMFlags, ui_.chkMADDMFlags);
}

void DeathmatchFlags::applyMADCTFFlags(const LaunchSettings& s) {
    WriteCheckValues(s.chkMADCTFDMFlags, ui_.chkMADCTFDMFlags);
}

void DeathmatchFlags::TakeExtraDMFlag(const LaunchSettings& settings) {
    // The field is written only when the value differs. A changed text fires textChanged, which
    // runs txtExtraDMFlag_Change once more on the new value; by then the field already matches, so
    // the chain stops.
    if (ui_.txtExtraDMFlag->text() != settings.txtExtraDMFlag)
        ui_.txtExtraDMFlag->setText(settings.txtExtraDMFlag);
}

void DeathmatchFlags::RefreshDMFlags() {
    LaunchSettings settings = snapshot_();
    const DMFlagCaptions captions = ::RefreshDMFlags(settings, prompter_);
    TakeExtraDMFlag(settings);
    ui_.fraDeathmatchFlags->setTitle(captions.deathmatch);
    ui_.fraMADDMFlags->setTitle(captions.mad);
    ui_.fraArmourBackDMFlags->setTitle(captions.armour);
}

void DeathmatchFlags::chkDMFlag_Click(int index) {
    LaunchSettings settings = snapshot_();
    // ApplyTeamBoxRule may change boxes 6 and 7 in the copied settings, and only those two are
    // written back. A box whose state really changes fires toggled and reruns this handler for its
    // own index before the refresh below.
    ApplyTeamBoxRule(settings, index);
    for (int team : {6, 7})
        ui_.chkDMFlag[team]->setChecked(settings.chkDMFlag[team] == 1);
    RefreshDMFlags();
}

void DeathmatchFlags::chkExtraDMFlag_Click() {
    // The field is editable only while its box is checked. The caption is recomputed either way,
    // from a snapshot that includes the box's state.
    ui_.txtExtraDMFlag->setEnabled(ui_.chkExtraDMFlag->isChecked());
    txtExtraDMFlag_Change();
}

void DeathmatchFlags::txtExtraDMFlag_Change() {
    LaunchSettings settings = snapshot_();
    const QString caption = ExtraDMFlagCaption(settings, prompter_);
    TakeExtraDMFlag(settings);
    // Only the deathmatch frame's caption is refreshed here; the MAD and armour captions keep
    // their last text.
    ui_.fraDeathmatchFlags->setTitle(caption);
}

void DeathmatchFlags::EnableServerFlags(bool on) {
    ui_.fraDeathmatchFlags->setEnabled(on);
    ui_.chkExtraDMFlag->setEnabled(on);
    for (QCheckBox* box : ui_.chkDMFlag)
        box->setEnabled(on);
    // The field stays disabled while its box is unchecked, even when the server flags are turned
    // on.
    ui_.txtExtraDMFlag->setEnabled(on && ui_.chkExtraDMFlag->isChecked());
}

void DeathmatchFlags::EnableMADCTFFlags(bool on) {
    for (QCheckBox* box : ui_.chkMADCTFDMFlags)
        box->setEnabled(on);
}

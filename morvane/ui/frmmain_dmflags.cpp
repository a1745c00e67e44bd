/*
 * Each deathmatch flag control, and any switch of the game-type tab, reruns a handler. Each
 * handler builds a snapshot of the window, passes it to the free caption functions, then writes
 * the frame titles and the possibly changed extra value back to the controls. A team box click
 * first applies the team-box rule to the snapshot, and only boxes 6 and 7 are copied back before
 * the full refresh.
 */
#include "ui/frmmain.h"

#include "launch/dmflags.h"

#include "ui_frmmain.h"

// The deathmatch flag boxes and their frame captions. The values are computed from a
// snapshot of the window; reading the extra value may reset it (too large for a double), and
// the reset value is put back into its field.

void frmMain::connectFlagHandlers() {
    // The captured index tells chkDMFlag_Click which of the sixteen boxes changed.
    for (int i = 0; i < 16; ++i)
        connect(chkDMFlag[i], &QCheckBox::toggled, this, [this, i] { chkDMFlag_Click(i); });
    connect(ui->chkExtraDMFlag, &QCheckBox::toggled, this, &frmMain::chkExtraDMFlag_Click);
    connect(ui->txtExtraDMFlag, &QLineEdit::textChanged, this, &frmMain::txtExtraDMFlag_Change);
    connect(ui->chkMADCTF, &QCheckBox::toggled, this, &frmMain::chkMADCTF_Click);
    for (QCheckBox* box : chkMADDMFlags)
        connect(box, &QCheckBox::toggled, this, &frmMain::RefreshDMFlags);
    for (QCheckBox* box : chkMADCTFDMFlags)
        connect(box, &QCheckBox::toggled, this, &frmMain::RefreshDMFlags);
    for (QCheckBox* box : chkArmourBackDMFlags)
        connect(box, &QCheckBox::toggled, this, &frmMain::RefreshDMFlags);
    connect(ui->tabGameType, &QTabWidget::currentChanged, this, &frmMain::RefreshDMFlags);
}

void frmMain::TakeExtraDMFlag(const LaunchSettings& settings) {
    // Comparing first avoids setting the field to its own text; a real change emits textChanged,
    // which runs txtExtraDMFlag_Change once more.
    if (ui->txtExtraDMFlag->text() != settings.txtExtraDMFlag)
        ui->txtExtraDMFlag->setText(settings.txtExtraDMFlag);
}

void frmMain::RefreshDMFlags() {
    LaunchSettings settings = snapshot();
    // The global function is called, not this member, and it may alter the snapshot, so the
    // snapshot is not const and is read back below.
    const DMFlagCaptions captions = ::RefreshDMFlags(settings, prompter_);
    TakeExtraDMFlag(settings);
    ui->fraDeathmatchFlags->setTitle(captions.deathmatch);
    ui->fraMADDMFlags->setTitle(captions.mad);
    ui->fraArmourBackDMFlags->setTitle(captions.armour);
}

void frmMain::chkDMFlag_Click(int index) {
    LaunchSettings settings = snapshot();
    ApplyTeamBoxRule(settings, index);
    // Setting a box that changes state emits toggled, which runs chkDMFlag_Click again for that
    // team box.
    for (int team : {6, 7})
        chkDMFlag[team]->setChecked(settings.chkDMFlag[team] == 1);
    RefreshDMFlags();
}

void frmMain::chkExtraDMFlag_Click() {
    // The caption is recomputed whether the field was just enabled or disabled.
    ui->txtExtraDMFlag->setEnabled(ui->chkExtraDMFlag->isChecked());
    txtExtraDMFlag_Change();
}

void frmMain::txtExtraDMFlag_Change() {
    LaunchSettings settings = snapshot();
    const QString caption = ExtraDMFlagCaption(settings, prompter_);
    TakeExtraDMFlag(settings);
    ui->fraDeathmatchFlags->setTitle(caption);
}

void frmMain::chkMADCTF_Click() {
    const bool ctf = ui->chkMADCTF->isChecked();
    // The CTF sub-flags can be used only while the MAD CTF box is checked.
    for (QCheckBox* box : chkMADCTFDMFlags)
        box->setEnabled(ctf);
    RefreshDMFlags();
}

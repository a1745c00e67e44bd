#include "ui/frmmain.h"

#include "ui/comboitems.h"

#include "ui_frmmain.h"

namespace {

// Check box values are 0 (unchecked), 1 (checked) and 2 (greyed).
int Value(const QCheckBox* box) {
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

void SetValue(QCheckBox* box, int value) {
    box->setCheckState(value == 1   ? Qt::Checked
                       : value == 2 ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
}

void SetItems(QComboBox* combo, const QStringList& items, const QString& text) {
    if (ComboItems(combo) != items) {
        combo->clear();
        combo->addItems(items);
    }
    combo->setEditText(text);
}

template <typename Array, typename Boxes> void ReadBoxes(Array& values, const Boxes& boxes) {
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = Value(boxes[i]);
}

template <typename Array, typename Boxes> void WriteBoxes(const Array& values, const Boxes& boxes) {
    for (std::size_t i = 0; i < values.size(); ++i)
        SetValue(boxes[i], values[i]);
}

} // namespace

LaunchSettings frmMain::snapshot() const {
    LaunchSettings s;
    s.cboMapName = ui->cboMapName->currentText();
    s.cboPatchName = ui->cboPatchName->currentText();
    s.cboAddidCommand = ui->cboAddidCommand->currentText();
    s.cboAddidCommandList = ComboItems(ui->cboAddidCommand);
    s.chkMPOptions = Value(ui->chkMPOptions);
    s.chkCloseOnRun = Value(ui->chkCloseOnRun);
    s.ListenServer = ui->ListenServer->isChecked();
    s.DedicatedServer = ui->DedicatedServer->isChecked();
    s.chkPassword = Value(ui->chkPassword);
    s.txtPassword = ui->txtPassword->text();
    s.cboHostName = ui->cboHostName->currentText();
    s.cboHostNameList = ComboItems(ui->cboHostName);
    s.optHost = {optHost[0]->isChecked(), optHost[1]->isChecked()};
    s.txtMaxPlayers = ui->txtMaxPlayers->text();
    s.txtFrag = ui->txtFrag->text();
    s.txtTime = ui->txtTime->text();
    ReadBoxes(s.chkDMFlag, chkDMFlag);
    s.chkExtraDMFlag = Value(ui->chkExtraDMFlag);
    s.txtExtraDMFlag = ui->txtExtraDMFlag->text();
    s.OldcboHostName = OldcboHostName_;

    s.cboArmourGame = ui->cboArmourGame->currentText();
    s.chkArmourGame = Value(ui->chkArmourGame);
    ReadBoxes(s.chkArmourBackDMFlags, chkArmourBackDMFlags);
    s.chkArmourCapture = Value(ui->chkArmourCapture);
    s.chkArmourArena = Value(ui->chkArmourArena);
    s.txtArmourMaxTeamSize = ui->txtArmourMaxTeamSize->text();
    s.txtArmourMaxNumTeams = ui->txtArmourMaxNumTeams->text();
    s.txtMaxRunes = ui->txtMaxRunes->text();

    s.cboMADGame = ui->cboMADGame->currentText();
    s.chkMADGame = Value(ui->chkMADGame);
    ReadBoxes(s.chkMADDMFlags, chkMADDMFlags);
    s.chkMADCTF = Value(ui->chkMADCTF);
    ReadBoxes(s.chkMADCTFDMFlags, chkMADCTFDMFlags);
    s.txtMAD_MOTD = ui->txtMAD_MOTD->text();
    s.txtMAD_MapFile = ui->txtMAD_MapFile->text();

    s.cboEntitiesGame = ui->cboEntitiesGame->currentText();
    s.chkEntitiesGame = Value(ui->chkEntitiesGame);
    s.chkEntRandomMaps = Value(ui->chkEntRandomMaps);
    s.txtEntMOTD = ui->txtEntMOTD->text();
    s.txtEnt_MapsFile = ui->txtEnt_MapsFile->text();
    return s;
}

void frmMain::apply(const LaunchSettings& s) {
    ui->cboMapName->setEditText(s.cboMapName);
    ui->cboPatchName->setEditText(s.cboPatchName);
    SetItems(ui->cboAddidCommand, s.cboAddidCommandList, s.cboAddidCommand);
    SetValue(ui->chkMPOptions, s.chkMPOptions);
    SetValue(ui->chkCloseOnRun, s.chkCloseOnRun);
    (s.DedicatedServer ? ui->DedicatedServer : ui->ListenServer)->setChecked(true);
    SetValue(ui->chkPassword, s.chkPassword);
    ui->txtPassword->setText(s.txtPassword);
    SetItems(ui->cboHostName, s.cboHostNameList, s.cboHostName);
    optHost[s.optHost[1] ? 1 : 0]->setChecked(true);
    ui->txtMaxPlayers->setText(s.txtMaxPlayers);
    ui->txtFrag->setText(s.txtFrag);
    ui->txtTime->setText(s.txtTime);
    WriteBoxes(s.chkDMFlag, chkDMFlag);
    SetValue(ui->chkExtraDMFlag, s.chkExtraDMFlag);
    ui->txtExtraDMFlag->setText(s.txtExtraDMFlag);
    OldcboHostName_ = s.OldcboHostName;
    cboHostName_Change();

    ui->cboArmourGame->setEditText(s.cboArmourGame);
    SetValue(ui->chkArmourGame, s.chkArmourGame);
    WriteBoxes(s.chkArmourBackDMFlags, chkArmourBackDMFlags);
    SetValue(ui->chkArmourCapture, s.chkArmourCapture);
    SetValue(ui->chkArmourArena, s.chkArmourArena);
    ui->txtArmourMaxTeamSize->setText(s.txtArmourMaxTeamSize);
    ui->txtArmourMaxNumTeams->setText(s.txtArmourMaxNumTeams);
    ui->txtMaxRunes->setText(s.txtMaxRunes);

    ui->cboMADGame->setEditText(s.cboMADGame);
    SetValue(ui->chkMADGame, s.chkMADGame);
    WriteBoxes(s.chkMADDMFlags, chkMADDMFlags);
    SetValue(ui->chkMADCTF, s.chkMADCTF);
    WriteBoxes(s.chkMADCTFDMFlags, chkMADCTFDMFlags);
    ui->txtMAD_MOTD->setText(s.txtMAD_MOTD);
    ui->txtMAD_MapFile->setText(s.txtMAD_MapFile);

    ui->cboEntitiesGame->setEditText(s.cboEntitiesGame);
    SetValue(ui->chkEntitiesGame, s.chkEntitiesGame);
    SetValue(ui->chkEntRandomMaps, s.chkEntRandomMaps);
    ui->txtEntMOTD->setText(s.txtEntMOTD);
    ui->txtEnt_MapsFile->setText(s.txtEnt_MapsFile);
}

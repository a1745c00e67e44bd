/*
 * Keeps the game-directory combo box and the mod-option boxes in step: the discovered directories
 * fill cboPatchName's list, and DoPatchComboBox copies that list into every box of modBoxes_ while
 * each box keeps its own text. The leave-field check and the settings snapshot touch only
 * cboPatchName's text.
 */
#include "ui/gamedirboxes.h"

#include "launch/launchsettings.h"
#include "persist/gamedirs.h"
#include "ui/comboitems.h"

#include <QComboBox>
#include <QTimer>

GameDirBoxes::GameDirBoxes(QComboBox* cboPatchName, QList<QComboBox*> modBoxes,
                           const ProgramState& state)
    : cboPatchName_(cboPatchName), modBoxes_(std::move(modBoxes)), state_(state) {}

void GameDirBoxes::FindPatch() {
    const QString text = cboPatchName_->currentText();
    // The list is not cleared here, so calling FindPatch again appends the directories once more;
    // mnuRMB_Refresh_Patch_Click clears first.
    cboPatchName_->addItems(::FindPatch(state_));
    cboPatchName_->setEditText(text);
    DoPatchComboBox();
}

void GameDirBoxes::DoPatchComboBox() {
    const QStringList items = ComboItems(cboPatchName_);
    for (QComboBox* box : modBoxes_) {
        const QString text = box->currentText();
        // Clearing and refilling would replace the box's text, so the text is saved before and
        // restored after.
        box->clear();
        box->addItems(items);
        box->setEditText(text);
    }
}

void GameDirBoxes::mnuRMB_Refresh_Patch_Click() {
    const QString text = cboPatchName_->currentText();
    cboPatchName_->clear();
    FindPatch();
    cboPatchName_->setEditText(text);
}

bool GameDirBoxes::cboPatchName_LostFocus(Prompter& prompter) {
    QString text = cboPatchName_->currentText();
    const bool exists = CheckGameDir(text, prompter);
    // The box is written only when the checked text differs from what it shows.
    if (cboPatchName_->currentText() != text)
        cboPatchName_->setEditText(text);
    // The focus goes back once the focus change that left the box is over.
    if (!exists)
        QTimer::singleShot(0, cboPatchName_, [box = cboPatchName_] { box->setFocus(); });
    return exists;
}

void GameDirBoxes::snapshot(LaunchSettings& settings) const {
    settings.cboPatchName = cboPatchName_->currentText();
}

void GameDirBoxes::apply(const LaunchSettings& settings) {
    cboPatchName_->setEditText(settings.cboPatchName);
}

#pragma once

#include <QList>

struct LaunchSettings;
class ProgramState;
class Prompter;
class QComboBox;

// The game-directory box of the launch window and the three mod-option boxes whose lists
// always equal its list.
class GameDirBoxes {
  public:
    // `modBoxes` are cboArmourGame, cboMADGame and cboEntitiesGame, in that order.
    GameDirBoxes(QComboBox* cboPatchName, QList<QComboBox*> modBoxes, const ProgramState& state);

    // Adds the discovered game directories to the list of cboPatchName (which it does not
    // clear), then DoPatchComboBox.
    void FindPatch();
    // Copies the list of cboPatchName into each mod-option box; their texts stay.
    void DoPatchComboBox();
    // "Refresh/Display" > "Mods List": the lists are rebuilt, the game-directory text stays.
    void mnuRMB_Refresh_Patch_Click();
    // cboPatchName lost the focus: its text loses its blanks; a directory that does not
    // exist is reported and the focus goes back to the box. True when it exists (the
    // window then rebuilds the map list if CheckForMaps is on).
    bool cboPatchName_LostFocus(Prompter& prompter);

    // The game-directory text in and out of the window's settings (the mod-option boxes'
    // texts belong to their pages).
    void snapshot(LaunchSettings& settings) const;
    void apply(const LaunchSettings& settings);

  private:
    QComboBox* cboPatchName_;
    QList<QComboBox*> modBoxes_;
    const ProgramState& state_;
};

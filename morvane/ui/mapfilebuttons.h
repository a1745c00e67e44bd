#pragma once

#include <QString>

#include <functional>

struct LauncherOptions;
class MapChooser;
class MapComboBox;
class ProgramState;
class Prompter;
class QPushButton;
class QWidget;

// The "&Rename" and "&Delete" buttons of the map frame (F2 renames too): they rename or delete
// the map, demo or cinematic that the map text names, then update the map list and the text.
class MapFileButtons {
  public:
    struct Controls {
        QWidget* window;
        QPushButton* cmdRenameMap;
        QPushButton* cmdDeleteMap;
        MapComboBox* cboMapName;
    };

    // `patchName` gives the current game directory (PatchName).
    MapFileButtons(Controls controls, MapChooser& maps, const LauncherOptions& options,
                   const ProgramState& state, Prompter& prompter,
                   std::function<QString()> patchName);

    void cmdRenameMap_Click();
    void cmddeletemap_Click();

  private:
    void RenameMap();
    void DeleteMap(const QString& mapText);

    Controls controls_;
    MapChooser& maps_;
    const LauncherOptions& options_;
    const ProgramState& state_;
    Prompter& prompter_;
    std::function<QString()> patchName_;
};

#pragma once

#include <QString>

#include <functional>
#include <optional>

struct LaunchSettings;
struct LauncherOptions;
class MapComboBox;
class ProgramState;
class QGroupBox;

// The map part of the launch window: fills the map box, keeps the frame caption and the
// tool tip in step with the map text, and serves the refresh and random-map commands.
// The window owns the controls and calls these from its handlers.
class MapChooser {
  public:
    // `patchName` gives the current game directory (PatchName).
    MapChooser(MapComboBox* cboMapName, QGroupBox* fraMapName, const ProgramState& state,
               const LauncherOptions& options, std::function<QString()> patchName);

    // Rebuilds the whole list (game directory and baseq2, their packs when AddIDMaps is on)
    // while the box is busy; the map text survives.
    void UpdateAllMaps();
    // Adds the maps of one game directory (which loses its blanks). No value when the command
    // line holds "/go:now" or "/nomap"; otherwise false when a directory other than baseq2
    // left the box empty, true otherwise.
    std::optional<bool> AddMaps(QString& dirToUse);
    // Sorts the list when the store asks for it ("Sort Maps" = 1).
    void SortMaps();

    // "Refresh/Display" > "Maps in 'baseq2'".
    void mnuRMB_RefreshMaps_Click();
    // "Refresh/Display" > "Maps In 'Patch Name'": the game directory, else baseq2.
    void mnuRMB_RefreshPatchMaps_Click();
    // "Choose Random Map".
    void mnuMapPopup_RandomMap_Click();

    // The map text changed (typed or set by the program): frame caption and tool tip.
    void cboMapName_Change();
    void SetMapToolTip();
    // Between these two, as while the window starts, a changed map text sets the frame caption
    // at once but leaves its tool tip, which looks the map up on disk, to the next
    // UpdateAllMaps, or to ReleaseToolTip when none came.
    void HoldToolTip();
    void ReleaseToolTip();
    // The map box lost the focus: its text loses leading and trailing blanks.
    void cboMapName_LostFocus();

    // The map text in and out of the window's settings.
    void snapshot(LaunchSettings& settings) const;
    void apply(const LaunchSettings& settings);

  private:
    MapComboBox* cboMapName_;
    QGroupBox* fraMapName_;
    const ProgramState& state_;
    const LauncherOptions& options_;
    std::function<QString()> patchName_;
    bool toolTipHeld_ = false;
    bool toolTipPending_ = false;
};

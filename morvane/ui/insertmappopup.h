#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class MapChooser;
class MapComboBox;
class ProgramState;
class QGroupBox;
class QMenu;
class QPushButton;
class QWidget;

// The ">" button of the map frame and its popup menu mnuMapPopup: the demos and cinematics of
// the game directory and of baseq2 (choosing one puts its file name into the map box), the
// map-list refresh and the random map. The menu is built anew on every click.
class InsertMapPopup {
  public:
    // `patchName` gives the current game directory (PatchName).
    InsertMapPopup(QPushButton* cmdInsertMap, MapComboBox* cboMapName, MapChooser& maps,
                   const ProgramState& state, std::function<QString()> patchName);

    // The popup as it opens now; its demo and cinematic items carry the file names as data.
    std::unique_ptr<QMenu> BuildMapPopup();
    // Where the popup opens: at the button's right edge, level with its top.
    QPoint PopupPosition() const;
    void cmdInsertMap_Click();

  private:
    QPushButton* cmdInsertMap_;
    MapComboBox* cboMapName_;
    MapChooser& maps_;
    const ProgramState& state_;
    std::function<QString()> patchName_;
};

/*
 * Drives the map box and its frame. The list is filled through AllMaps or AddMapsOf into
 * MapComboBox, and each text change reaches cboMapName_Change, which sets the frame caption and,
 * unless held, the tool tip. toolTipHeld_ and toolTipPending_ defer the tool tip's disk lookup: a
 * change while held only marks the tool tip pending, and UpdateAllMaps or ReleaseToolTip later
 * settles it. A WindowBusy guard is held for the length of the list rebuilds.
 */
#include "ui/mapchooser.h"

#include "content/mapfiles.h"
#include "content/maplist.h"
#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"
#include "ui/mapcombobox.h"
#include "ui/windowbusy.h"

#include <QGroupBox>
#include <QSignalBlocker>

#include <utility>

MapChooser::MapChooser(MapComboBox* cboMapName, QGroupBox* fraMapName, const ProgramState& state,
                       const LauncherOptions& options, std::function<QString()> patchName)
    : cboMapName_(cboMapName), fraMapName_(fraMapName), state_(state), options_(options),
      patchName_(std::move(patchName)) {
    QObject::connect(cboMapName_, &MapComboBox::mapTextChanged, cboMapName_,
                     [this] { cboMapName_Change(); });
}

void MapChooser::UpdateAllMaps() {
    // The box is marked busy until this function returns, across the whole rebuild.
    const WindowBusy busy(cboMapName_);
    const QString text = cboMapName_->currentText();
    const QString patchName = patchName_();
    // The listing notes where the map's file lies, so the tool tip needs no second look.
    MapFileSeen seen{text + QStringLiteral(".bsp"), QString(), std::nullopt, std::nullopt};
    {
        // Emptying the text and putting it back would look the map up on disk twice for the
        // caption and tool tip; they follow the text the box ends with, for the game
        // directory of now (an empty text, never changed, leaves them as they are).
        const QSignalBlocker quiet(cboMapName_);
        // With signals blocked, clearing the list and restoring the text emit no mapTextChanged,
        // so cboMapName_Change does not run in between.
        cboMapName_->clearMaps();
        cboMapName_->setMaps(
            AllMaps(state_, patchName, options_.AddIDMaps, text.isEmpty() ? nullptr : &seen));
        SortMaps();
        cboMapName_->setEditText(text);
    }
    if (!text.isEmpty()) {
        // The text is read back after setEditText, and the caption and tool tip follow what the
        // box actually shows.
        const QString shown = cboMapName_->currentText();
        fraMapName_->setTitle(MapFrameCaption(shown));
        cboMapName_->setToolTip(MapToolTip(patchName_(), shown, seen));
        // The tool tip is now current, so a later ReleaseToolTip does not look the map up again.
        toolTipPending_ = false;
    }
}

std::optional<bool> MapChooser::AddMaps(QString& dirToUse) {
    if (!AddMapsAllowed(state_))
        return std::nullopt;
    const WindowBusy busy(cboMapName_);
    QStringList maps;
    AddMapsOf(dirToUse, state_, options_.AddIDMaps, maps);
    cboMapName_->addMaps(maps);
    // The result depends on the directory, which AddMapsOf may have changed, and on the box's
    // count after the maps were added.
    return AddMapsResult(dirToUse, cboMapName_->count());
}

void MapChooser::SortMaps() {
    if (SortMapsRequested())
        cboMapName_->sortMaps();
}

void MapChooser::mnuRMB_RefreshMaps_Click() {
    cboMapName_->clearMaps();
    // A variable is needed because AddMaps takes the directory by non-const reference.
    QString dir = QStringLiteral("baseq2");
    AddMaps(dir);
    SortMaps();
}

void MapChooser::mnuRMB_RefreshPatchMaps_Click() {
    cboMapName_->clearMaps();
    QString dir = patchName_();
    // The fallback to baseq2 runs when the result is false and also when it has no value; in the
    // no-value case the second call goes through the same AddMapsAllowed check.
    if (AddMaps(dir) != true) {
        QString base = QStringLiteral("baseq2");
        AddMaps(base);
    }
    SortMaps();
}

void MapChooser::mnuMapPopup_RandomMap_Click() {
    // The random pick is drawn from the box's current list only.
    cboMapName_->setEditText(RandomMap(cboMapName_->maps()));
}

void MapChooser::cboMapName_Change() {
    fraMapName_->setTitle(MapFrameCaption(cboMapName_->currentText()));
    SetMapToolTip();
}

void MapChooser::SetMapToolTip() {
    // While the tool tip is held, a change only marks it pending, and no disk lookup happens.
    if (toolTipHeld_) {
        toolTipPending_ = true;
        return;
    }
    cboMapName_->setToolTip(MapToolTip(patchName_(), cboMapName_->currentText()));
}

void MapChooser::HoldToolTip() {
    toolTipHeld_ = true;
}

void MapChooser::ReleaseToolTip() {
    toolTipHeld_ = false;
    // std::exchange reads and clears the pending flag in one step, so any number of changes during
    // the hold cost one lookup.
    if (std::exchange(toolTipPending_, false))
        SetMapToolTip();
}

void MapChooser::cboMapName_LostFocus() {
    const QString text = cboMapName_->currentText();
    const QString trimmed = text.trimmed();
    // The text is set only when trimming changed it, so an unchanged text signals no map change.
    if (trimmed != text)
        cboMapName_->setEditText(trimmed);
}

void MapChooser::snapshot(LaunchSettings& settings) const {
    settings.cboMapName = cboMapName_->currentText();
}

void MapChooser::apply(const LaunchSettings& settings) {
    cboMapName_->setEditText(settings.cboMapName);
}

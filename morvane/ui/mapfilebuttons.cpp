/*
 * Handles the rename and delete buttons for whatever the map box's text names. Each click sorts
 * the text with KindOfMapText. A map goes through RenameMap or DeleteMap, which also rebuild or
 * trim the map list. Any other kind goes through the general RenameFile or DeleteFile, in the
 * folder that NamedFileDir gives for the current game directory and the kind's subDir. patchName_
 * is called anew on each click, so the game directory in use at that moment decides the folder.
 * Each outcome goes to ProgramState's debug log, and the box text is then set to the new name or
 * emptied.
 */
#include "ui/mapfilebuttons.h"

#include "content/mapfileops.h"
#include "launch/launcheroptions.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "ui/mapchooser.h"
#include "ui/mapcombobox.h"
#include "ui/windowbusy.h"

#include <QPushButton>

MapFileButtons::MapFileButtons(Controls controls, MapChooser& maps, const LauncherOptions& options,
                               const ProgramState& state, Prompter& prompter,
                               std::function<QString()> patchName)
    : controls_(controls), maps_(maps), options_(options), state_(state), prompter_(prompter),
      patchName_(std::move(patchName)) {
    // The window is the connection's context, so the connections end with it; the lambdas capture
    // this, so this object must live at least as long as the window.
    QObject::connect(controls_.cmdRenameMap, &QPushButton::clicked, controls_.window,
                     [this] { cmdRenameMap_Click(); });
    QObject::connect(controls_.cmdDeleteMap, &QPushButton::clicked, controls_.window,
                     [this] { cmddeletemap_Click(); });
}

void MapFileButtons::cmdRenameMap_Click() {
    const QString text = controls_.cboMapName->currentText();
    state_.DebugLog(QStringLiteral("renaming file ") + text + QStringLiteral("..."));
    const MapTextKind kind = KindOfMapText(text);
    if (kind.isMap) {
        RenameMap();
        return;
    }
    const QString dir = NamedFileDir(patchName_(), text, kind.subDir);
    // An empty result means the user canceled or nothing was renamed; the box text is then left
    // untouched.
    const QString renamed = RenameFile(text, dir, prompter_, kind.typeWord, kind.extension, 4);
    if (renamed.isEmpty()) {
        state_.DebugLog(QStringLiteral("\trename canceled"));
        return;
    }
    state_.DebugLog(QLatin1Char('\t') + text + QStringLiteral(" is now ") + renamed);
    // Only the edit text changes here; the map list is not rebuilt for a file that is not a map.
    controls_.cboMapName->setEditText(renamed);
}

void MapFileButtons::RenameMap() {
    const QString text = controls_.cboMapName->currentText().trimmed();
    // The trimmed text is written back, so the box shows exactly the name handed to the rename.
    controls_.cboMapName->setEditText(text);
    if (text.isEmpty()) {
        prompter_.Message(Prompter::Icon::Information, QStringLiteral("No Map!"),
                          QStringLiteral("No map selected"));
        return;
    }
    // The leading :: picks the free RenameMap from the map file operations; unqualified, the name
    // would find this member and recurse. nullopt means nothing was renamed, and the list and text
    // stay as they are.
    const std::optional<QString> renamed = ::RenameMap(text, patchName_(), prompter_);
    if (!renamed)
        return;
    {
        // The busy pointer covers only the emptying and full rebuild of the list, so it is gone
        // before the text is set.
        const WindowBusy busy(controls_.window);
        controls_.cboMapName->clearMaps();
        maps_.UpdateAllMaps();
    }
    controls_.cboMapName->setEditText(*renamed);
}

void MapFileButtons::cmddeletemap_Click() {
    const QString text = controls_.cboMapName->currentText();
    state_.DebugLog(QStringLiteral("Deleting file ") + text + QStringLiteral("..."));
    const MapTextKind kind = KindOfMapText(text);
    if (kind.isMap) {
        DeleteMap(text);
        return;
    }
    const QString dir = NamedFileDir(patchName_(), text, kind.subDir);
    // The qualified call reaches the free DeleteFile; false counts as canceled.
    if (!::DeleteFile(text, dir, kind.typeWord, prompter_)) {
        state_.DebugLog(QStringLiteral("\tdelete canceled"));
        return;
    }
    state_.DebugLog(QLatin1Char('\t') + text + QStringLiteral(" deleted"));
    // The text is emptied because it names a file that no longer exists.
    controls_.cboMapName->setEditText(QString());
}

void MapFileButtons::DeleteMap(const QString& mapText) {
    // options_.DelAllMapFiles is passed through to the free DeleteMap. On false, neither the list
    // nor the text changes.
    if (!::DeleteMap(mapText, patchName_(), options_.DelAllMapFiles, prompter_))
        return;
    // A copy of the list is edited and written back only when an entry was really removed.
    QStringList maps = controls_.cboMapName->maps();
    // A map that the list does not hold (added after the list was built) leaves the list as
    // it is; the text no longer names a file.
    const std::optional<QString> next = RemoveDeletedMap(maps, mapText);
    if (next)
        controls_.cboMapName->setMaps(maps);
    controls_.cboMapName->setEditText(next.value_or(QString()));
}

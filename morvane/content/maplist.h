#pragma once

#include "content/mapfiles.h"
#include "platform/winpath.h"

#include <QString>
#include <QStringList>

class ProgramState;

// Building the map list of the launch window: loose maps in the "maps" directories of the
// current game directory and of baseq2, and the maps inside their pack files. These
// functions only collect names; the map box sorts what it is given. Paths are Windows-style
// and relative to the Quake 2 directory.

// Appends the maps of one game directory's "maps\*.bsp" listing, in listing order: each
// file name up to the first ".bsp" (any case); a name starting with ".bsp" is skipped. A file
// name that is not valid text in the local encoding names no file the engine could be given:
// it is left out, and with `undecodable` its path is appended there, bytes escaped.
// With `probe`, the same listing tells whether the directory holds an ordinary file matching
// probe->names (see platform::ListDirectory).
void ListMaps(const QString& dir, QStringList& maps, QStringList* undecodable = nullptr,
              platform::ListingProbe* probe = nullptr);

// The maps UpdateAllMaps puts into the map box, unsorted: logs "Listing maps...", then the
// loose maps of `patchName`, its packs when `addIdMaps`, and the same for baseq2 unless
// `patchName` is baseq2 (any case). Duplicates stay. Names left out for not being valid text
// in the local encoding (loose files and pack entries) are logged one line each:
// a tab + "#map name not valid in the local encoding, left out: " + where it was found.
// With `seen`, the listings also note which of the two "maps" directories hold the map file
// seen->fileName (MapFileSeen).
QStringList AllMaps(const ProgramState& state, const QString& patchName, bool addIdMaps,
                    MapFileSeen* seen = nullptr);

// Whether AddMaps does anything: not when the command line holds "/go:now" or "/nomap".
bool AddMapsAllowed(const ProgramState& state);

// AddMaps' listing: `dirToUse` loses its leading and trailing blanks (the caller's text
// changes too), then its loose maps are appended, and its packs' maps when `addIdMaps` is on
// and the whole command line is not "/nopak". Names left out are logged as by AllMaps.
void AddMapsOf(QString& dirToUse, const ProgramState& state, bool addIdMaps, QStringList& maps);

// AddMaps' result once the map box holds `mapCount` entries: false for a directory other
// than baseq2 that left the box empty, true otherwise.
bool AddMapsResult(const QString& dirToUse, qsizetype mapCount);

// Whether SortMaps sorts the list: the store value "Sort Maps" (section "Settings"), read as
// a number, is 1. The launcher never writes this value.
bool SortMapsRequested();

// A map chosen at random from the list; empty text for an empty list.
QString RandomMap(const QStringList& maps);

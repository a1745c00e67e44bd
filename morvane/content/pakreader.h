#pragma once

#include <QStringList>

class QIODevice;

// The byte-level reader of Quake pack (.pak) files. A pack starts with a 12-byte header
// (identification, directory offset, directory length; little-endian signed 32-bit numbers)
// and keeps a directory of 64-byte entries (56 bytes of NUL-padded name, position, length).
// Only the header and the directory are read, never the packed data.

// Appends the text of every map entry of the pack in `file` (open for reading) to `list`.
// An entry is a map when its lower-cased 56-byte name matches "maps*.bsp*"; its text is the
// name from the sixth character on, ending before the first NUL, without leading blanks
// (without trailing blanks too when the name holds no NUL), in the entry's own case.
//
// A map entry whose name (up to its first NUL) is not valid text in the local encoding is
// left out; with `undecodable` its name is appended there, bytes escaped (EscapedBytes).
//
// The identification is not checked: any file is read as a pack. A directory that starts
// outside the file (negative offset or past the end) is not read at all and the result is
// false. A directory that starts inside the file but runs past its end gives the entries that
// lie wholly inside the file, and the result is false. So the reader never reads past the end
// of the file, whatever the header claims; it reads the directory in blocks into a fixed
// buffer and allocates nothing but the texts it lists. A directory length below 64 means no
// entries and gives true. A header that cannot be read, or a read that comes back short, gives
// false; texts appended before stay in the list.
bool ReadPakMaps(QIODevice& file, QStringList& list, QStringList* undecodable = nullptr);

// Turns map-entry texts ("base1.bsp") into map names ("base1") by dropping their last four
// characters, appending them to `maps` in order. A text shorter than four characters (an
// entry such as "maps.bsp", or one cut short by a NUL) names no map and is skipped.
void AppendPakMapNames(QStringList texts, QStringList& maps);

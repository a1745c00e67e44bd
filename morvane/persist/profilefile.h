#pragma once

#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"

#include <QByteArray>

#include <optional>

// Profile files (.mvn, .mvnse): a whole launch set-up with most program options, as 16
// records of comma-separated fields, one record a CR LF line, 8-bit text in the system code
// page. Records 1 to 6 are always there; records 7, 8 to 11, 12 to 14 and 15 to 16 are four
// groups that older files lack.
//
// A text field is written between double quotes without any escape. The reader ends a text
// only at a double quote that blanks and then a comma, a line end or the end of the file
// follow, so a text holding double quotes elsewhere (exec "custom.cfg", +set hostname "My
// Server") reads back whole; a text holding a double quote followed by a comma, or a line
// break, cannot be stored at all and is refused by the writer. A text that would span a line
// end fails the read: no line break reaches a control.
//
// A file that is not valid text in the local encoding (UTF-8 on POSIX) was written on Windows
// and is read as Windows-1252.

enum class ProfileEncoding {
    Local,       // the system's 8-bit encoding
    Windows1252, // a file from Windows: written back so where every text fits
};

// The deathmatch flags travel as their value (DMFlags, the extra value included) in record 2.
struct ProfileData {
    LaunchSettings settings;
    LauncherOptions options;
    double dmflags = 0;
    ProfileEncoding encoding = ProfileEncoding::Local;
};

// The encoding a profile's bytes are read in.
ProfileEncoding ProfileEncodingOf(const QByteArray& bytes);

// A text that a profile cannot hold: its field as the user knows it ("Hostname") and what it
// holds ("a line break").
struct UnstorableText {
    QString field;
    QString what;
};

// The file's bytes in `data.encoding`; nothing when a text of the settings cannot be stored,
// which is then named in `refused`.
std::optional<QByteArray> WriteProfile(const ProfileData& data, UnstorableText* refused = nullptr);

// Reads a profile into `data`, record by record, and sets `data.encoding` to the file's. The
// flag boxes are set from the value of record 2 less the extra value (SetDMFlags), so that
// saving and loading gives every box back; MAD flags 3 and 4, the MAD CTF settings, the
// histories and the custom commands are not part of a profile and stay as they are. False when
// the file is cut inside a record or group or a field has the wrong form or a value a control
// rejects; the values read before that field are kept.
bool ReadProfile(const QByteArray& bytes, ProfileData& data);

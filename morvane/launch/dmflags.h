#pragma once

#include "launch/launchsettings.h"
#include "launch/prompter.h"

#include <QString>

// The dmflags value Quake 2 reads its deathmatch rules from, computed from the flag boxes
// whenever it is needed. Values are doubles: whole bits always sum to a whole number, an
// extra value with a fraction keeps it.
//
// Functions that read the extra value take the settings mutably: when that value is too
// large for a double they show "Value To Big", set txtExtraDMFlag to "0" and leave it out.

// The 16 standard boxes plus, while chkExtraDMFlag is checked, the extra value.
double DMFlags(LaunchSettings& settings, Prompter& prompter);

// The extra value: the number at the start of txtExtraDMFlag while chkExtraDMFlag is checked,
// else 0. Not finite when the number is too large for a double.
double ExtraDMFlag(const LaunchSettings& settings);

// The MAD CTF boxes alone; 0 while "Enable CTF" is unchecked.
double MADCTFDMFlags(const LaunchSettings& settings);
double MADDMFlags(LaunchSettings& settings, Prompter& prompter);
double ArmourDMFlags(LaunchSettings& settings, Prompter& prompter);
double EntitiesDMFlags(LaunchSettings& settings, Prompter& prompter);

// The value for the current game directory: the first active mod page of Armour, MAD,
// Entities adds its values, at most one; DMFlags when none is active.
double PatchDMFlags(LaunchSettings& settings, Prompter& prompter);

// Sets the 16 standard boxes from a value (the inverse of DMFlags for those bits); the extra
// value and the mod boxes are untouched, bits above 32768 ignored. The value is rounded
// (halves to even) to a 32-bit signed number; a value that does not fit (or is not finite)
// cannot be decoded: the boxes stay as they are and the answer is false.
bool SetDMFlags(LaunchSettings& settings, double value);

// Sets standard box `index` checked exactly when (bitValue is set in number) differs from
// `inverted`, then treats it like a click (ApplyTeamBoxRule).
void SetFlag(LaunchSettings& settings, int index, qint32 number, qint32 bitValue, bool inverted);

// A click on standard box `index`: when "Skin Teams" (6) is checked, "Model Teams" (7) is
// unchecked, and the other way round; the clicked box keeps its state.
void ApplyTeamBoxRule(LaunchSettings& settings, int index);

// A flag value in plain decimal form.
QString FormatFlagValue(double value);

// The frame captions.
struct DMFlagCaptions {
    QString deathmatch; // "Deathmatch Flags : " + DMFlags
    QString mad;        // "MAD DMFlags : " + MADDMFlags
    QString armour;     // "Armour Back DMFlags : " + ArmourDMFlags
};
DMFlagCaptions RefreshDMFlags(LaunchSettings& settings, Prompter& prompter);

// The deathmatch caption set on changes of the extra value and its box: no blank after the
// colon.
QString ExtraDMFlagCaption(LaunchSettings& settings, Prompter& prompter);

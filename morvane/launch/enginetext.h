#pragma once

#include "launch/programstate.h"
#include "launch/prompter.h"

#include <QList>
#include <QString>

#include <optional>

// Values on their way into Quake 2. The engine turns its command line and the config files it
// executes back into console text, splits commands at ';' and at line ends, and ends a quoted
// value at '"'. A value holding one of those would therefore run console commands of its own
// (a map file named "x;exec evil.bsp", a host name from a shared profile). Every value that
// goes into the command line or a config file the launcher writes for the engine (typed
// fields, settings, profiles, program switches, file and directory names, the address book)
// passes this check first. The one exception is the user's own additional command-line
// parameters, which are there to carry console commands.

// One value and the field it came from, named as the user knows it ("Hostname", "Map").
struct EngineValue {
    QString field;
    QString value;
    // A name the engine takes as one word (the config file after "+exec"; the game directory
    // after "+set game", which the engines turn back into console text without its quotes, so
    // that "my mod" would quietly play baseq2), checked with EngineNameSeparator.
    bool oneName = false;
};

// The first character of `value` that the engine would read as the end of a value or of a
// command: ';', '"', or a control character (line breaks, tabs and the other C0 and C1
// codes). None when the value can go as it is.
std::optional<QChar> EngineSeparator(const QString& value);

// EngineSeparator for a name the engine takes as one word: a blank (or other white space) would
// end the name there and make the rest commands of their own.
std::optional<QChar> EngineNameSeparator(const QString& name);

// How the box names a character: "a semicolon (;)", "a double quote (\")", "a line break",
// "a control character (code 9)", "a blank".
QString EngineSeparatorName(QChar character);

// Checks `values` in order. At the first that holds a separator it logs a tab + "# " + field
// + " holds " + the character's name + ", not passed to Quake2", shows an error box titled
// "Invalid Character" that names the field and the character, and answers false; the caller
// then stops (no line, no file, no launch). True when every value is safe; nothing is shown.
bool CheckEngineValues(const QList<EngineValue>& values, const ProgramState& state,
                       Prompter& prompter);

#pragma once

#include <QString>

// Whether the additional parameters already hold a command: the lower-cased text matches
// "*" + command + "*" lower-cased as a pattern, so pattern characters in the command keep
// their meaning. A command that is no well-formed pattern (an unclosed "[", a range running
// backwards such as "[z-a]") is looked for as plain text instead, ignoring case.
bool AlreadyInCommandLine(const QString& text, const QString& command);

// Whether a text is a well-formed pattern of MatchesPattern.
bool WellFormedPattern(const QString& pattern);

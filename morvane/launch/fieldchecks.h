#pragma once

#include "launch/prompter.h"

#include <QString>
#include <QStringList>

#include <optional>

// The checks that run when the user leaves a field of the launch window. Each takes the
// field's text and answers the corrected text and, where the field has a scroll bar that
// follows it, the position the scroll bar moves to.

// Reads a decimal number as the launch window's number fields accept it: optional sign,
// digits, optional decimal point and exponent, blanks around. Nothing when it is no number.
std::optional<double> ReadNumber(const QString& text);

// Rounds to the nearest whole number, halves to the even neighbour.
int RoundToEven(double value);

struct FieldCheck {
    QString text;
    std::optional<int> scrollValue; // no value: the scroll bar keeps its position
};

FieldCheck CheckMaxPlayers(const QString& text, Prompter& prompter);
// The maximum players as leaving the field makes them, without its boxes: "8" for a text that
// is no number, "256" above 256, "2" below 2, else the text without blanks around it. The
// command line carries this, so nothing but a number within the limits reaches the engine,
// whatever a profile, "/maxclients:" or the store put into the field.
QString MaxPlayersValue(const QString& text);
FieldCheck CheckFragLimit(const QString& text, Prompter& prompter);
FieldCheck CheckTimeLimit(const QString& text, Prompter& prompter);
FieldCheck CheckArmourMaxTeamSize(const QString& text);
FieldCheck CheckArmourMaxNumTeams(const QString& text);
FieldCheck CheckMaxRunes(const QString& text, Prompter& prompter);

// A server password is refused when it holds a blank or a character a file name may not
// hold; the box is shown and false answered then.
bool CheckPassword(const QString& password, Prompter& prompter);

// The host history after `name` has been entered: the name first, then the earlier names
// in their order without its first occurrence among the first five, at most five in all,
// never an empty one. An empty name leaves the history as it is.
QStringList CheckHost(const QString& name, const QStringList& history);

// The command history after `command` has been entered: unchanged when the command is empty
// or already in it (any letter case), else the command first and then the earlier entries,
// at most five non-empty entries.
QStringList CheckPatchName(const QString& command, const QStringList& history);

// The tool tip of the clear-host button for the host text and the last cleared name.
QString ClearHostToolTip(const QString& hostText, const QString& oldHostName);

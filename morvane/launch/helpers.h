#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Small text, file and shell helpers shared by the whole launcher. Paths are Windows-style
// and relative to the current directory (the Quake 2 directory).

// Whole-text pattern match: '*' any run, '?' one character, '#' one digit, "[abc]", "[a-z]"
// and "[!...]" one character of (or not of) the list; everything else stands for itself.
// Case-sensitive.
bool MatchesPattern(const QString& text, const QString& pattern);

// Whether any entry (file or directory, hidden ones included) matches the path, which may
// hold '*' and '?'. A path ending in "." or ".." exists when the directory before it does, as
// a directory search lists those two entries in every directory. False on any failure.
bool FileExists(const QString& path);

// Creates an empty file when nothing exists at the path; failures are ignored.
void EnsureFile(const QString& path);

// MatchesPattern(text, "*" + find + "*").
bool ContainsText(const QString& text, const QString& find);

QString DropRight(const QString& text, int n);
QString DropLeft(const QString& text, int n);

// The part after the last backslash.
QString FileNamePart(const QString& path);

// The value that follows `switchText` in `text`. caseInsensitive is the compare mode 1.
// On Windows the switch is found anywhere in the text; elsewhere only where an argument of
// the text begins with it (ArgumentStarts), as ProgramState tests switches.
QString SwitchValue(const QString& switchText, const QString& text, bool caseInsensitive,
                    const QString& defaultValue, QChar quote = QLatin1Char('"'));

// Where the arguments of a command-line text begin: at each character that is not a blank
// or a tab and follows one (or the start) outside double quotes.
QList<qsizetype> ArgumentStarts(const QString& commandLine);

// The shell's "Open" verb; an empty directory means the current directory. Returns the
// shell's code: greater than 32 on success.
int ShellOpen(const QString& file, const QString& directory = QString());

// False if the name holds any of \ / : < > | ; ? " *.
bool ValidFileName(const QString& name);

// Sorts without regard to case (lower-cased texts compared by character code).
void SortList(QStringList& list, bool ascending);

// Replaces every occurrence of `find`, searching without regard to case from the start after
// each replacement, so replacements that create new occurrences are replaced too (runs of
// blanks collapse to one). The text comes back unchanged when the replacements would not end:
// when the replacement holds `find`, and when replacements at least as long as `find` bring in
// more than 64 characters per character of the text plus 65536.
QString ReplaceText(const QString& text, const QString& find, const QString& replacement);

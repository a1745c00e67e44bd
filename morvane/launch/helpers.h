#pragma once

#include <QString>
#include <QStringList>

// Small text, file and shell helpers shared by the whole launcher. Paths are Windows-style
// and relative to the current directory (the Quake 2 directory).

// Whole-text pattern match: '*' any run, '?' one character, '#' one digit, "[abc]", "[a-z]"
// and "[!...]" one character of (or not of) the list; everything else stands for itself.
// Case-sensitive.
bool MatchesPattern(const QString& text, const QString& pattern);

// Whether any entry (file or directory, hidden ones included) matches the path, which may
// hold '*' and '?'. False on any failure.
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
QString SwitchValue(const QString& switchText, const QString& text, bool caseInsensitive,
                    const QString& defaultValue, QChar quote = QLatin1Char('"'));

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

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The application title: window caption, settings-store application name, log file name.
inline const QString AppTitle = QStringLiteral("Morvane - Sarrow Edition");
inline const QString AppVersion = QStringLiteral("2.02");

// Program-wide state of one run: the program's own command line, the run flags and the
// debug log. Created once by main and passed to whatever needs it.
//
// Switch tests. On Windows a switch is present when the lower-cased command line contains
// it anywhere. Elsewhere paths are full of slashes ("/home/ann/endgame.bsp" holds "/end"),
// so a switch is present only where an argument, lower-cased, begins with it, and its value
// is read from the line from that argument on.
class ProgramState {
  public:
    // The command line as one text; its arguments are taken to start after blanks that lie
    // outside double quotes.
    explicit ProgramState(QString commandLine = QString());
    // The command line rebuilt from the program's arguments (platform::RebuildCommandLine);
    // its arguments start exactly where the given ones do.
    static ProgramState FromArguments(const QStringList& arguments);

    // The text that followed the program's file name.
    const QString& CommandLine() const { return commandLine_; }

    // Whether the switch is present (see above); switches ignore case.
    bool SwitchPresent(const QString& switchText) const;
    // The command line from the switch on: from the argument that begins with it (anywhere
    // in the line on Windows); empty when the switch is absent.
    QString LineFromSwitch(const QString& switchText) const;

    enum class ValueCase {
        Lower, // values of switches arrive lower-cased
        Path,  // a path keeps its letter case where file names are case-sensitive
    };
    // The value of a switch as SwitchValue reads it; empty when the switch is absent.
    QString SwitchValue(const QString& switchText, ValueCase valueCase = ValueCase::Lower) const;

    // The mode of "/go:": its value when that is "now", "ask" or "wait".
    enum class GoMode { None, Now, Ask, Wait, Unknown };
    GoMode Go() const;

    // Whether the lower-cased command line matches the pattern (MatchesPattern).
    bool CommandLineMatches(const QString& pattern) const;

    // Appends one line to "c:\" + AppTitle + ".log" while DebugMode is true; the file is
    // opened, written and closed for every line. Failures are ignored.
    void DebugLog(const QString& text) const;
    // The host path of the debug log.
    static QString DebugLogPath();

    bool DebugMode = false;
    bool HiddenStart = false;
    bool LaunchAllowed = true;

  private:
    qsizetype SwitchStart(const QString& switchText) const;

    QString commandLine_;
    QList<qsizetype> argumentStarts_;
};

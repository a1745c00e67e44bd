#pragma once

#include <QString>
#include <QStringList>

// The application title: window caption, settings-store application name, log file name.
inline const QString AppTitle = QStringLiteral("Morvane - Sarrow Edition");
inline const QString AppVersion = QStringLiteral("2.02");

// Program-wide state of one run: the program's own command line, the run flags and the
// debug log. Created once by main and passed to whatever needs it.
//
// Switch tests. On Windows a switch is present when the lower-cased command line contains
// it anywhere, and its value is read from the line by SwitchValue's rules. Elsewhere paths are
// full of slashes ("/home/ann/endgame.bsp" holds "/end"), so a switch is present only where an
// argument, lower-cased, begins with it, and its value is the rest of that argument as it
// stands: a file manager's path with blanks and double quotes in it is one value, never cut at
// a blank. One pair of double quotes around the whole value is removed ('/map:"my maps/x.bsp"',
// '/mod:""'); any other double quote stays in the value, where the checks of the file name or
// of the engine values refuse it. A switch with nothing after its name takes the next argument
// as its value ("/go: now").
class ProgramState {
  public:
    // The command line as one text; its arguments are the runs between blanks that lie outside
    // double quotes.
    explicit ProgramState(QString commandLine = QString());
    // The command line rebuilt from the program's arguments (platform::RebuildCommandLine);
    // elsewhere than on Windows the switches are read from the arguments as given.
    static ProgramState FromArguments(const QStringList& arguments);

    // The text that followed the program's file name.
    const QString& CommandLine() const { return commandLine_; }

    // Whether the switch is present (see above); switches ignore case.
    bool SwitchPresent(const QString& switchText) const;
    // The command line from the switch on: the arguments from the one that begins with it,
    // joined by blanks (on Windows the line from the switch's place); empty when the switch
    // is absent.
    QString LineFromSwitch(const QString& switchText) const;

    enum class ValueCase {
        Lower, // values of switches arrive lower-cased
        Path,  // a path keeps its letter case where file names are case-sensitive
    };
    // The value of a switch as SwitchValue reads it; empty when the switch is absent.
    QString SwitchValue(const QString& switchText, ValueCase valueCase = ValueCase::Lower) const;

    // The mode of "/go:": the first word of its value when that is "now", "ask" or "wait"
    // ("/go:wait 3" may come as one argument or as two).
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
    QString commandLine_;
    QStringList arguments_;
};

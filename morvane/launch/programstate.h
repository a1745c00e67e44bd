#pragma once

#include <QString>

// The application title: window caption, settings-store application name, log file name.
inline const QString AppTitle = QStringLiteral("Morvane - Sarrow Edition");
inline const QString AppVersion = QStringLiteral("2.02");

// Program-wide state of one run: the program's own command line, the run flags and the
// debug log. Created once by main and passed to whatever needs it.
class ProgramState {
  public:
    explicit ProgramState(QString commandLine = QString());

    // The text that followed the program's file name.
    const QString& CommandLine() const { return commandLine_; }

    // Whether the lower-cased command line contains the lower-cased switch.
    bool SwitchPresent(const QString& switchText) const;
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
};

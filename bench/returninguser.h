#pragma once

#include "launch/prompter.h"

#include <QString>

// The start-up benchmarks' installations: a generated tree (installationgenerator.h) with a
// Quake2.exe, and the settings store of a user who has run the launcher on it before.

// A Prompter for a start-up that must ask nothing: it counts the questions and answers each
// with its escape answer (Cancel, No, the empty text).
class SilentPrompter : public Prompter {
  public:
    int questions() const { return questions_; }

    Answer Message(Icon, const QString&, const QString&, Buttons buttons,
                   std::optional<Answer>) override;
    QString Input(const QString&, const QString&, const QString&) override;
    QString BrowseForFolder(const QString&) override;
    QString OpenFileName(const QString&, const QString&, const QString&, const QString&) override;
    QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override;

  private:
    int questions_ = 0;
};

// The generated installation of `maps` maps for this run (made on first use, removed at exit).
QString StartUpInstallation(int maps);

// Points the default Quake 2 directory (~/Quake2, a symbolic link) at `root` and replaces the
// settings store with the one a returning user has there: the Quake 2 directory, the mod "mymod"
// chosen with a map of it, pack maps listed, the welcome window seen; then the launch window is
// started and closed once, so that it stores every key as it does on a normal exit. Needs a
// QApplication, and HOME and XDG_CONFIG_HOME pointed at temporary directories. False when that
// start asked a question or did not show the window.
bool StoreReturningUser(const QString& root);

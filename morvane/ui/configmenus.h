#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

struct LauncherOptions;
class Prompter;
class QMenu;
class QPushButton;

// The "Edit Config" button cmdEditConf: a left click opens the user's main config file of
// baseq2 (found once per run by FindConf) for editing; a right click pops up the config menu
// mnuRMBConf with the other config files of baseq2 and of the game directory, each with a
// "New..." entry that creates one. Config files open as text, never run.
class ConfigMenus : public QObject {
  public:
    // `patchName` gives the current game directory (PatchName).
    ConfigMenus(QPushButton* cmdEditConf, const LauncherOptions& options, Prompter& prompter,
                std::function<QString()> patchName);

    // Finds the main config file and names it on the button; without one the button reads
    // "Can't Find a CFG File" and is disabled.
    void FindConf();
    const QString& ConfigFileName() const { return ConfigFileName_; }

    // The config menu as it opens now.
    std::unique_ptr<QMenu> BuildConfigMenu();
    void EditConfig(const QString& confName, const QString& dir2Use);
    void NewConfig(const QString& inDir);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowConfigMenu(const QPoint& globalPos);
    void OpenConfig(const QString& path);

    QPushButton* cmdEditConf_;
    const LauncherOptions& options_;
    Prompter& prompter_;
    std::function<QString()> patchName_;
    QString ConfigFileName_;
};

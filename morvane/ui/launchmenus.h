#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct LaunchSettings;
struct LauncherOptions;
class ProgramState;
class Prompter;
class QMenu;
class QPoint;
class QPushButton;
class QWidget;

// The Run button's right-button menu (run, batch file, the command line viewer) and the
// "Advanced >>" server menu (downloads, flood protection, the ban list).
class LaunchMenus {
  public:
    struct Controls {
        QWidget* window; // owner of the menus and dialogs
        QPushButton* cmdRun_Quake;
        QPushButton* cmdAdvancedOptions;
    };
    // What the menus reach back to in the window.
    struct Window {
        std::function<LaunchSettings()> snapshot;
        // The launch line; none when a value was refused.
        std::function<std::optional<QString>()> ComString;
        // Launches the given line, or the line of the moment when it is empty.
        std::function<void(const QString&)> RunQuake2;
        std::function<void()> UpdateAllMaps;
        // True once the program is ending.
        std::function<bool()> ended;
    };
    LaunchMenus(Controls controls, Window window, LauncherOptions& options, ProgramState& program,
                Prompter& prompter);

    // The menus as they open now.
    std::unique_ptr<QMenu> BuildRunMenu();
    std::unique_ptr<QMenu> BuildAdvancedServerMenu();
    void ShowRunQuakePopup(const QPoint& globalPos);
    // Opens at the right edge of "Advanced >>", top aligned with it.
    void ShowAdvancedServerMenu();
    // "View Command Line...": the line in its viewer, which can launch it.
    void ViewCommandLine();

  private:
    Controls ui_;
    Window window_;
    LauncherOptions& options_;
    ProgramState& program_;
    Prompter& prompter_;
};

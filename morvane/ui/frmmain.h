#pragma once

#include "content/addressbook.h"
#include "content/serverstatussource.h"
#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"

#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

class AddressBookButton;
class ConfigMenus;
class DeathmatchFlags;
class DocumentViewer;
class frmAbout;
class GameDirBoxes;
class HostAndPassword;
class InsertCommandMenu;
class InsertMapPopup;
class LaunchMenus;
class MapChooser;
class MapFileButtons;
class ModPages;
class OptionsWindows;
class ProfileCommands;
class ProgramState;
class Prompter;
class QKeyEvent;
class RightClickMenu;
class ServerSettings;
class StoreBinding;

namespace Ui {
class frmMain;
}

// The launch window. It runs the start-up, launch and closing sequences and wires together
// the parts that own its controls' behaviour and menus (maps, game directories, server
// settings, host and password, deathmatch flags, mod pages, configs and commands, launch
// and right-click menus, profiles and the settings store). Its one application-wide event
// filter hands each part the focus, key and mouse events of its controls. Indexed control
// groups of the layout are named name_index in the .ui file ("chkDMFlag_4") and passed to
// the parts as arrays (chkDMFlag[4]).
class frmMain : public QWidget {
    Q_OBJECT

  public:
    // With a source in `serverStatus` the address book and the host box's tool tip show the
    // status of servers; without them nothing is asked of any server.
    frmMain(ProgramState& program, Prompter& prompter, ServerStatusSources serverStatus = {},
            QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up sequence. False when the program ended while starting (a hidden launch
    // that closed the launcher, a cancelled search for Quake 2); the caller then ends
    // without entering the event loop.
    bool Form_Load();
    // True once the closing sequence has run or the program was ended at once.
    bool ended() const { return ended_; }
    int exitCode() const { return exitCode_; }

    // Every control read into settings, and every control set from settings. apply() sets
    // the controls in the order of the members of LaunchSettings; each change runs the
    // same handlers a user's change would.
    LaunchSettings snapshot() const;
    void apply(const LaunchSettings& settings);

    LauncherOptions& options() { return options_; }
    // Loading and saving profiles ("/use:" loads one through GetSettingsFromFile).
    ProfileCommands& profiles() { return *profiles_; }
    // The config button and the insert-command popup.
    ConfigMenus& configMenus() { return *configMenus_; }
    InsertCommandMenu& insertCommand() { return *insertCommand_; }
    ServerSettings& serverSettings() { return *serverSettings_; }
    HostAndPassword& hostAndPassword() { return *hostAndPassword_; }
    LaunchMenus& launchMenus() { return *launchMenus_; }
    RightClickMenu& rightClickMenu() { return *rightClickMenu_; }

    // Launching.
    void cmdRun_Quake_Click();
    void cmdAbout_Click();
    void RunQuake2(const QString& commandLine);
    void CheckAutoExec();
    // The line for the current settings; none when a value was refused (the box has been
    // shown) and nothing may be launched or written.
    std::optional<QString> ComString();

    // Closing: the normal sequence, and the immediate end without saving.
    void Form_Unload();
    void mnu_End();

    // After settings were loaded: the layouts, the password field, the CTF flags, the game
    // directory and the Armour Back limits made to fit them.
    void CleanUpAfterLoad();

    Ui::frmMain* form() const { return ui; }

  signals:
    // The program ends: the closing sequence has run, or "Exit Without Saving" was chosen.
    void programEnded(int exitCode);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Start-up, launch and closing steps whose behaviour lives with the subsystems that own
    // them (frmmain_steps.cpp).
    bool CheckForQuake();
    void LoadAddressBook();
    void FindPatch();
    void UpdateAllMaps();
    void ProcessCommandLine();
    void CheckPreviousVersion();
    bool CheckOKRun();
    void SaveStuff();
    void SaveAddressBook();

    void connectHandlers();
    void watchFocusAndMouse();
    void NormalForm();
    void LogClosingLines();
    void RefreshGameDirsAndMaps();
    void FindConf();
    void LoadStuff();
    void ShowFirstRunWindows();
    void handleFocusOut(QObject* watched);
    bool handleKey(QWidget* receiver, QKeyEvent* event);

    ProgramState& program_;
    Prompter& prompter_;
    Ui::frmMain* ui;
    std::unique_ptr<MapChooser> maps_;
    std::unique_ptr<GameDirBoxes> gameDirs_;
    std::unique_ptr<MapFileButtons> mapFiles_;
    std::unique_ptr<InsertMapPopup> mapPopup_;
    std::unique_ptr<AddressBookButton> addressBookButton_;
    DocumentViewer* documents_ = nullptr;
    std::unique_ptr<StoreBinding> store_;
    std::unique_ptr<ProfileCommands> profiles_;
    std::unique_ptr<OptionsWindows> optionsWindows_;
    ConfigMenus* configMenus_ = nullptr;
    std::unique_ptr<InsertCommandMenu> insertCommand_;
    std::unique_ptr<ServerSettings> serverSettings_;
    std::unique_ptr<HostAndPassword> hostAndPassword_;
    std::unique_ptr<DeathmatchFlags> deathmatchFlags_;
    std::unique_ptr<ModPages> modPages_;
    std::unique_ptr<LaunchMenus> launchMenus_;
    std::unique_ptr<RightClickMenu> rightClickMenu_;
    LauncherOptions options_;
    AddressBook addressBook_;
    bool ended_ = false;
    int exitCode_ = 0;
    std::unique_ptr<frmAbout> splash_;
    QSet<QObject*> focusChecked_;
};

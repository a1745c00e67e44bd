#pragma once

#include "content/addressbook.h"
#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"

#include <QSet>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class AddressBookButton;
class ConfigMenus;
class DocumentViewer;
class frmAbout;
class GameDirBoxes;
class InsertCommandMenu;
class InsertMapPopup;
class MapChooser;
class MapFileButtons;
class OptionsWindows;
class ProfileCommands;
class ProgramState;
class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QMenu;
class QKeyEvent;
class StoreBinding;
class QMouseEvent;

namespace Ui {
class frmMain;
}

// The launch window. It owns the controls that hold every launch setting and runs the
// start-up, launch and closing sequences. Indexed control groups of the layout are named
// name_index in the .ui file ("chkDMFlag_4") and reached here as arrays (chkDMFlag[4]).
class frmMain : public QWidget {
    Q_OBJECT

  public:
    frmMain(ProgramState& program, Prompter& prompter, QWidget* parent = nullptr);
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
    const QString& OldcboHostName() const { return OldcboHostName_; }

    // Launching.
    void cmdRun_Quake_Click();
    void cmdAbout_Click();
    // The file associations dialog, modal.
    void mnuAssociations_Click();
    void RunQuake2(const QString& commandLine);
    void CheckAutoExec();
    // The line for the current settings; none when a value was refused (the box has been
    // shown) and nothing may be launched or written.
    std::optional<QString> ComString();

    // Closing: the normal sequence, and the immediate end without saving.
    void Form_Unload();
    void mnu_End();

    // Layouts of the window for multiplayer on or off and for hosting or joining.
    void MultiPlayer(bool on);
    void Start_Game(bool host);
    void CheckHost();
    void CleanUpAfterLoad();

    // Leave-field checks.
    void txtMaxPlayers_LostFocus();
    void txtFrag_LostFocus();
    void txtTime_LostFocus();
    bool txtPassword_LostFocus();
    void cboHostName_LostFocus();
    void cboAddidCommand_LostFocus();
    void txtArmourMaxTeamSize_LostFocus();
    void txtArmourMaxNumTeams_LostFocus();
    void txtMaxRunes_LostFocus();

    Ui::frmMain* form() const { return ui; }
    // The window's right-click menu as it opens now.
    std::unique_ptr<QMenu> BuildRightClickMenu();
    // The Run button's right-button menu and the "Advanced >>" server menu as they open now.
    std::unique_ptr<QMenu> BuildRunMenu();
    std::unique_ptr<QMenu> BuildAdvancedServerMenu();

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
    void RefreshDMFlags();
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
    void ShowRightClickMenu(const QPoint& globalPos);
    void ShowFirstRunWindows();
    void handleFocusOut(QObject* watched);
    bool handleKey(QWidget* receiver, QKeyEvent* event);
    bool handleRightRelease(QObject* watched, QMouseEvent* event);
    void moveScroll(QScrollBar* bar, int value);
    void scrollChanged(QScrollBar* bar, QLineEdit* field, bool enableFrame);
    void chkPassword_Click();
    void lblPasswrdClick_Click();
    void cmdClearHost_Click();
    void cboHostName_Change();
    void optHost_Click(int index);
    void DedicatedServer_Click();
    void ListenServer_Click();
    void chkMPOptions_Click();
    void EnableServerControls(bool on);
    void EnableMapControls(bool on);
    void EnableHostControls(bool on);

    // Deathmatch flags and launch menus (frmmain_dmflags.cpp, frmmain_launchmenus.cpp).
    void connectFlagHandlers();
    void chkDMFlag_Click(int index);
    void chkExtraDMFlag_Click();
    void txtExtraDMFlag_Change();
    void chkMADCTF_Click();
    void TakeExtraDMFlag(const LaunchSettings& settings);
    void ShowRunQuakePopup(const QPoint& globalPos);
    void ShowAdvancedServerMenu();
    void ViewCommandLine();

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
    LauncherOptions options_;
    AddressBook addressBook_;
    QString OldcboHostName_;
    bool ended_ = false;
    int exitCode_ = 0;
    bool movingScroll_ = false;
    std::unique_ptr<frmAbout> splash_;
    QSet<QObject*> focusChecked_;
    QSet<QObject*> menuAreas_;

    std::array<QCheckBox*, 16> chkDMFlag{};
    std::array<QRadioButton*, 2> optHost{};
    std::array<QCheckBox*, 3> chkArmourBackDMFlags{};
    std::array<QCheckBox*, 5> chkMADDMFlags{};
    std::array<QCheckBox*, 4> chkMADCTFDMFlags{};
};

#pragma once

#include <QList>

#include <array>
#include <functional>

struct LaunchSettings;
class Prompter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QWidget;

// The server settings of the launch window: multiplayer on or off, hosting or joining, the
// server type, and the three limits with their upside-down scroll bars and leave-field
// checks. It lays the window out for each game type; the controls of the other parts that
// the layout enables (the host box, the map row, the deathmatch flags, the password) are
// switched with it.
class ServerSettings {
  public:
    struct Controls {
        QCheckBox* chkMPOptions;
        QTabWidget* tabGameType;
        QWidget* tabStandard;
        QGroupBox* MPSetings;
        QGroupBox* ServeTypeFrame;
        QRadioButton* DedicatedServer;
        QRadioButton* ListenServer;
        QGroupBox* HostFrame;
        QLabel* lblHostMessage;
        std::array<QRadioButton*, 2> optHost; // 0 "Host Game", 1 "Join Game"
        QLabel* PlayLabel;
        QLineEdit* txtMaxPlayers;
        QScrollBar* MaxPlayScroll;
        QLabel* FragLabel;
        QLineEdit* txtFrag;
        QScrollBar* FragScroll;
        QLabel* TimeLabel;
        QLineEdit* txtTime;
        QScrollBar* TimeScroll;
        // Enabled with the layouts; their behaviour lives elsewhere.
        QComboBox* cboHostName;
        QPushButton* cmdAddressBook;
        QPushButton* cmdRun_Quake;   // its caption names the game type
        QList<QWidget*> mapControls; // the map row, off while joining
    };
    // `enableFlags` switches the deathmatch flags with the server controls; `enablePassword`
    // the host-clear button and the password with multiplayer.
    ServerSettings(Controls controls, Prompter& prompter, std::function<void(bool)> enableFlags,
                   std::function<void(bool)> enablePassword);

    void snapshot(LaunchSettings& settings) const;
    // chkMPOptions; the server type; the game type and the limits, in that order, each as a
    // user's change.
    void applyMultiPlayer(const LaunchSettings& settings);
    void applyServerType(const LaunchSettings& settings);
    void applyGameAndLimits(const LaunchSettings& settings);

    // The layouts for multiplayer on or off and for hosting or joining.
    void MultiPlayer(bool on);
    void Start_Game(bool host);
    // After a load: the Standard page, the layout and the host caption for the loaded values.
    void CleanUpAfterLoad();

    // Leave-field checks of the limits; each moves its bar to the checked value.
    void txtMaxPlayers_LostFocus();
    void txtFrag_LostFocus();
    void txtTime_LostFocus();

  private:
    void chkMPOptions_Click();
    void optHost_Click(int index);
    void DedicatedServer_Click();
    void ListenServer_Click();
    void EnableServerControls(bool on);
    void EnableMapControls(bool on);
    void EnableHostControls(bool on);
    void scrollChanged(QScrollBar* bar, QLineEdit* field, bool enableFrame);

    Controls ui_;
    Prompter& prompter_;
    std::function<void(bool)> enableFlags_;
    std::function<void(bool)> enablePassword_;
    bool movingScroll_ = false;
};

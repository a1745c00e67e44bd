#pragma once

#include <QString>

struct LaunchSettings;
class Prompter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The host box with its history and its clear button (which keeps the cleared name to put
// back, OldcboHostName), and the server password with its check box and the click area over
// the disabled field.
class HostAndPassword {
  public:
    struct Controls {
        QComboBox* cboHostName;
        QPushButton* cmdClearHost;
        QGroupBox* fraPassword;
        QCheckBox* chkPassword;
        QLineEdit* txtPassword;
        QLabel* lblPasswrdClick;
    };
    HostAndPassword(Controls controls, Prompter& prompter);

    void snapshot(LaunchSettings& settings) const;
    // The password and the host box; then, later in the order of the settings, the kept
    // name, which also sets the clear button's tool tip.
    void applyPasswordAndHost(const LaunchSettings& settings);
    void applyOldHost(const LaunchSettings& settings);

    // Multiplayer on or off: the clear button and the password follow it.
    void EnableForMultiPlayer(bool on);

    // Leave-field checks. A refused password keeps the focus in its field; false then.
    bool txtPassword_LostFocus();
    void cboHostName_LostFocus();
    // Puts a typed host name at the top of the history.
    void CheckHost();

    void chkPassword_Click();
    // A click on the disabled password field checks the box and enters the field.
    void lblPasswrdClick_Click();
    void cmdClearHost_Click();
    void cboHostName_Change();

  private:
    Controls ui_;
    Prompter& prompter_;
    QString OldcboHostName_;
};

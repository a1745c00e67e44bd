#pragma once

#include <functional>

struct LaunchSettings;
class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The Armour Back, MAD and Entities pages: each mod's game box and on/off box, the Armour
// Back rules and limits with their upside-down scroll bars and leave-field checks, MAD's
// capture-the-flag box, and the message-of-the-day and map files with their "Edit File"
// buttons. The pages' deathmatch flag boxes belong to DeathmatchFlags.
class ModPages {
  public:
    struct Controls {
        QComboBox* cboArmourGame;
        QCheckBox* chkArmourGame;
        QCheckBox* chkArmourCapture;
        QCheckBox* chkArmourArena;
        QLineEdit* txtArmourMaxTeamSize;
        QScrollBar* vsArmourMaxTeamSize;
        QLineEdit* txtArmourMaxNumTeams;
        QScrollBar* vsArmourMaxNumTeams;
        QLineEdit* txtMaxRunes;
        QScrollBar* vsMaxRunes;
        QComboBox* cboMADGame;
        QCheckBox* chkMADGame;
        QCheckBox* chkMADCTF;
        QLineEdit* txtMAD_MOTD;
        QPushButton* cmdMAD_EditMOTD;
        QLineEdit* txtMAD_MapFile;
        QPushButton* cmdMAP_EditMaps;
        QComboBox* cboEntitiesGame;
        QCheckBox* chkEntitiesGame;
        QCheckBox* chkEntRandomMaps;
        QLineEdit* txtEntMOTD;
        QPushButton* cmdEnt_EditMOTD;
        QLineEdit* txtEnt_MapsFile;
        QPushButton* cmdEnt_EditMaps;
    };
    // `enableCTFFlags` switches MAD's capture-the-flag flag boxes with chkMADCTF;
    // `refreshDMFlags` renews the flag captions after chkMADCTF changed.
    ModPages(Controls controls, Prompter& prompter, std::function<void(bool)> enableCTFFlags,
             std::function<void()> refreshDMFlags);

    void snapshot(LaunchSettings& settings) const;
    // Each group in its place in the order of the settings (the pages' flag boxes come
    // between them), as a user's change.
    void applyArmourGame(const LaunchSettings& settings);
    void applyArmourRules(const LaunchSettings& settings);
    void applyMADGame(const LaunchSettings& settings);
    void applyMADCTF(const LaunchSettings& settings);
    void applyMADFiles(const LaunchSettings& settings);
    void applyEntities(const LaunchSettings& settings);

    // Leave-field checks of the Armour Back limits.
    void txtArmourMaxTeamSize_LostFocus();
    void txtArmourMaxNumTeams_LostFocus();
    void txtMaxRunes_LostFocus();

    void chkMADCTF_Click();
    // After a load: the CTF flag boxes as chkMADCTF stands.
    void EnableCTFFlags();
    // After a load: the three Armour Back limits checked.
    void CheckArmourLimits();

  private:
    Controls ui_;
    Prompter& prompter_;
    std::function<void(bool)> enableCTFFlags_;
    std::function<void()> refreshDMFlags_;
    bool movingScroll_ = false;
};

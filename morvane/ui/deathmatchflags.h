#pragma once

#include <array>
#include <functional>

struct LaunchSettings;
class Prompter;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;

// The deathmatch flags: the sixteen flag boxes with the extra value of the Standard page,
// the flag boxes of the Armour Back and MAD pages, and the frame captions that show the
// values. The values are computed from a snapshot of the whole window (the game type and the
// mod page count); reading the extra value may reset it (too large for a double), and the
// reset value is put back into its field.
class DeathmatchFlags {
  public:
    struct Controls {
        QGroupBox* fraDeathmatchFlags;
        std::array<QCheckBox*, 16> chkDMFlag;
        QCheckBox* chkExtraDMFlag;
        QLineEdit* txtExtraDMFlag;
        QGroupBox* fraArmourBackDMFlags;
        std::array<QCheckBox*, 3> chkArmourBackDMFlags;
        QGroupBox* fraMADDMFlags;
        std::array<QCheckBox*, 5> chkMADDMFlags;
        std::array<QCheckBox*, 4> chkMADCTFDMFlags;
        QTabWidget* tabGameType; // a change of page changes the captions
    };
    // `snapshot` reads the whole window.
    DeathmatchFlags(Controls controls, Prompter& prompter,
                    std::function<LaunchSettings()> snapshot);

    void snapshot(LaunchSettings& settings) const;
    // Each group of boxes in its place in the order of the settings, as a user's change.
    void applyStandardFlags(const LaunchSettings& settings);
    void applyArmourBackFlags(const LaunchSettings& settings);
    void applyMADFlags(const LaunchSettings& settings);
    void applyMADCTFFlags(const LaunchSettings& settings);

    // The three frame captions from the window as it stands.
    void RefreshDMFlags();
    // Puts back an extra value that reading it reset.
    void TakeExtraDMFlag(const LaunchSettings& settings);
    void txtExtraDMFlag_Change();

    // The Standard page's flags follow the server controls; the MAD CTF flags their box.
    void EnableServerFlags(bool on);
    void EnableMADCTFFlags(bool on);

  private:
    void chkDMFlag_Click(int index);
    void chkExtraDMFlag_Click();

    Controls ui_;
    Prompter& prompter_;
    std::function<LaunchSettings()> snapshot_;
};

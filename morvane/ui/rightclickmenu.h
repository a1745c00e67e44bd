#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class AddressBookButton;
class GameDirBoxes;
class MapChooser;
class OptionsWindows;
class ProfileCommands;
class ProgramState;
class Prompter;
class QMenu;
class QMouseEvent;
class QObject;
class QPoint;
class QWidget;

// The launch window's right-click menu mnuRMB: the game directories, the refresh commands,
// the option windows, the profiles and the ways to close. It opens over the window itself
// and over the frames and tab pages (its areas) that pass a click on them to it.
class RightClickMenu {
  public:
    // The parts whose commands the menu holds.
    struct Parts {
        GameDirBoxes& gameDirs;
        MapChooser& maps;
        OptionsWindows& optionsWindows;
        AddressBookButton& addressBook;
        ProfileCommands& profiles;
    };
    // `patchName` gives the current game directory; `exit` closes the window normally,
    // `endWithoutSaving` ends the program at once.
    RightClickMenu(QWidget* window, QList<QWidget*> areas, Parts parts, ProgramState& program,
                   Prompter& prompter, std::function<QString()> patchName,
                   std::function<void()> exit, std::function<void()> endWithoutSaving);

    // The menu as it opens now: entries of the game directory hidden while it is baseq2.
    std::unique_ptr<QMenu> BuildRightClickMenu();
    void ShowRightClickMenu(const QPoint& globalPos);
    // The file associations dialog, modal.
    void mnuAssociations_Click();

    bool IsArea(const QObject* watched) const;
    // A right-button release over an area: the menu opens unless an enabled control inside
    // the area lies under the pointer (a disabled one has passed its click on to the area).
    // True: the release has been taken.
    bool handleRightRelease(QObject* area, QMouseEvent* event);
    // A right-button release over a disabled button, check box or option button of the window
    // (not of a dialog opened over it). Qt's buttons keep the mouse events they get while
    // disabled, where other controls pass them to their container; this passes the release on
    // the same way, to the first enabled area among the control's containers. True: the
    // release has been taken.
    bool passDisabledButtonRelease(QObject* watched, QMouseEvent* event);

  private:
    QWidget* window_;
    QSet<const QObject*> areas_;
    Parts parts_;
    ProgramState& program_;
    Prompter& prompter_;
    std::function<QString()> patchName_;
    std::function<void()> exit_;
    std::function<void()> endWithoutSaving_;
};

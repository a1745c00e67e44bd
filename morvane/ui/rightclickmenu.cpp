/*
 * Builds and shows the launch window's right-click menu, and decides which right-button releases
 * open it. The menu is rebuilt on each showing from the current game directory, which sets the
 * folder captions and hides the entries that would only repeat baseq2. Each action calls one of
 * the parts (game directories, maps, options windows, address book, profiles) or one of the exit
 * callbacks. A release over a disabled button of the window is passed on to the nearest enabled
 * area above it. handleRightRelease shows the menu when the pointer is over the area itself or
 * over a disabled child. areas_ holds the widgets that count as areas.
 */
#include "ui/rightclickmenu.h"

#include "launch/helpers.h"
#include "launch/prompter.h"
#include "persist/filetypesdialog.h"
#include "platform/menucaption.h"
#include "ui/addressbookbutton.h"
#include "ui/gamedirboxes.h"
#include "ui/mapchooser.h"
#include "ui/optionswindows.h"
#include "ui/profilecommands.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMouseEvent>

RightClickMenu::RightClickMenu(QWidget* window, QList<QWidget*> areas, Parts parts,
                               ProgramState& program, Prompter& prompter,
                               std::function<QString()> patchName, std::function<void()> exit,
                               std::function<void()> endWithoutSaving)
    : window_(window), areas_(areas.begin(), areas.end()), parts_(parts), program_(program),
      prompter_(prompter), patchName_(std::move(patchName)), exit_(std::move(exit)),
      endWithoutSaving_(std::move(endWithoutSaving)) {}

std::unique_ptr<QMenu> RightClickMenu::BuildRightClickMenu() {
    // The game directory is read once per build; the lambdas capture it by value, so each action
    // uses the directory in force when the menu was built.
    const QString patch = patchName_();
    // The comparison ignores case, so "BaseQ2" counts as baseq2 too.
    const bool isBase = patch.compare(QStringLiteral("baseq2"), Qt::CaseInsensitive) == 0;
    // The menu has window_ as its Qt parent but is owned by the unique_ptr. Every connection uses
    // the menu as its context, so they all end when it is deleted.
    auto menu = std::make_unique<QMenu>(window_);
    menu->setObjectName(QStringLiteral("mnuRMB"));
    QMenu* owner = menu.get();
    QAction* openDir = menu->addAction("Open '" + platform::MenuCaption(patch) + "' Directory");
    openDir->setObjectName(QStringLiteral("mnuRMB_OpenDir"));
    openDir->setVisible(!isBase);
    QObject::connect(openDir, &QAction::triggered, owner, [this, patch] {
        // A ShellOpen result of 32 or less is taken as failure and shown in a box.
        if (ShellOpen(patch) <= 32)
            prompter_.Message(Prompter::Icon::Information, QStringLiteral("Cant Open Game Dir!"),
                              "Unables to open the directory '" + patch + "'");
    });
    QAction* openBase = menu->addAction(QStringLiteral("Open 'baseq2' Directory"));
    openBase->setObjectName(QStringLiteral("mnuRMB_OpenBaseDir"));
    QObject::connect(openBase, &QAction::triggered, owner, [this] {
        if (ShellOpen(QStringLiteral("baseq2")) <= 32)
            prompter_.Message(Prompter::Icon::Information, QStringLiteral("Cant Open baseq2 Dir!"),
                              QStringLiteral("Unables to open the 'baseq2' directory"));
    });
    menu->addSeparator();
    QMenu* refresh = menu->addMenu(QStringLiteral("Refresh/Display"));
    QAction* mods = refresh->addAction(QStringLiteral("Mods List"));
    mods->setObjectName(QStringLiteral("mnuRMB_Refresh_Patch"));
    QObject::connect(mods, &QAction::triggered, owner,
                     [this] { parts_.gameDirs.mnuRMB_Refresh_Patch_Click(); });
    QAction* allMaps = refresh->addAction(QStringLiteral("All Maps"));
    allMaps->setObjectName(QStringLiteral("mnuRMB_RefreshAllMaps"));
    allMaps->setVisible(!isBase);
    // "All Maps" calls the map list's UpdateAllMaps directly.
    QObject::connect(allMaps, &QAction::triggered, owner, [this] { parts_.maps.UpdateAllMaps(); });
    QAction* baseMaps = refresh->addAction(QStringLiteral("Maps in 'baseq2'"));
    baseMaps->setObjectName(QStringLiteral("mnuRMB_RefreshMaps"));
    QObject::connect(baseMaps, &QAction::triggered, owner,
                     [this] { parts_.maps.mnuRMB_RefreshMaps_Click(); });
    QAction* patchMaps = refresh->addAction("Maps in '" + platform::MenuCaption(patch) + "'");
    patchMaps->setObjectName(QStringLiteral("mnuRMB_RefreshPatchMaps"));
    patchMaps->setVisible(!isBase);
    QObject::connect(patchMaps, &QAction::triggered, owner,
                     [this] { parts_.maps.mnuRMB_RefreshPatchMaps_Click(); });
    menu->addSeparator();
    QAction* options = menu->addAction(QStringLiteral("&Options..."));
    options->setObjectName(QStringLiteral("mnuRMBOptions"));
    QObject::connect(options, &QAction::triggered, owner,
                     [this] { parts_.optionsWindows.ShowOptions(); });
    QAction* addressBook = menu->addAction(QStringLiteral("&Address Book..."));
    addressBook->setObjectName(QStringLiteral("mnuRMBAddressBook"));
    QObject::connect(addressBook, &QAction::triggered, owner,
                     [this] { parts_.addressBook.GoAddressBook(); });
    QAction* associations = menu->addAction(QStringLiteral("File Associations..."));
    associations->setObjectName(QStringLiteral("mnuAssociations"));
    QObject::connect(associations, &QAction::triggered, owner, [this] { mnuAssociations_Click(); });
    menu->addSeparator();
    QAction* loadProfile = menu->addAction(QStringLiteral("&Load Profile..."));
    loadProfile->setObjectName(QStringLiteral("mnu_Settings_Load"));
    QObject::connect(loadProfile, &QAction::triggered, owner,
                     [this] { parts_.profiles.LoadFromFile(); });
    QAction* saveProfile = menu->addAction(QStringLiteral("&Save Profile..."));
    saveProfile->setObjectName(QStringLiteral("mnu_Settings_Save"));
    QObject::connect(saveProfile, &QAction::triggered, owner,
                     [this] { parts_.profiles.SaveToFile(); });
    menu->addSeparator();
    QAction* exit = menu->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnu_Exit"));
    QObject::connect(exit, &QAction::triggered, owner, [this] { exit_(); });
    QAction* end = menu->addAction(QStringLiteral("&Exit Without Saving"));
    end->setObjectName(QStringLiteral("mnu_End"));
    QObject::connect(end, &QAction::triggered, owner, [this] { endWithoutSaving_(); });
    return menu;
}

void RightClickMenu::ShowRightClickMenu(const QPoint& globalPos) {
    // The temporary unique_ptr lives until the end of this statement, so the menu exists through
    // exec's modal loop, where the triggered slots run, and is deleted afterwards.
    BuildRightClickMenu()->exec(globalPos);
}

void RightClickMenu::mnuAssociations_Click() {
    frmFileTypes(program_, prompter_, window_).exec();
}

bool RightClickMenu::IsArea(const QObject* watched) const {
    // Only the listed widgets themselves count; their children do not.
    return areas_.contains(watched);
}

// Returns true when the release was used for the menu, and false when it should go on as usual.
bool RightClickMenu::passDisabledButtonRelease(QObject* watched, QMouseEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // A button of another window (a dialog opened over this one) is no control of the window.
    if (button == nullptr || button->window() != window_ || button->isEnabled() ||
        event->button() != Qt::RightButton)
        return false;
    // Walks up from the button's parent and skips disabled widgets and widgets that are not areas;
    // the first enabled area takes the release.
    for (QWidget* container = button->parentWidget(); container != nullptr;
         container = container->parentWidget()) {
        if (!container->isEnabled() || !IsArea(container))
            continue;
        // The event is rebuilt with its position mapped into the container's coordinates, since
        // handleRightRelease looks up the child with position().
        QMouseEvent passed(event->type(), container->mapFromGlobal(event->globalPosition()),
                           event->globalPosition(), event->button(), event->buttons(),
                           event->modifiers());
        return handleRightRelease(container, &passed);
    }
    return false;
}

bool RightClickMenu::handleRightRelease(QObject* area, QMouseEvent* event) {
    // The static_cast requires the area to be a QWidget; callers pass members of areas_.
    auto* widget = static_cast<QWidget*>(area);
    const QWidget* child = widget->childAt(event->position().toPoint());
    // An enabled child keeps its own right-click; the menu opens over the bare area or over a
    // disabled child.
    if (child == nullptr || !child->isEnabled())
        ShowRightClickMenu(event->globalPosition().toPoint());
    // Always true, so a release that reaches an area is consumed, whether or not the menu opened.
    return true;
}

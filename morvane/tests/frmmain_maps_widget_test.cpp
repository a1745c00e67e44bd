/*
 * Tests how the launch window lists mods and maps from a fake Quake 2 tree and keeps those lists
 * in step with the chosen game directory. The fixture constructor writes the tree before any test
 * calls start(), so the window's first scan already sees every file. Each test then changes an
 * edit text, triggers actions of a freshly built right-click menu or presses F5. It compares box
 * contents through ComboItems, which gives the items in list order.
 */
#include "ui/comboitems.h"
#include "ui/mapcombobox.h"
#include "ui/rightclickmenu.h"

#include "support/launchwindowfixture.h"
#include "support/pakfixture.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Looks an action up by object name. findChild gives null when no child has that name, so a
// misspelt name crashes at the caller's dereference.
QAction* Action(QMenu* menu, const QString& name) {
    return menu->findChild<QAction*>(name);
}

// The launch window started on a Quake 2 tree with maps loose and packed in baseq2 and in
// the mod "mymod".
class LaunchWindowMapsTest : public LaunchWindowFixture {
  protected:
    // base1 is both loose and packed in baseq2, so it is listed twice. The pak in mymod stores an
    // upper-case path, which shows how packed names are cut down. "other" holds only a pak, and
    // the tests still list it as a mod.
    LaunchWindowMapsTest() {
        tree.write("baseq2/maps/base1.bsp");
        tree.write("baseq2/maps/Zeta.bsp");
        tree.write("baseq2/pak0.pak", PakFile({"maps/base1.bsp", "maps/q2dm1.bsp"}));
        tree.write("mymod/gamex86.dll");
        tree.write("mymod/maps/ModMap.bsp");
        tree.write("mymod/pak1.pak", PakFile({"MAPS/PAKMAP.BSP"}));
        tree.write("other/pak0.pak");
    }
};

} // namespace

// The mod list is sorted before comparing, so its order is not fixed. The map list is checked as
// it stands: duplicates are kept and q2dm1 comes before Zeta, so case does not decide the order.
TEST_F(LaunchWindowMapsTest, StartUpListsTheModsAndTheMapsOfBaseq2Sorted) {
    start();
    QStringList mods = ComboItems(ui->cboPatchName);
    mods.sort();
    EXPECT_EQ(mods, (QStringList{"mymod", "other"}));
    EXPECT_EQ(ComboItems(ui->cboMADGame), ComboItems(ui->cboPatchName));
    EXPECT_EQ(ui->cboMADGame->currentText(), "MAD");
    EXPECT_EQ(ComboItems(ui->cboMapName), (QStringList{"base1", "base1", "q2dm1", "Zeta"}));
    EXPECT_TRUE(ui->cboMapName->isEnabled());
}

// The refresh entries for a game directory are hidden while the patch name is empty. They get
// their text and visibility when the menu is built, so the menu is built again after each
// patch-name change.
TEST_F(LaunchWindowMapsTest, RefreshMenuFollowsTheGameDirectory) {
    start();
    ui->cboMapName->setEditText("typed");
    std::unique_ptr<QMenu> menu = window->rightClickMenu().BuildRightClickMenu();
    EXPECT_FALSE(Action(menu.get(), "mnuRMB_RefreshAllMaps")->isVisible());
    EXPECT_FALSE(Action(menu.get(), "mnuRMB_RefreshPatchMaps")->isVisible());

    ui->cboPatchName->setEditText("mymod");
    menu = window->rightClickMenu().BuildRightClickMenu();
    QAction* patchMaps = Action(menu.get(), "mnuRMB_RefreshPatchMaps");
    EXPECT_EQ(patchMaps->text(), "Maps in 'mymod'");
    EXPECT_TRUE(patchMaps->isVisible());

    // "All maps" joins baseq2 and mymod: MAPS/PAKMAP.BSP shows as "PAKMAP", and the typed map text
    // survives.
    Action(menu.get(), "mnuRMB_RefreshAllMaps")->trigger();
    EXPECT_EQ(ComboItems(ui->cboMapName),
              (QStringList{"base1", "base1", "ModMap", "PAKMAP", "q2dm1", "Zeta"}));
    EXPECT_EQ(ui->cboMapName->currentText(), "typed");

    // Listing only the mod's maps empties the map text, unlike the refresh of all maps above.
    patchMaps->trigger();
    EXPECT_EQ(ComboItems(ui->cboMapName), (QStringList{"ModMap", "PAKMAP"}));
    EXPECT_EQ(ui->cboMapName->currentText(), "");

    Action(menu.get(), "mnuRMB_RefreshMaps")->trigger();
    EXPECT_EQ(ComboItems(ui->cboMapName), (QStringList{"base1", "base1", "q2dm1", "Zeta"}));

    // A directory holding only a pak counts as a mod, so the count goes from 2 to 3, and the
    // chosen mod stays selected.
    tree.write("newmod/pak0.pak");
    Action(menu.get(), "mnuRMB_Refresh_Patch")->trigger();
    EXPECT_EQ(ui->cboPatchName->count(), 3);
    EXPECT_EQ(ui->cboPatchName->currentText(), "mymod");
}

// A name ending in .dm2 retitles the frame "Demo". A listed map gives "Map" and a tool tip
// starting with the map and its creation time.
TEST_F(LaunchWindowMapsTest, MapTextSetsTheFrameCaption) {
    start();
    ui->cboMapName->setEditText("attract.dm2");
    EXPECT_EQ(ui->fraMapName->title(), "Demo");
    ui->cboMapName->setEditText("Zeta");
    EXPECT_EQ(ui->fraMapName->title(), "Map");
    EXPECT_TRUE(ui->cboMapName->toolTip().startsWith("'Zeta' created on "));
}

// F5 in the additional-parameters box rescans the mods, where newmod/game.so is enough to add one.
// It lists the maps of baseq2 together with mymod, keeps both edit texts, and leaves the window
// enabled again afterwards.
TEST_F(LaunchWindowMapsTest, F5RebuildsBothListsKeepingTheTexts) {
    start();
    ui->cboPatchName->setEditText("mymod");
    ui->cboMapName->setEditText("typed");
    tree.write("newmod/game.so");
    QTest::keyClick(ui->cboAddidCommand, Qt::Key_F5);
    EXPECT_EQ(ui->cboPatchName->count(), 3);
    EXPECT_EQ(ui->cboPatchName->currentText(), "mymod");
    EXPECT_EQ(ComboItems(ui->cboMapName),
              (QStringList{"base1", "base1", "ModMap", "PAKMAP", "q2dm1", "Zeta"}));
    EXPECT_EQ(ui->cboMapName->currentText(), "typed");
    EXPECT_TRUE(window->isEnabled());
}

// /path: names a directory that does not exist. The one prompt is answered Cancel, so Form_Load
// returns false, the program ends and the window is never shown.
TEST_F(LaunchWindowMapsTest, CancelledSearchForQuake2EndsTheStart) {
    prompter.answer(Prompter::Answer::Cancel);
    program = std::make_unique<ProgramState>("/path:" + tree.path() + "/missing");
    window = std::make_unique<frmMain>(*program, prompter);
    EXPECT_FALSE(window->Form_Load());
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(prompter.titles(), QStringList{"Quake2 Directory Does Not Exist"});
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the busy pointer is given back
}

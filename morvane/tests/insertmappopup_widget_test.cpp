/*
 * Tests the map pop-up that InsertMapPopup builds. BuildMapPopup returns a QMenu owned by the
 * caller, with Demos and Cins submenus holding .dm2 and .cin files for the game directory,
 * followed by Refresh and Random commands. The popup and the MapChooser act on the same
 * MapComboBox and group box. The fixture gives both of them the game directory through a lambda
 * that reads patch, so a test changes the directory just by assigning patch before it builds the
 * menu. Items turns a menu into values, so a whole submenu can be compared in one check.
 */
#include "launch/launcheroptions.h"
#include "launch/programstate.h"
#include "ui/comboitems.h"
#include "ui/insertmappopup.h"
#include "ui/mapchooser.h"
#include "ui/mapcombobox.h"

#include "support/fakequaketree.h"
#include "support/temptree.h"

#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// One menu entry as the user and the handler see it: the shown caption, whether it can be chosen,
// and the text held in its data. The defaulted equality lets lists of entries be compared with
// EXPECT_EQ.
struct Item {
    QString caption;
    bool enabled;
    QString data;
    bool operator==(const Item&) const = default;
};

// Collects the actions in display order, disabled placeholders included. Data is converted to a
// string, so an action without data reads as empty.
QList<Item> Items(QMenu* menu) {
    QList<Item> items;
    for (QAction* action : menu->actions())
        items.append({action->text(), action->isEnabled(), action->data().toString()});
    return items;
}

class InsertMapPopupTest : public ::testing::Test {
  protected:
    // The two lambdas read patch each time they are called, not once at construction, so later
    // assignments to patch take effect. base1.bsp gives the refresh and random commands a list of
    // exactly one map.
    InsertMapPopupTest()
        : chooser(box, &frame, program, options, [this] { return patch; }),
          popup(&button, box, chooser, program, [this] { return patch; }) {
        // Once frame is the parent, frame deletes box. button is declared after frame, so it is
        // destroyed first and leaves its parent before frame is torn down.
        box->setParent(&frame);
        button.setParent(&frame);
        tree.write("baseq2/maps/base1.bsp");
    }

    FakeQuakeTree tree;
    ProgramState program;
    LauncherOptions options;
    QGroupBox frame;
    // Nothing here deletes this pointer; frame takes it over once the constructor sets the parent.
    MapComboBox* box = new MapComboBox;
    QPushButton button;
    QString patch = "baseq2";
    // chooser and popup are declared after every member they are given, so those are built first;
    // popup is handed chooser and so must come after it.
    MapChooser chooser;
    InsertMapPopup popup;
};

// With only a map on disk, each submenu holds one disabled entry with empty data instead of being
// empty. The top level reads Demos, Cins, then the two commands.
TEST_F(InsertMapPopupTest, PlaceholdersWhenNothingIsFound) {
    std::unique_ptr<QMenu> menu = popup.BuildMapPopup();
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"Demos", "Cins", "Refresh Maps List", "Choose Random Map"}));
    EXPECT_EQ(Items(menu->findChild<QMenu*>("mnuMapPopup_Demos")),
              (QList<Item>{{"<No .dm2 Files Found>", false, ""}}));
    EXPECT_EQ(Items(menu->findChild<QMenu*>("mnuMapPopup_Cins")),
              (QList<Item>{{"<No .cin Files Found>", false, ""}}));
}

// duel.dm2 exists in both mymod and baseq2 and gives two identical entries. Building twice checks
// that a second build yields the same menu and that its handlers still act.
TEST_F(InsertMapPopupTest, GameDirectoryFirstAndChoosingSetsTheMapText) {
    tree.write("mymod/demos/duel.dm2");
    tree.write("baseq2/demos/duel.dm2");
    tree.write("baseq2/video/a&b.cin");
    patch = "mymod";
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<QMenu> menu = popup.BuildMapPopup();
        QMenu* demos = menu->findChild<QMenu*>("mnuMapPopup_Demos");
        EXPECT_EQ(Items(demos),
                  (QList<Item>{{"duel.dm2", true, "duel.dm2"}, {"duel.dm2", true, "duel.dm2"}}));
        QMenu* cins = menu->findChild<QMenu*>("mnuMapPopup_Cins");
        // ASSERT, so that first() below never runs on an empty submenu. Qt reads a single
        // ampersand as a shortcut marker, so the caption doubles it; the data keeps the real file
        // name.
        ASSERT_EQ(Items(cins), (QList<Item>{{"a&&b.cin", true, "a&b.cin"}}));
        // The data goes into the box, and the box's text change retitles the frame from the
        // extension.
        cins->actions().first()->trigger();
        EXPECT_EQ(box->currentText(), "a&b.cin");
        EXPECT_EQ(frame.title(), "Cin");
        demos->actions().first()->trigger();
        EXPECT_EQ(frame.title(), "Demo");
    }
}

#ifndef Q_OS_WIN
// A demo whose name is not valid text would be offered under a name found nowhere on disk:
// it is left out, as the map list leaves such maps out.
TEST_F(InsertMapPopupTest, NamesNotValidInTheLocalEncodingAreLeftOut) {
    tree.write("baseq2/demos/duel.dm2");
    tree.write("baseq2/video/intro.cin");
    // The paths are built from the encoded directory plus raw bytes, since these names cannot be
    // written as text. created() is asserted so that a file system refusing such names stops the
    // test instead of letting it pass without checking anything.
    const RawNamedFile badDemo(QFile::encodeName(tree.file("baseq2/demos")) + "/\xff\xfe.dm2");
    const RawNamedFile badCin(QFile::encodeName(tree.file("baseq2/video")) + "/caf\xe9.cin");
    ASSERT_TRUE(badDemo.created() && badCin.created());
    // The log is removed first so the comparison sees only lines from this build. DebugMode is
    // what makes the skipped names get logged.
    QFile::remove(ProgramState::DebugLogPath());
    program.DebugMode = true;
    std::unique_ptr<QMenu> menu = popup.BuildMapPopup();
    EXPECT_EQ(Items(menu->findChild<QMenu*>("mnuMapPopup_Demos")),
              (QList<Item>{{"duel.dm2", true, "duel.dm2"}}));
    EXPECT_EQ(Items(menu->findChild<QMenu*>("mnuMapPopup_Cins")),
              (QList<Item>{{"intro.cin", true, "intro.cin"}}));
    // Each skipped name is written with its directory joined by backslashes, undecodable bytes as
    // backslash-x escapes, and CRLF line ends.
    EXPECT_EQ(ReadTestFile(ProgramState::DebugLogPath()),
              "\t#demo name not valid in the local encoding, left out: "
              "baseq2\\demos\\\\xFF\\xFE.dm2\r\n"
              "\t#cin name not valid in the local encoding, left out: "
              "baseq2\\video\\caf\\xE9.cin\r\n");
    // Removed again so later tests do not start with this log.
    QFile::remove(ProgramState::DebugLogPath());
}
#endif

// Refresh fills the box with the one map on disk, so the random choice can only land on base1.
TEST_F(InsertMapPopupTest, RefreshAndRandomMap) {
    std::unique_ptr<QMenu> menu = popup.BuildMapPopup();
    menu->findChild<QAction*>("mnuMapPopup_RefreshMaps")->trigger();
    EXPECT_EQ(ComboItems(box), (QStringList{"base1"}));
    menu->findChild<QAction*>("mnuMapPopup_RandomMap")->trigger();
    EXPECT_EQ(box->currentText(), "base1");
}

// The menu opens at the button's top right corner: x 200 + width 30 = 230 and y 20, mapped from
// frame to screen coordinates.
TEST_F(InsertMapPopupTest, OpensAtTheButtonsRightEdgeLevelWithItsTop) {
    frame.resize(300, 100);
    button.setGeometry(200, 20, 30, 25);
    EXPECT_EQ(popup.PopupPosition(), frame.mapToGlobal(QPoint(230, 20)));
}

} // namespace

/*
 * Tests MapComboBox, the editable box of map names, and MapChooser, which fills it from game
 * directories and pak files and keeps the group box title and the box's tool tip in step with the
 * text. MapComboBox keeps its list in a stable, case-insensitive order and emits mapTextChanged
 * only for text changes that do not come from picking a list entry. MapChooser gets the game
 * directory from a callback through PatchName and follows the /nomap and /nopak switches.
 * LauncherOptions.AddIDMaps decides whether baseq2's pak maps join the list. The fixture spreads
 * maps over loose files and paks in baseq2, mymod and a directory whose pak holds no maps.
 */
#include "content/mapfiles.h"
#include "content/maplist.h"
#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"
#include "launch/programstate.h"
#include "platform/settingsstore.h"
#include "support/fakequaketree.h"
#include "support/pakfixture.h"
#include "ui/mapchooser.h"
#include "ui/mapcombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Equal names keep their given order, and added ones go after the equals already present. '_'
// (0x5F) sorts below 'a' (0x61), and é (0xE9) puts éma after q2dm1. Neither setMaps nor addMaps
// touches the text or selection or emits a signal; clearMaps empties the text and emits once.
TEST(MapComboBox, KeepsItsListSortedWithoutRegardToCaseWithDuplicates) {
    MapComboBox box;
    box.setEditText("typed");
    QSignalSpy changes(&box, &MapComboBox::mapTextChanged);

    box.setMaps({"q2dm1", "Émap", "Base2", "base10", "base1", "BASE1", "_x", "éma", "base1"});
    EXPECT_EQ(box.maps(), (QStringList{"_x", "base1", "BASE1", "base1", "base10", "Base2", "q2dm1",
                                       "éma", "Émap"}));
    box.addMaps({"Q2DM1", "a", "BASE1"});
    EXPECT_EQ(box.maps(), (QStringList{"_x", "a", "base1", "BASE1", "base1", "BASE1", "base10",
                                       "Base2", "q2dm1", "Q2DM1", "éma", "Émap"}));
    EXPECT_EQ(box.currentText(), "typed");
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(changes.count(), 0);

    box.clearMaps();
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.currentText(), "");
    EXPECT_EQ(changes.count(), 1);
}

// The order is decided on short keys first; names that agree in their first characters, hold
// characters beyond Latin-1 or differ only in case must still come out as a plain sort of
// their lower-cased texts by character code would put them, equal ones in their given order.
TEST(MapComboBox, SortsLikeLowerCasedTextsComparedByCharacterCode) {
    // Long shared prefixes, characters above Latin-1, mixed case and repeats are the cases where a
    // short key alone cannot decide the order.
    const QStringList given{
        "deathmatch10", "DeathMatch1", "deathmatcH1", "deathmatch", "ÿa", "Āb",  "āa",
        "ſx",           "中b",         "中a",         "ÿ",          "éé", "ÉÉz", "zzzzzzzzzz",
        "ZZZZZZZZZa",   "a\u00ffb",    "a\u0100a",    "b",          "B",  "b",   "a"};
    // The expected order comes from the rule itself: a stable sort on lower-cased UTF-16 code
    // units. The box must match it whatever shortcuts it takes.
    QStringList expected = given;
    std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        const QString x = a.toLower();
        const QString y = b.toLower();
        return std::lexicographical_compare(x.utf16(), x.utf16() + x.size(), y.utf16(),
                                            y.utf16() + y.size());
    });
    MapComboBox box;
    box.setMaps(given);
    EXPECT_EQ(box.maps(), expected);
}

// Although q2dm1 starts with q2, the text stays q2 and no entry is added. The signal fires once
// per typed character, two in all, and Return adds none.
TEST(MapComboBox, TypedTextIsNeitherCompletedNorAddedToTheList) {
    MapComboBox box;
    box.setMaps({"base1", "q2dm1"});
    box.show();
    QSignalSpy changes(&box, &MapComboBox::mapTextChanged);

    QTest::keyClicks(box.lineEdit(), "q2");
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.currentText(), "q2");
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.last().at(0).toString(), "q2");
}

// Picking q2dm1 from the open list emits nothing, while setting the text in code emits once with
// the new text.
TEST(MapComboBox, ChoosingFromTheListIsNotAChangeOfTheText) {
    MapComboBox box;
    box.setMaps({"base1", "q2dm1"});
    box.show();
    QSignalSpy changes(&box, &MapComboBox::mapTextChanged);

    box.showPopup();
    QAbstractItemView* list = box.view();
    const QRect item = list->visualRect(box.model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(box.currentText(), "q2dm1");
    EXPECT_EQ(changes.count(), 0);

    box.setEditText("base1.dm2");
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.last().at(0).toString(), "base1.dm2");
}

// base1 is both loose and in baseq2's pak, Zeta only loose, q2dm1 only in the pak, ModMap in
// mymod, and the pak in empty holds no maps. The game directory starts as mymod.
class MapChooserTest : public testing::Test {
  protected:
    MapChooserTest() {
        tree.write("baseq2/maps/base1.bsp");
        tree.write("baseq2/maps/Zeta.bsp");
        tree.write("baseq2/pak0.pak", PakFile({"maps/base1.bsp", "maps/q2dm1.bsp"}));
        tree.write("baseq2/video/intro.cin");
        tree.write("mymod/maps/ModMap.bsp");
        tree.write("empty/pak0.pak", PakFile({"sound/x.wav"}));
        frame.setTitle("Map");
    }

    // Each chooser is bound to the fixture's box and frame, and it reads gameDir at call time
    // through PatchName.
    MapChooser Chooser(const ProgramState& state) {
        return MapChooser(&box, &frame, state, options, [this] { return PatchName(gameDir); });
    }

    FakeQuakeTree tree;
    QGroupBox frame;
    MapComboBox box{&frame};
    LauncherOptions options;
    QString gameDir = "mymod";
};

// Even with /nomap, UpdateAllMaps lists everything: base1 twice (loose and pak), ModMap, q2dm1 and
// Zeta. The typed text stays, the box is left enabled and no busy cursor remains. With AddIDMaps
// off, the pak's base1 and q2dm1 drop out.
TEST_F(MapChooserTest, UpdateAllMapsListsEverythingSortedAndKeepsTheText) {
    const ProgramState state("/nomap");
    MapChooser chooser = Chooser(state);
    box.setEditText("not a map");

    chooser.UpdateAllMaps();
    EXPECT_EQ(box.maps(), (QStringList{"base1", "base1", "ModMap", "q2dm1", "Zeta"}));
    EXPECT_EQ(box.currentText(), "not a map");
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    options.AddIDMaps = false;
    chooser.UpdateAllMaps();
    EXPECT_EQ(box.maps(), (QStringList{"base1", "ModMap", "Zeta"}));

    // The tool tip follows the game directory the list was built for, the text staying.
    box.setEditText("ModMap");
    ASSERT_TRUE(box.toolTip().startsWith("'ModMap' created on "));
    // empty has neither loose maps nor a map in its pak, so ModMap is not found there and the tool
    // tip clears while the title stays Map.
    gameDir = "empty";
    chooser.UpdateAllMaps();
    EXPECT_EQ(box.currentText(), "ModMap");
    EXPECT_EQ(box.toolTip(), "");
    EXPECT_EQ(frame.title(), "Map");
}

// The rebuild takes the map's place from its own listing instead of looking it up again; the
// tool tip must come out as the look-up gives it, whichever directory holds the map.
TEST_F(MapChooserTest, ToolTipAfterARebuildIsTheLookedUpOne) {
    // A second ModMap differing in case and extension, and a map in a subdirectory, test case and
    // either slash in the text.
    tree.write("mymod/maps/modmap.BSP");
    tree.write("mymod/maps/sub/deep.bsp");
    const ProgramState state;
    MapChooser chooser = Chooser(state);
    // From mymod, zeta and base1 are still found through baseq2, while q2dm1, which exists only in
    // the pak, gets no tool tip.
    const struct {
        const char* gameDir;
        const char* text;
        bool found;
    } cases[] = {
        {"mymod", "ModMap", true},   {"mymod", "MODMAP", true},  {"mymod", "zeta", true},
        {"mymod", "q2dm1", false},   {"mymod", "Mod*", true},    {"mymod", "intro.cin", true},
        {"mymod", "nothing", false}, {"baseq2", "Zeta", true},   {"baseq2", "ModMap", false},
        {"BaseQ2", "base1", true},   {"empty", "ModMap", false}, {"mymod", "SUB\\Deep", true},
        {"mymod", "sub/deep", true},
    };
    for (const auto& c : cases) {
        gameDir = c.gameDir;
        box.setEditText(c.text);
        // A stale tool tip is set first, so a rebuild that skipped the look-up would leave it
        // showing.
        box.setToolTip("stale");
        chooser.UpdateAllMaps();
        // The expected text is MapToolTip's own result for the same directory and text, so the
        // rebuild must agree exactly with a direct look-up.
        EXPECT_EQ(box.toolTip().toStdString(), MapToolTip(PatchName(gameDir), c.text).toStdString())
            << c.gameDir << " " << c.text;
        EXPECT_EQ(!box.toolTip().isEmpty(), c.found) << c.gameDir << " " << c.text;
    }
}

// While held, a text change looks nothing up; the rebuild or the release brings the tool tip
// in step with the text once.
TEST_F(MapChooserTest, HeldToolTipFollowsTheTextOnce) {
    const ProgramState state;
    MapChooser chooser = Chooser(state);
    // While held, text changes still retitle the frame but leave the tool tip alone.
    chooser.HoldToolTip();
    box.setEditText("fight.dm2");
    EXPECT_EQ(frame.title(), "Demo");
    box.setEditText("ModMap");
    EXPECT_EQ(frame.title(), "Map");
    EXPECT_EQ(box.toolTip(), "");
    // The rebuild looks up the tool tip even while held; release then finds nothing pending and
    // keeps the tool tip set by hand.
    chooser.UpdateAllMaps();
    EXPECT_TRUE(box.toolTip().startsWith("'ModMap' created on "));
    box.setToolTip("kept");
    chooser.ReleaseToolTip();
    EXPECT_EQ(box.toolTip(), "kept"); // nothing left to look up

    chooser.HoldToolTip();
    box.setEditText("intro.cin");
    EXPECT_EQ(frame.title(), "Cin");
    EXPECT_EQ(box.toolTip(), "kept");
    // Release after a held change looks up once; after release, each change looks up again.
    chooser.ReleaseToolTip();
    EXPECT_TRUE(box.toolTip().startsWith("'intro.cin' created on "));
    box.setEditText("Zeta");
    EXPECT_TRUE(box.toolTip().startsWith("'Zeta' created on "));
}

// RefreshMaps lists only baseq2, loose maps and pak maps, and clears the text. RefreshPatchMaps
// lists only the game directory's maps; when that directory has none, it shows baseq2's list
// instead.
TEST_F(MapChooserTest, RefreshCommandsListOneDirectoryAndClearTheText) {
    const ProgramState state;
    MapChooser chooser = Chooser(state);
    box.setEditText("typed");

    chooser.mnuRMB_RefreshMaps_Click();
    EXPECT_EQ(box.maps(), (QStringList{"base1", "base1", "q2dm1", "Zeta"}));
    EXPECT_EQ(box.currentText(), "");

    chooser.mnuRMB_RefreshPatchMaps_Click();
    EXPECT_EQ(box.maps(), QStringList{"ModMap"});

    gameDir = "empty";
    chooser.mnuRMB_RefreshPatchMaps_Click();
    EXPECT_EQ(box.maps(), (QStringList{"base1", "base1", "q2dm1", "Zeta"}));
}

// With /nomap, AddMaps returns nullopt and both refresh commands list nothing; with /nopak, only
// the loose maps remain.
TEST_F(MapChooserTest, RefreshCommandsFollowTheCommandLine) {
    const ProgramState noMap("/nomap");
    MapChooser chooser = Chooser(noMap);
    QString dir = "baseq2";
    EXPECT_EQ(chooser.AddMaps(dir), std::nullopt);
    chooser.mnuRMB_RefreshMaps_Click();
    chooser.mnuRMB_RefreshPatchMaps_Click();
    EXPECT_EQ(box.count(), 0);

    const ProgramState noPak("/nopak");
    MapChooser loose = Chooser(noPak);
    loose.mnuRMB_RefreshMaps_Click();
    EXPECT_EQ(box.maps(), (QStringList{"base1", "Zeta"}));
}

// The extension decides the title: .cin gives Cin with a tool tip, .dm2 gives Demo with none here,
// and anything else gives Map. Losing the focus trims the blanks and looks the tool tip up for the
// trimmed name.
TEST_F(MapChooserTest, MapTextSetsTheFrameCaptionAndToolTip) {
    const ProgramState state;
    MapChooser chooser = Chooser(state);

    box.setEditText("intro.cin");
    EXPECT_EQ(frame.title(), "Cin");
    EXPECT_TRUE(box.toolTip().startsWith("'intro.cin' created on ")) << box.toolTip().toStdString();
    box.setEditText("fight.dm2");
    EXPECT_EQ(frame.title(), "Demo");
    EXPECT_EQ(box.toolTip(), "");
    box.setEditText("  base1 ");
    EXPECT_EQ(frame.title(), "Map");
    chooser.cboMapName_LostFocus();
    EXPECT_EQ(box.currentText(), "base1");
    EXPECT_TRUE(box.toolTip().startsWith("'base1' created on "));
}

// With an empty list the random choice leaves the text empty; with one entry it takes that entry.
TEST_F(MapChooserTest, RandomMapTakesAnEntryOfTheList) {
    const ProgramState state;
    MapChooser chooser = Chooser(state);
    chooser.mnuMapPopup_RandomMap_Click();
    EXPECT_EQ(box.currentText(), "");
    box.setMaps({"only"});
    chooser.mnuMapPopup_RandomMap_Click();
    EXPECT_EQ(box.currentText(), "only");
}

} // namespace

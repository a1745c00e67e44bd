/*
 * Tests GameDirBoxes on real combo boxes over a temporary game tree, where one editable patch box
 * and three companion boxes share the directory list it finds. The fixture writes a pack under
 * baseq2 and a game library under mymod, so at first only mymod is listed. One test checks that a
 * refresh rebuilds all four lists while each box keeps its typed text. The other checks that
 * leaving the patch box trims its text, and that a missing directory prompts and gives focus back.
 */
#include "launch/programstate.h"
#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "ui/gamedirboxes.h"

#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Keeps the list order, so comparisons check order as well as content.
QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}

class GameDirBoxesTest : public testing::Test {
  protected:
    GameDirBoxesTest() {
        tree.write("baseq2/pak0.pak");
        tree.write("mymod/gamex86.dll");
        for (QComboBox* box : {&patch, &armour, &mad, &entities})
            box->setEditable(true);
        armour.setEditText("Armour");
        mad.setEditText("MAD");
        entities.setEditText("Flame");
    }

    FakeQuakeTree tree;
    QWidget window;
    QComboBox patch{&window};
    QComboBox armour{&window};
    QComboBox mad{&window};
    QComboBox entities{&window};
    ProgramState state;
    // Members are built in declaration order, so the boxes and state exist before GameDirBoxes
    // takes their addresses.
    GameDirBoxes boxes{&patch, {&armour, &mad, &entities}, state};
};

TEST_F(GameDirBoxesTest, RefreshRebuildsEveryListAndKeepsEveryText) {
    patch.setEditText("typed");
    boxes.FindPatch();
    EXPECT_EQ(Items(patch), QStringList{"mymod"});
    tree.write("second/pak1.pak");

    boxes.mnuRMB_Refresh_Patch_Click();
    QStringList mods = Items(patch);
    mods.sort();
    EXPECT_EQ(mods, (QStringList{"mymod", "second"}));
    EXPECT_EQ(patch.currentText(), "typed");
    for (QComboBox* box : {&armour, &mad, &entities})
        EXPECT_EQ(Items(*box), Items(patch));
    EXPECT_EQ(armour.currentText(), "Armour");
    EXPECT_EQ(mad.currentText(), "MAD");
    EXPECT_EQ(entities.currentText(), "Flame");
}

TEST_F(GameDirBoxesTest, LeavingTheBoxChecksTheDirectory) {
    ScriptedPrompter prompter;
    patch.setEditText(" mymod  ");
    EXPECT_TRUE(boxes.cboPatchName_LostFocus(prompter));
    EXPECT_EQ(patch.currentText(), "mymod");

    window.show();
    window.activateWindow();
    // The later focus check needs a shown, active window, since focus only moves inside one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    armour.setFocus();
    prompter.answer(Prompter::Answer::Ok);
    patch.setEditText("nomod ");
    EXPECT_FALSE(boxes.cboPatchName_LostFocus(prompter));
    EXPECT_EQ(patch.currentText(), "nomod");
    EXPECT_EQ(prompter.titles(), QStringList{"Directory Not Found!"});
    // Lets queued focus events run before the test checks that focus came back to the patch box.
    QCoreApplication::processEvents();
    EXPECT_TRUE(patch.hasFocus());
}

} // namespace

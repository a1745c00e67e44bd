/*
 * Drives the launch window's map rename and delete controls through the fixture's scripted
 * prompter, then checks the files left on disk, the map combo box's items and its edit text. Each
 * test calls start() after the constructor has laid out a baseq2 tree. It queues the prompter's
 * answers before the click or key press that asks, and afterwards reads the recorded calls;
 * exhausted() shows that every queued answer was used. Loose maps, a map found only in pak0.pak, a
 * companion .pts file, an extensionless file and a demo give each branch a target.
 */
#include "ui/comboitems.h"
#include "ui/mapcombobox.h"

#include "support/launchwindowfixture.h"
#include "support/pakfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MapFileButtonsTest : public LaunchWindowFixture {
  protected:
    // Tree shared by every test. base1 has a .pts companion. base10 shares base1's prefix. notes
    // has no extension, so it is listed as no map yet still blocks that name. paked exists only
    // inside the pack.
    MapFileButtonsTest() {
        tree.write("baseq2/maps/base1.bsp");
        tree.write("baseq2/maps/base1.pts");
        tree.write("baseq2/maps/base10.bsp");
        tree.write("baseq2/maps/q2dm1.bsp");
        tree.write("baseq2/maps/notes");
        tree.write("baseq2/pak0.pak", PakFile({"maps/paked.bsp"}));
        tree.write("baseq2/demos/demo1.dm2");
    }
    // Sorted names of the plain files in baseq2/maps, so the expectations do not depend on
    // directory order.
    QStringList Maps() const {
        QStringList names = QDir(tree.file("baseq2/maps")).entryList(QDir::Files);
        names.sort();
        return names;
    }
};

// Rename rejects each answer in turn and asks again: a name with a space, Base1 (base1 in other
// case), the extensionless file notes and the existing q2dm1. Only then is newbase accepted. Each
// rejection is one message box answered by a queued Ok, so the queue alternates text and Ok
// answers.
TEST_F(MapFileButtonsTest, RenameAsksAgainUntilTheNameCanBeUsed) {
    start();
    // The surrounding spaces are trimmed, so the first prompt names 'base1'.
    ui->cboMapName->setEditText(" base1 ");
    prompter.answerText("my map").answer(Prompter::Answer::Ok);
    prompter.answerText("Base1").answer(Prompter::Answer::Ok);
    prompter.answerText("notes").answer(Prompter::Answer::Ok);
    prompter.answerText("q2dm1").answer(Prompter::Answer::Ok);
    prompter.answerText("newbase");
    // F2 pressed in the combo box starts the rename, and every queued answer has been consumed by
    // the time keyClick returns.
    QTest::keyClick(ui->cboMapName, Qt::Key_F2);

    EXPECT_TRUE(prompter.exhausted());
    EXPECT_EQ(prompter.titles(), (QStringList{"Rename Map", "Map Base1 already exists",
                                              "Already Exsits", "Map q2dm1 already exists"}));
    const auto& calls = prompter.calls();
    EXPECT_EQ(calls[0].text, "Enter new name for 'base1'");
    EXPECT_EQ(calls[1].icon, Prompter::Icon::Critical);
    EXPECT_EQ(calls[1].text, "A map name can not contain any of the following characters:\r\n"
                             "      \\ / : ; * \" ? < > | or a space");
    EXPECT_EQ(calls[3].text, "A map named Base1 aleady exists in\r\n'baseq2\\maps\\.Please use "
                             "another name");
    EXPECT_EQ(calls[5].text, "A map named 'notes' already exsists in 'baseq2\\maps\\'");
    // Only base1.bsp is renamed; its base1.pts companion stays under the old name.
    EXPECT_EQ(Maps(),
              (QStringList{"base1.pts", "base10.bsp", "newbase.bsp", "notes", "q2dm1.bsp"}));
    // The old entry leaves the list, newbase joins it, and paked from the pack remains.
    EXPECT_EQ(ComboItems(ui->cboMapName), (QStringList{"base10", "newbase", "paked", "q2dm1"}));
    EXPECT_EQ(ui->cboMapName->currentText(), "newbase");
}

TEST_F(MapFileButtonsTest, RenameRefusesMapsOnlyInPacksAndStopsOnCancel) {
    start();
    ui->cboMapName->setEditText("paked");
    prompter.answer(Prompter::Answer::Ok);
    ui->cmdRenameMap->click();
    EXPECT_EQ(prompter.calls().last().title, "Unable To Rename Map!");
    EXPECT_EQ(prompter.calls().last().text, "Map 'paked' not found\r\nUnable to rename");

    ui->cboMapName->setEditText("");
    prompter.answer(Prompter::Answer::Ok);
    ui->cmdRenameMap->click();
    EXPECT_EQ(prompter.calls().last().title, "No Map!");

    ui->cboMapName->setEditText("base1");
    prompter.answerText("");
    ui->cmdRenameMap->click();
    EXPECT_TRUE(prompter.exhausted());
    EXPECT_TRUE(QFile::exists(tree.file("baseq2/maps/base1.bsp")));
}

// A demo name carries its extension: the answer intro becomes intro.dm2 in baseq2/demos, the combo
// text follows it and the frame caption switches to Demo.
TEST_F(MapFileButtonsTest, RenameOfADemoKeepsItsExtension) {
    start();
    ui->cboMapName->setEditText("demo1.dm2");
    prompter.answerText("intro");
    ui->cmdRenameMap->click();
    EXPECT_TRUE(QFile::exists(tree.file("baseq2/demos/intro.dm2")));
    EXPECT_EQ(ui->cboMapName->currentText(), "intro.dm2");
    EXPECT_EQ(ui->fraMapName->title(), "Demo");
}

// Delete asks first, with No as the default button for maps and Yes for demos. After a deletion
// the entry leaves the list and the text follows RemoveDeletedMap's rule. The text empties when
// the name was not listed or is a demo.
TEST_F(MapFileButtonsTest, DeleteConfirmsThenUpdatesListAndText) {
    start();
    EXPECT_EQ(ComboItems(ui->cboMapName), (QStringList{"base1", "base10", "paked", "q2dm1"}));
    ui->cboMapName->setEditText("q2dm1");
    prompter.answer(Prompter::Answer::No);
    ui->cmdDeleteMap->click();
    EXPECT_EQ(prompter.calls().last().defaultAnswer, Prompter::Answer::No);
    // Answering No leaves the file in place.
    EXPECT_TRUE(QFile::exists(tree.file("baseq2/maps/q2dm1.bsp")));

    prompter.answer(Prompter::Answer::Yes);
    ui->cmdDeleteMap->click();
    EXPECT_EQ(ComboItems(ui->cboMapName), (QStringList{"base1", "base10", "paked"}));
    // The text becomes the first entry left, base1.
    EXPECT_EQ(ui->cboMapName->currentText(), "base1");

    // A map added after the list was built: the list stays, the text empties.
    tree.write("baseq2/maps/fresh.bsp");
    ui->cboMapName->setEditText("fresh");
    prompter.answer(Prompter::Answer::Yes);
    ui->cmdDeleteMap->click();
    EXPECT_EQ(ComboItems(ui->cboMapName), (QStringList{"base1", "base10", "paked"}));
    EXPECT_EQ(ui->cboMapName->currentText(), "");

    ui->cboMapName->setEditText("base1");
    prompter.answer(Prompter::Answer::Yes);
    ui->cmdDeleteMap->click();
    // base1.pts goes with base1.bsp here, unlike on rename; notes is not treated as a companion.
    EXPECT_EQ(Maps(), (QStringList{"base10.bsp", "notes"}));
    // With base1 gone, base10 is the first entry left.
    EXPECT_EQ(ui->cboMapName->currentText(), "base10");

    ui->cboMapName->setEditText("demo1.dm2");
    prompter.answer(Prompter::Answer::Yes);
    ui->cmdDeleteMap->click();
    EXPECT_EQ(prompter.calls().last().defaultAnswer, Prompter::Answer::Yes);
    EXPECT_FALSE(QFile::exists(tree.file("baseq2/demos/demo1.dm2")));
    EXPECT_EQ(ui->cboMapName->currentText(), "");
    EXPECT_TRUE(prompter.exhausted());
}

} // namespace

/*
 * Tests the map and demo file operations without a window. First come pure helpers that pick the
 * files to delete and the next combo text. Then DeleteMap, RenameMap, RenameFile, DeleteFile and
 * NamedFileDir run against a FakeQuakeTree, with a ScriptedPrompter whose answers are queued
 * before each call. The fixture puts base1 in both baseq2 and mymod, demos in baseq2/demos, and a
 * bsp at the tree root. This lets the files that remain show lookup by game directory, fallback to
 * baseq2 and refused escapes outside the tree.
 */
#include "content/mapfileops.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Sorts a copy so comparisons ignore the order of directory listings and of the function's result.
QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

TEST(MapFilesToDeleteTest, CompanionsAreMatchedLiterally) {
    const QStringList dir{"base1.bsp", "base1.pts",  "BASE1.LIN", "base10.bsp", "base1x.pts",
                          "base1",     "xbase1.bsp", "Base1.bsp", "Base1.pts",  "base1.bsp.bak"};
    const struct {
        const char* map;
        const char* bsp;
        bool all;
        QStringList expected;
    } cases[] = {
        // Base1.bsp is another map (a case twin); its own files stay.
        {"base1", "base1.bsp", true, {"base1.bsp", "base1.pts", "BASE1.LIN", "base1.bsp.bak"}},
        {"Base1", "Base1.bsp", true, {"BASE1.LIN", "Base1.bsp", "Base1.pts"}},
        {"base1", "base1.bsp", false, {"base1.bsp"}},
        {"base10", "base10.bsp", true, {"base10.bsp"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sorted(MapFilesToDelete(dir, c.map, c.bsp, c.all)), Sorted(c.expected)) << c.map;
}

// RemoveDeletedMap removes one entry matching the name ignoring case; among case twins, the one
// spelt exactly as the name is removed. It returns the first entry left when at least two remain,
// and empty when one or none remains. For example, {a,b,c} minus B leaves {a,c} and returns a,
// while {a,b} minus a leaves {b} and returns empty. With no match it returns nullopt and leaves
// the list unchanged.
TEST(RemoveDeletedMapTest, NextMapText) {
    const struct {
        QStringList maps;
        const char* removed;
        std::optional<QString> text;
        QStringList left;
    } cases[] = {
        {{"a", "b", "c"}, "c", "a", {"a", "b"}},
        {{"a", "b", "c"}, "B", "a", {"a", "c"}},
        {{"a", "b", "c"}, "a", "b", {"b", "c"}},
        {{"a", "b"}, "a", "", {"b"}},
        {{"a"}, "a", "", {}},
        {{"a", "a", "b"}, "A", "a", {"a", "b"}},
        // Case twins: the entry spelt exactly as the deleted map goes, else the first match.
        {{"base1", "Base1", "q2dm1"}, "Base1", "base1", {"base1", "q2dm1"}},
        {{"Base1", "base1", "q2dm1"}, "base1", "Base1", {"Base1", "q2dm1"}},
        {{"base1", "Base1", "q2dm1"}, "BASE1", "Base1", {"Base1", "q2dm1"}},
        {{"a", "b"}, "zz", std::nullopt, {"a", "b"}},
    };
    for (const auto& c : cases) {
        QStringList maps = c.maps;
        EXPECT_EQ(RemoveDeletedMap(maps, c.removed), c.text) << c.removed;
        EXPECT_EQ(maps, c.left) << c.removed;
    }
}

// Each test gets a fresh tree: base1 with a .pts companion in baseq2, another base1 in mymod, two
// demos, and outside.bsp at the tree root beyond any game directory.
class MapFileOpsTest : public ::testing::Test {
  protected:
    MapFileOpsTest() {
        for (const char* name :
             {"baseq2/maps/base1.bsp", "baseq2/maps/base1.pts", "baseq2/maps/base10.bsp",
              "baseq2/maps/q2dm1.bsp", "baseq2/maps/q2dm2.bsp", "mymod/maps/base1.bsp",
              "baseq2/demos/demo1.dm2", "baseq2/demos/demo3.dm2", "outside.bsp"})
            tree.write(name);
    }
    // Sorted plain-file names in one directory of the tree, used to check what an operation left.
    QStringList Files(const QString& dir) const {
        return Sorted(QDir(tree.file(dir)).entryList(QDir::Files));
    }

    FakeQuakeTree tree;
    ScriptedPrompter prompter;
};

// Texts with wildcards or path parts name no file: nothing is asked and nothing deleted.
TEST_F(MapFileOpsTest, WildcardAndPathTextsAreNotFound) {
    // The backslash and slash paths both try to reach outside.bsp. Each text gets one error box
    // from DeleteMap and one from RenameMap, each closed by the queued Ok.
    for (const char* text : {"*", "q2dm?", "..\\..\\outside", "../../outside", "base1*"}) {
        prompter.answer(Prompter::Answer::Ok);
        EXPECT_FALSE(DeleteMap(text, "baseq2", true, prompter)) << text;
        EXPECT_EQ(prompter.calls().last().title, "Delete Map Error!");
        prompter.answer(Prompter::Answer::Ok);
        EXPECT_EQ(RenameMap(text, "baseq2", prompter), std::nullopt) << text;
        EXPECT_EQ(prompter.calls().last().title, "Unable To Rename Map!");
    }
    prompter.answer(Prompter::Answer::Ok);
    // A wildcard demo name fails the same way through DeleteFile.
    EXPECT_FALSE(DeleteFile("*.dm2", NamedFileDir("baseq2", "*.dm2", "demos\\"), "demo", prompter));
    EXPECT_EQ(prompter.calls().last().text, "Unable to find demo *.dm2");
    // These are the fixture's counts, so nothing was removed.
    EXPECT_EQ(Files("baseq2/maps").size(), 5);
    EXPECT_EQ(Files("baseq2/demos").size(), 2);
    EXPECT_TRUE(QFile::exists(tree.file("outside.bsp")));
}

// BASE1 with mymod as game directory takes mymod's base1 and leaves baseq2's copy. A second delete
// then finds only baseq2's base1 and takes base1.pts with it.
TEST_F(MapFileOpsTest, DeleteMapTakesTheGameDirectorysCopyAndItsCompanions) {
    prompter.answer(Prompter::Answer::Yes);
    EXPECT_TRUE(DeleteMap("BASE1", "mymod", true, prompter));
    EXPECT_EQ(prompter.calls()[0].title, "Confirm Map Deletion");
    EXPECT_EQ(prompter.calls()[0].text, "Are you sure you want to delete the map \r\n'BASE1'?");
    EXPECT_EQ(prompter.calls()[0].defaultAnswer, Prompter::Answer::No);
    EXPECT_TRUE(Files("mymod/maps").isEmpty());
    EXPECT_EQ(Files("baseq2/maps").size(), 5);

    prompter.answer(Prompter::Answer::Yes);
    EXPECT_TRUE(DeleteMap("base1", "mymod", true, prompter));
    EXPECT_EQ(Files("baseq2/maps"), (QStringList{"base10.bsp", "q2dm1.bsp", "q2dm2.bsp"}));
}

// The cases run in sequence on one file, and each successful rename becomes the next case's
// starting name. demo1.dm2 becomes demo2.dm2 (spaces trimmed, extension added), then demo4.DM2 (an
// extension typed in any case is kept). DEMO4.dm2 differs only in case and does nothing. An empty
// answer cancels. .dm2, a:b and d? are invalid, and demo3 collides with an existing demo.
TEST_F(MapFileOpsTest, RenameFileOfADemo) {
    const struct {
        const char* answer;
        const char* result;
        const char* title; // of the box shown, if any
    } cases[] = {
        {"  demo2  ", "demo2.dm2", nullptr},
        {"demo4.DM2", "demo4.DM2", nullptr},
        {"DEMO4.dm2", "", nullptr}, // the same name in other letter case: nothing to do
        {"", "", nullptr},
        {".dm2", "", "Invalid Name!"},
        {"a:b", "", "Invalid Name!"},
        {"d?", "", "Invalid Name!"},
        {"demo3", "", "Can't rename demo"},
    };
    QString current = "demo1.dm2";
    for (const auto& c : cases) {
        // Calls made so far, so each case can be checked for one prompt plus one box when a title
        // is expected.
        const qsizetype asked = prompter.calls().size();
        prompter.answerText(c.answer);
        if (c.title)
            prompter.answer(Prompter::Answer::Ok);
        const QString renamed = RenameFile(current, "baseq2\\demos\\", prompter, "demo", ".dm2", 4);
        EXPECT_EQ(renamed, c.result) << c.answer;
        EXPECT_EQ(prompter.calls().size(), asked + (c.title ? 2 : 1)) << c.answer;
        if (c.title) {
            EXPECT_EQ(prompter.calls().last().title, c.title) << c.answer;
        }
        if (!renamed.isEmpty())
            current = renamed;
    }
    // demo1 was renamed twice and ends as demo4.DM2; demo3 is untouched.
    EXPECT_EQ(Files("baseq2/demos"), (QStringList{"demo3.dm2", "demo4.DM2"}));
    EXPECT_EQ(prompter.calls()[0].text, "Enter a new name for this demo");
    EXPECT_EQ(prompter.calls()[0].proposal, "demo1.dm2");
    EXPECT_EQ(prompter.calls().last().text,
              "A demo named 'demo3.dm2' already exsists in 'baseq2\\demos\\'");
}

TEST_F(MapFileOpsTest, DeleteFileAsksWithYesAsDefault) {
    // The No answer keeps the file and gives false; the Yes answer then deletes it.
    prompter.answer(Prompter::Answer::No).answer(Prompter::Answer::Yes);
    EXPECT_FALSE(DeleteFile("demo1.dm2", "baseq2\\demos\\", "demo", prompter));
    EXPECT_TRUE(DeleteFile("demo1.dm2", "baseq2\\demos\\", "demo", prompter));
    EXPECT_EQ(prompter.calls()[0].title, "Delete demo?");
    EXPECT_EQ(prompter.calls()[0].text, "Are you sure you want to delete\r\nthe demo  demo1.dm2?");
    EXPECT_EQ(prompter.calls()[0].defaultAnswer, Prompter::Answer::Yes);
    EXPECT_EQ(Files("baseq2/demos"), (QStringList{"demo3.dm2"}));
}

#ifndef Q_OS_WIN
// Case twins on a case-sensitive file system (dup.bsp and Dup.bsp are two maps): a text spelt
// exactly as one of them names that one; a third spelling names neither, so nothing is asked,
// deleted or renamed.
TEST_F(MapFileOpsTest, ATextMatchingTwinsOnlyInOtherCaseIsNotFound) {
    for (const char* name : {"baseq2/maps/dup.bsp", "baseq2/maps/Dup.bsp", "baseq2/maps/Dup.pts",
                             "baseq2/demos/twin.dm2", "baseq2/demos/Twin.dm2"})
        tree.write(name);
    prompter.answer(Prompter::Answer::Ok).answer(Prompter::Answer::Ok);
    EXPECT_FALSE(DeleteMap("DUP", "baseq2", true, prompter));
    EXPECT_EQ(RenameMap("DUP", "baseq2", prompter), std::nullopt);
    EXPECT_EQ(prompter.titles(), (QStringList{"Delete Map Error!", "Unable To Rename Map!"}));
    // NamedFileDir follows the same rule for demos. TWIN.dm2 finds neither twin, while DEMO1.DM2,
    // which has no twin, is still found ignoring case.
    EXPECT_EQ(NamedFileDir("baseq2", "TWIN.dm2", "demos\\"), "");
    EXPECT_EQ(NamedFileDir("baseq2", "Twin.dm2", "demos\\"), "baseq2\\demos\\");
    EXPECT_EQ(NamedFileDir("baseq2", "DEMO1.DM2", "demos\\"), "baseq2\\demos\\");

    prompter.answer(Prompter::Answer::Yes);
    // Deleting Dup takes Dup.bsp and its Dup.pts and leaves dup.bsp.
    EXPECT_TRUE(DeleteMap("Dup", "baseq2", true, prompter));
    EXPECT_EQ(Files("baseq2/maps"), (QStringList{"base1.bsp", "base1.pts", "base10.bsp", "dup.bsp",
                                                 "q2dm1.bsp", "q2dm2.bsp"}));
    EXPECT_EQ(Files("baseq2/demos"),
              (QStringList{"Twin.dm2", "demo1.dm2", "demo3.dm2", "twin.dm2"}));
}
#endif

} // namespace

/*
 * Tests the game-directory helpers against a temporary tree. FindPatch should list the
 * subdirectories that hold a game library or a pack. CheckGameDir should trim the typed name in
 * place and prompt only when a non-blank name has no directory.
 */
#include "launch/programstate.h"
#include "persist/gamedirs.h"
#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(GameDirs, FindPatchListsDirectoriesWithAGameLibraryOrAPack) {
    FakeQuakeTree tree;
    tree.write("baseq2/pak0.pak");
    tree.write("BaseQ2x/gamex86.dll");
    tree.write("BASEQ2/gamex86.dll");
    tree.write("Upper/Game.DLL");
    tree.write("linuxmod/gamex86_64.so");
    tree.write("paked/extra.PAK");
    tree.write("mapsonly/maps/base1.bsp");
    tree.write("configs/autoexec.cfg");
    tree.write(".hidden/gamex86.dll");
    // A directory named like a library, a hidden directory and files at the root must not count,
    // and baseq2 is left out in any letter case while BaseQ2x stays.
    tree.write("libdir/game.dll/inside");
    tree.write("gamex86.dll");

    QStringList mods = FindPatch(ProgramState());
    mods.sort();
    EXPECT_EQ(mods, (QStringList{"BaseQ2x", "Upper", "linuxmod", "paked"}));
}

TEST(GameDirs, LeavingTheBoxTrimsAndReportsAMissingDirectory) {
    FakeQuakeTree tree;
    QDir(tree.path()).mkpath("mymod");
    ScriptedPrompter prompter;

    // "MyMod" passes against the directory mymod, so the lookup ignores case, and blank names pass
    // with no prompt at all.
    for (const char* existing : {"  MyMod ", "", "   "}) {
        QString text = QString::fromLatin1(existing);
        EXPECT_TRUE(CheckGameDir(text, prompter)) << existing;
        EXPECT_EQ(text, QString::fromLatin1(existing).trimmed());
    }
    EXPECT_TRUE(prompter.calls().isEmpty());

    prompter.answer(Prompter::Answer::Ok);
    QString text = " nomod ";
    EXPECT_FALSE(CheckGameDir(text, prompter));
    EXPECT_EQ(text, "nomod");
    ASSERT_EQ(prompter.calls().size(), 1);
    const auto& call = prompter.calls()[0];
    EXPECT_EQ(call.icon, Prompter::Icon::Information);
    EXPECT_EQ(call.buttons, Prompter::Buttons::Ok);
    EXPECT_EQ(call.title, "Directory Not Found!");
    EXPECT_EQ(call.text, "The nomod directory could not be found\n"
                         "Plese check that you have correctly installed the mod");
}

} // namespace

#include "launch/programstate.h"
#include "persist/gamedirs.h"
#include "support/quaketree.h"
#include "support/scriptedprompter.h"

#include <gtest/gtest.h>

namespace {

TEST(GameDirs, FindPatchListsDirectoriesWithAGameLibraryOrAPack) {
    QuakeTree tree;
    tree.file("baseq2/pak0.pak");
    tree.file("BaseQ2x/gamex86.dll");
    tree.file("BASEQ2/gamex86.dll");
    tree.file("Upper/Game.DLL");
    tree.file("linuxmod/gamex86_64.so");
    tree.file("paked/extra.PAK");
    tree.file("mapsonly/maps/base1.bsp");
    tree.file("configs/autoexec.cfg");
    tree.file(".hidden/gamex86.dll");
    tree.file("libdir/game.dll/inside");
    tree.file("gamex86.dll");

    QStringList mods = FindPatch(ProgramState());
    mods.sort();
    EXPECT_EQ(mods, (QStringList{"BaseQ2x", "Upper", "linuxmod", "paked"}));
}

TEST(GameDirs, LeavingTheBoxTrimsAndReportsAMissingDirectory) {
    QuakeTree tree;
    tree.directory("mymod");
    ScriptedPrompter prompter;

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

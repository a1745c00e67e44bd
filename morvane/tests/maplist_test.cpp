/*
 * Tests how map names are gathered for the combo box: loose .bsp files in a maps folder, pack
 * entries under maps/, and a game directory combined with baseq2. It also covers the command-line
 * switches that decide whether maps are listed, the debug log lines written while listing, the
 * Sort Maps setting and the random pick. AllMapsFixture places base1 both loose and packed in
 * baseq2, plus a loose copy in mymod, so duplicates from each source can be counted.
 */
#include "content/maplist.h"
#include "launch/programstate.h"
#include "platform/settingsstore.h"
#include "support/fakequaketree.h"
#include "support/pakfixture.h"
#include "support/temptree.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// The name is cut at the first .bsp in any case, so two.bsp.bsp lists as two. A bare .bsp,
// .hidden.bsp, the directory dir.bsp and other extensions, including old.bsp.bak, are left out.
// The game directory matches ignoring case.
TEST(MapList, LooseMapsAreNamedUpToTheirFirstBspExtension) {
    FakeQuakeTree tree;
    for (const char* name : {"Q2DM1.BSP", "base1.bsp", "two.bsp.bsp", ".bsp", ".hidden.bsp",
                             "notes.txt", "old.bsp.bak"})
        tree.write(QStringLiteral("baseq2/maps/") + name);
    QDir(tree.path()).mkpath("baseq2/maps/dir.bsp");

    QStringList maps;
    ListMaps("BaseQ2", maps);
    EXPECT_EQ(Sorted(maps), (QStringList{"Q2DM1", "base1", "two"}));
}

// baseq2 holds base1 loose and in pak0, q2dm1 in pak0 and base2 in pak2; mymod holds base1 and
// modmap loose and modpak in its pack.
struct AllMapsFixture {
    AllMapsFixture() {
        tree.write("baseq2/maps/base1.bsp");
        tree.write("baseq2/pak0.pak", PakFile({"maps/base1.bsp", "maps/q2dm1.bsp"}));
        tree.write("baseq2/pak2.pak", PakFile({"maps/base2.bsp"}));
        tree.write("mymod/maps/base1.bsp");
        tree.write("mymod/maps/modmap.bsp");
        tree.write("mymod/pak0.pak", PakFile({"maps/modpak.bsp"}));
    }
    FakeQuakeTree tree;
};

// Nothing is merged: with packs, base1 appears three times, from baseq2's loose files, pak0 and
// mymod. Without packs only the loose files of both directories count. A game directory that is
// baseq2 is read once.
TEST(MapList, AllMapsListsGameDirectoryAndBaseq2WithTheirPacksKeepingDuplicates) {
    AllMapsFixture fixture;
    const ProgramState state;
    EXPECT_EQ(Sorted(AllMaps(state, "mymod", true)),
              (QStringList{"base1", "base1", "base1", "base2", "modmap", "modpak", "q2dm1"}));
    EXPECT_EQ(Sorted(AllMaps(state, "mymod", false)), (QStringList{"base1", "base1", "modmap"}));
    EXPECT_EQ(Sorted(AllMaps(state, "BaseQ2", true)),
              (QStringList{"base1", "base1", "base2", "q2dm1"}));
}

// With DebugMode set, listing writes one CRLF-ended line even for an empty tree. The old log is
// removed first so only this run's text is read.
TEST(MapList, AllMapsLogsTheListing) {
    FakeQuakeTree tree;
    QFile::remove(ProgramState::DebugLogPath());
    ProgramState state;
    state.DebugMode = true;
    AllMaps(state, "baseq2", true);
    QFile log(ProgramState::DebugLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("Listing maps...\r\n"));
    log.remove();
}

#ifndef Q_OS_WIN
// A name whose bytes are not UTF-8 would become a name with replacement characters that the
// engine finds nowhere: such loose files and pack entries are left out, one log line each.
TEST(MapList, NamesNotValidInTheLocalEncodingAreLeftOutAndLogged) {
    FakeQuakeTree tree;
    tree.write("baseq2/maps/base1.bsp");
    // The name is built from raw bytes: the encoded directory plus a byte that is not valid UTF-8.
    const RawNamedFile badFile(QFile::encodeName(tree.file("baseq2/maps")) + "/caf\xe9.bsp");
    ASSERT_TRUE(badFile.created());
    tree.write("baseq2/pak0.pak", PakFile({"maps/q2dm1.bsp", "maps/bad\xff.bsp"}));
    QFile::remove(ProgramState::DebugLogPath());
    ProgramState state;
    state.DebugMode = true;

    // Both AllMaps and AddMapsOf leave out the two bad names and log them, so the expected log
    // holds the two lines twice. A bad byte appears in the log as a hex escape.
    EXPECT_EQ(Sorted(AllMaps(state, "baseq2", true)), (QStringList{"base1", "q2dm1"}));
    QString dir = "baseq2";
    QStringList maps;
    AddMapsOf(dir, state, true, maps);
    EXPECT_EQ(Sorted(maps), (QStringList{"base1", "q2dm1"}));

    const QByteArray lines =
        "\t#map name not valid in the local encoding, left out: baseq2\\maps\\caf\\xE9.bsp\r\n"
        "\t#map name not valid in the local encoding, left out: baseq2\\pak0.pak: "
        "maps/bad\\xFF.bsp\r\n";
    QFile log(ProgramState::DebugLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "Listing maps...\r\n" + lines + lines);
    log.remove();
}
#endif

// /GO:NOW and /nomap disallow listing. /nopak in any case drops pack entries only when it is the
// whole command line; with another switch or a leading space, packs are still read.
TEST(MapList, AddMapsFollowsTheCommandLine) {
    struct Case {
        const char* commandLine;
        bool allowed;
        QStringList maps;
    };
    const QStringList withPacks{"base1", "base1", "base2", "q2dm1"};
    const QStringList loose{"base1"};
    const Case cases[] = {
        {"", true, withPacks},
        {"/GO:NOW", false, {}},
        {"/map:x /nomap", false, {}},
        {"/NoPak", true, loose},
        {"/nopak /debug", true, withPacks},
        {" /nopak", true, withPacks},
    };
    AllMapsFixture fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        const ProgramState state(QString::fromLatin1(c.commandLine));
        EXPECT_EQ(AddMapsAllowed(state), c.allowed);
        if (!c.allowed)
            continue;
        // AddMapsOf trims the directory it is given in place.
        QString dir = "  baseq2 ";
        QStringList maps;
        AddMapsOf(dir, state, true, maps);
        EXPECT_EQ(dir, "baseq2");
        EXPECT_EQ(Sorted(maps), c.maps);
    }
}

// Only an empty list from a directory other than baseq2, compared ignoring case, counts as
// failure.
TEST(MapList, AddMapsResultIsFalseOnlyForAnEmptyListOfAnotherDirectory) {
    EXPECT_FALSE(AddMapsResult("mymod", 0));
    EXPECT_TRUE(AddMapsResult("mymod", 1));
    EXPECT_TRUE(AddMapsResult("BaseQ2", 0));
}

// The value is read as a leading number: 1, 1.0, 1abc and a leading space all give 1 and request
// sorting. 0, 2, 10 and non-numbers do not.
TEST(MapList, SortMapsReadsSortMapsAsANumber) {
    const std::pair<const char*, bool> cases[] = {
        {"1", true},  {" 1", true},  {"1.0", true},  {"1abc", true}, {"0", false},
        {"2", false}, {"10", false}, {"abc", false}, {"", false},
    };
    for (const auto& [value, sorts] : cases) {
        SCOPED_TRACE(value);
        platform::WriteSetting(AppTitle, "Settings", "Sort Maps", QString::fromLatin1(value));
        EXPECT_EQ(SortMapsRequested(), sorts);
    }
    // Leaves a non-sorting value so later tests see sorting off.
    platform::WriteSetting(AppTitle, "Settings", "Sort Maps", "0");
}

// An empty list gives a null QString and a single entry is always chosen; twenty draws from three
// always stay inside the list.
TEST(MapList, RandomMapPicksAnEntry) {
    EXPECT_EQ(RandomMap({}), QString());
    EXPECT_EQ(RandomMap({"only"}), "only");
    const QStringList maps{"a", "b", "c"};
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(maps.contains(RandomMap(maps)));
}

} // namespace

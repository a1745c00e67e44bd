/*
 * Tests how map names are read from pack files. GetMapsFromPak scans a game directory's packs and
 * appends the names of the maps it finds to a list. ListPakMaps reads one pack given by a
 * backslash path and reports whether the pack could be read. Each test builds its packs in a
 * FakeQuakeTree, with PakFile and PakHeader making the archive bytes.
 */
#include "content/scanpakfile.h"
#include "support/fakequaketree.h"
#include "support/pakfixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Only pak0.pak to pak9.pak count, matched without regard to case and read in number order. A text
// file, a directory named like a pack, pak10, a .pk file and other names add nothing, and so does
// an entry that is not a .bsp under maps/.
TEST(ScanPakFile, ReadsPak0ToPak9InOrderAndNothingElse) {
    FakeQuakeTree tree;
    tree.write("mymod/pak0.pak", PakFile({"maps/zeta.bsp", "maps/base1.bsp"}));
    tree.write("mymod/PAK2.PAK", PakFile({"MAPS/BASE2.BSP"}));
    tree.write("mymod/pak10.pak", PakFile({"maps/ten.bsp"}));
    tree.write("mymod/pak3.pk", PakFile({"maps/other.bsp"}));
    tree.write("mymod/mine.pak", PakFile({"maps/mine.bsp"}));
    tree.write("mymod/pak4.pak", QByteArray("This is not a pack file at all.\r\n"));
    QDir(tree.path()).mkpath("mymod/pak5.pak");
    tree.write("mymod/pak9.pak", PakFile({"maps/nine.bsp", "maps.bsp"}));

    // The list starts non-empty to show that names are appended after what it already holds.
    QStringList maps{"kept"};
    GetMapsFromPak("MyMod", maps);
    EXPECT_EQ(maps, (QStringList{"kept", "zeta", "base1", "BASE2", "nine"}));
}

TEST(ScanPakFile, DirectoryWithoutPacksAddsNothing) {
    FakeQuakeTree tree;
    tree.write("baseq2/maps/base1.bsp");
    QStringList maps;
    GetMapsFromPak("baseq2", maps);
    GetMapsFromPak("missing", maps);
    EXPECT_TRUE(maps.isEmpty());
}

TEST(ScanPakFile, ListPakMapsAnswersWhetherThePackWasRead) {
    FakeQuakeTree tree;
    tree.write("baseq2/pak0.pak", PakFile({"maps/base1.bsp"}));
    tree.write("baseq2/pak1.pak", PakHeader(12, 6400));
    QDir(tree.path()).mkpath("baseq2/pak2.pak");

    QStringList texts;
    EXPECT_TRUE(ListPakMaps("BaseQ2\\PAK0.pak", texts));
    EXPECT_FALSE(ListPakMaps("baseq2\\pak1.pak", texts));
    EXPECT_FALSE(ListPakMaps("baseq2\\pak2.pak", texts));
    EXPECT_FALSE(ListPakMaps("baseq2\\pak3.pak", texts));
    EXPECT_EQ(texts, QStringList{"base1.bsp"});
}

} // namespace

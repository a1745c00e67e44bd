/*
 * Tests the ban list helpers. IPNum pulls the entry out of one "sv addip" line, and LoadIPBanList
 * appends the entries of a listip.cfg to a list. SaveIPBanList writes a list under a filterban
 * header that loading reads back unchanged. Files are written through a FakeQuakeTree, and
 * BanListPath answers a relative, backslashed path such as baseq2\listip.cfg that the load and
 * save calls find in that tree.
 */
#include "launch/banlist.h"

#include "support/fakequaketree.h"
#include "support/temptree.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(BanListTest, IPNum) {
    // The prefix matches in any case, and any run of spaces after it is skipped, even none. A line
    // holding only the prefix, or only part of it, gives an empty entry.
    const std::pair<const char*, const char*> cases[] = {
        {"sv addip 10.0.0.1", "10.0.0.1"},
        {"sv addip     10.0.0.1", "10.0.0.1"},
        {"SV ADDIP 192.168.*", "192.168.*"},
        {"sv addip10.1", "10.1"},
        {"sv addip", ""},
        {"sv", ""},
    };
    for (const auto& [line, entry] : cases) {
        EXPECT_EQ(IPNum(line), entry) << line;
    }
}

TEST(BanListTest, LoadsEverySvAddipLine) {
    FakeQuakeTree tree;
    // Only the first, fourth and fifth lines hold a match. The two spaces between "sv" and "addip"
    // make the fourth line miss, and the fifth is kept after its surrounding spaces and its bare
    // line feed are dropped.
    tree.write("ctf/listip.cfg", "set filterban 0\r\n"
                                 "sv addip     10.0.0.1\r\n"
                                 "SV ADDIP 10.0.0.2\r\n"
                                 "sv  addip 10.0.0.3\r\n"
                                 "   sv addip 10.0.0.4   \n"
                                 "// sv addip 10.0.0.5\r\n"
                                 "\r\n");
    LaunchSettings settings;
    settings.cboPatchName = "ctf";
    // Loading appends rather than replaces, so "kept" stays first.
    QStringList list{"kept"};
    LoadIPBanList(BanListPath(settings), list, ProgramState());
    EXPECT_EQ(list, QStringList({"kept", "10.0.0.1", "10.0.0.2", "10.0.0.4"}));
}

TEST(BanListTest, MissingFileLeavesListUnchanged) {
    FakeQuakeTree tree;
    QStringList list{"a"};
    // Default settings point at baseq2, where no file exists here.
    LoadIPBanList(BanListPath(LaunchSettings()), list, ProgramState());
    EXPECT_EQ(list, QStringList{"a"});
}

TEST(BanListTest, SavesExactBytesAndReadsThemBack) {
    FakeQuakeTree tree;
    const QString path = BanListPath(LaunchSettings());
    EXPECT_EQ(path, "baseq2\\listip.cfg");
    // The longer old contents must not survive past the new end of the file.
    tree.write("baseq2/listip.cfg", "old contents that are longer than the new ones\r\n");
    // The third argument becomes the filterban value. An empty entry is still written as "sv addip
    // " and is read back as an empty string.
    ASSERT_TRUE(SaveIPBanList(path, {"10.0.0.1", "", "192.168.*"}, 0, ProgramState()));
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/listip.cfg")), QByteArray("set filterban 0\r\n"
                                                                       "sv addip 10.0.0.1\r\n"
                                                                       "sv addip \r\n"
                                                                       "sv addip 192.168.*\r\n"
                                                                       "\r\n"));
    QStringList list;
    LoadIPBanList(path, list, ProgramState());
    EXPECT_EQ(list, QStringList({"10.0.0.1", "", "192.168.*"}));
}

TEST(BanListTest, SaveFailureAnswersFalse) {
    FakeQuakeTree tree;
    // The directory does not exist, so the save fails and must not create it.
    EXPECT_FALSE(SaveIPBanList("nodir\\listip.cfg", {"1.2.3.4"}, 1, ProgramState()));
    EXPECT_FALSE(QFileInfo::exists(tree.file("nodir")));
}

} // namespace

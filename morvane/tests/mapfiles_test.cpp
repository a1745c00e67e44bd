/*
 * Tests the read-only map helpers against a FakeQuakeTree. They locate a file in the game
 * directory or baseq2, list files by pattern, check map names, read the map name recorded in a
 * demo's header, and build the frame caption and tool tip for the combo text. Paths are passed and
 * returned with backslash separators.
 */
#include "content/mapfiles.h"
#include "support/fakequaketree.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// GetFileDir tries the game directory before baseq2 and returns the directory holding the file,
// and it appends a backslash to the subdirectory passed by reference. Names match ignoring case, a
// wildcard matches when any file does, and .hidden.bsp is not found.
TEST(MapFiles, GetFileDirPrefersTheGameDirectory) {
    FakeQuakeTree tree;
    tree.write("baseq2/maps/base1.bsp");
    tree.write("baseq2/maps/both.bsp");
    tree.write("mymod/maps/both.bsp");
    tree.write("mymod/maps/.hidden.bsp");

    QString subDir = "maps";
    EXPECT_EQ(GetFileDir("mymod", "both.bsp", subDir), "mymod\\maps\\");
    EXPECT_EQ(subDir, "maps\\");
    EXPECT_EQ(GetFileDir("mymod", "BASE1.BSP", subDir), "baseq2\\maps\\");
    EXPECT_EQ(GetFileDir("mymod", "b*.bsp", subDir), "mymod\\maps\\");
    EXPECT_EQ(GetFileDir("mymod", ".hidden.bsp", subDir), "");
    EXPECT_EQ(GetFileDir("mymod", "none.bsp", subDir), "");
}

// By default FindFiles clears the list first, so old is dropped; passing false appends instead.
// Game directory matches come before baseq2's. A game directory that is baseq2 in any case is
// searched once, so a.dm2 is added once. notes.txt fails the pattern.
TEST(MapFiles, FindFilesListsTheGameDirectoryThenBaseq2) {
    FakeQuakeTree tree;
    tree.write("baseq2/demos/a.dm2");
    tree.write("mymod/demos/b.dm2");
    tree.write("mymod/demos/notes.txt");

    QStringList found{"old"};
    FindFiles("mymod", "demos\\*.dm2", found);
    EXPECT_EQ(found, (QStringList{"b.dm2", "a.dm2"}));
    FindFiles("BaseQ2", "demos\\*.dm2", found, false);
    EXPECT_EQ(found, (QStringList{"b.dm2", "a.dm2", "a.dm2"}));
    FindFiles("mymod", "nothing\\*.dm2", found);
    EXPECT_TRUE(found.isEmpty());
}

// Spaces, an empty name, hyphens and underscores pass; each character in the second list is
// refused.
TEST(MapFiles, ValidMapNameRejectsReservedCharacters) {
    for (const char* name : {"my map", "", "q2dm1", "dm-1_x"})
        EXPECT_TRUE(ValidMapName(QString::fromLatin1(name))) << name;
    for (const char* name : {"dm?1", "a;b", "a\\b", "a/b", "c:", "<", ">", "|", "\"", "*"})
        EXPECT_FALSE(ValidMapName(QString::fromLatin1(name))) << name;
}

// Pads the given start with x up to 128 bytes, so the file is long enough for DemoMapName to read.
QByteArray DemoHead(const QByteArray& start) {
    QByteArray head = start;
    head.append(128 - head.size(), 'x');
    return head;
}

// The map name runs from the second byte after the first byte 1 up to a carriage return; in the
// first case, byte 2 is skipped before q2dm1. With no byte 1, the text starts after the first
// byte. A missing carriage return, byte 1 in the last position, a file under 128 bytes or a
// missing file all give an empty name.
TEST(MapFiles, DemoMapNameReadsTheTextAfterTheFirstByteOne) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString map;
    };
    const Case cases[] = {
        {"map after byte 1 and the byte after it",
         DemoHead(QByteArray("\x10\0\0\x01\x02q2dm1\r\n", 12)), "q2dm1"},
        {"no byte 1: the first byte is dropped", DemoHead("Zbase1\rrest"), "base1"},
        {"control characters stay", DemoHead("\x01-a\tb\r"), "a\tb"},
        {"no carriage return", DemoHead("\x01-base1"), ""},
        {"byte 1 last", QByteArray(127, 'x') + '\x01', ""},
        {"shorter than 128 bytes", QByteArray("\x01-base1\r"), ""},
    };
    FakeQuakeTree tree;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tree.write("baseq2/demos/d.dm2", c.bytes);
        EXPECT_EQ(DemoMapName("baseq2\\demos\\d.dm2"), c.map);
    }
    EXPECT_EQ(DemoMapName("baseq2\\demos\\missing.dm2"), "");
}

// Only the last extension counts, in any case: .dm2 gives Demo, .cin gives Cin, and anything else,
// including a bare dm2 with no dot, gives Map.
TEST(MapFiles, FrameCaptionFollowsTheExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"base1", "Map"},     {"fight.DM2", "Demo"}, {"intro.cin", "Cin"},
        {"x.dm2.cin", "Cin"}, {"", "Map"},           {"dm2", "Map"},
    };
    for (const auto& [text, caption] : cases)
        EXPECT_EQ(MapFrameCaption(text), caption) << text;
}

// A demo is described by the map read from its header, found in the game directory first; one too
// short for a header still gets a tip with an empty map. Cinematic files and extensionless map
// names are described by their file time, in the system locale's short format. A name with no file
// gives an empty tip.
TEST(MapFiles, ToolTipNamesTheDemoMapOrTheFileTime) {
    FakeQuakeTree tree;
    tree.write("mymod/demos/fight.dm2", DemoHead("\x01-q2dm1\r"));
    tree.write("baseq2/demos/short.dm2", "\x01-q2dm1\r");
    tree.write("baseq2/video/intro.cin");
    tree.write("baseq2/maps/base1.bsp");
    const QDateTime time(QDate(2001, 2, 3), QTime(4, 5, 6));
    // Fixed modification times make the expected date independent of when the test runs.
    for (const char* file : {"baseq2/video/intro.cin", "baseq2/maps/base1.bsp"}) {
        QFile f(tree.path() + "/" + file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
    }
    const QString date = QLocale::system().toString(time, QLocale::ShortFormat);

    EXPECT_EQ(MapToolTip("mymod", "fight.dm2"), "'fight.dm2' recored on map 'q2dm1'");
    EXPECT_EQ(MapToolTip("mymod", "short.dm2"), "'short.dm2' recored on map ''");
    EXPECT_EQ(MapToolTip("mymod", "gone.dm2"), "");
    EXPECT_EQ(MapToolTip("mymod", "intro.cin"), "'intro.cin' created on " + date);
    EXPECT_EQ(MapToolTip("mymod", "Base1"), "'Base1' created on " + date);
    EXPECT_EQ(MapToolTip("mymod", "outro.cin"), "");
    EXPECT_EQ(MapToolTip("mymod", "nomap"), "");
}

} // namespace

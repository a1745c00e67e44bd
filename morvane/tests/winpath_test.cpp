/*
 * Checks the Windows-style path layer against a real tree: paths with either separator are
 * expected to resolve onto existing entries without regard to case, listings to apply wildcards
 * and a file or directory filter, and ListsAny to agree with ListDirectory. Each fixture test
 * builds the same tree under a canonical temporary root and makes it current, so relative patterns
 * resolve inside it. WildcardMatch and the drive C mapping are also checked on their own.
 */
#include "platform/winpath.h"
#include "support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using platform::ListDirectory;
using platform::ListFilter;
using platform::ResolvePath;

namespace {

class WinPathTest : public testing::Test {
  protected:
    void SetUp() override {
        // The canonical path has any symbolic links of the temporary location resolved, so root_
        // plus a relative path can equal what the resolver returns.
        root_ = QFileInfo(temp_.path()).canonicalFilePath();
        WriteTestFile(root_, "Quake2/BaseQ2/Maps/q2dm1.BSP");
        WriteTestFile(root_, "Quake2/BaseQ2/pak0.pak");
        WriteTestFile(root_, "Quake2/Quake2.exe");
        WriteTestFile(root_, "Quake2/readme.TXT");
        WriteTestFile(root_, "Quake2/.hidden");
        // Two directories differ only in case; the cases expect the exact spelling to win, so
        // quake2\ctf gives ctf and quake2\CTF gives CTF.
        QDir(root_).mkpath("Quake2/ctf");
        QDir(root_).mkpath("Quake2/CTF");
        QDir(root_).mkpath("Quake2/.git");
        // The link reaches BaseQ2, so pak0.pak is listed through it; the broken link's target
        // never exists, so it shows only under ListFilter::Everything.
        QFile::link(root_ + "/Quake2/BaseQ2", root_ + "/Quake2/link");
        QFile::link(root_ + "/Quake2/nowhere", root_ + "/Quake2/broken");
    }

    // Listing order is not assumed; QStringList::sort compares case-sensitively, which is why the
    // expected lists put .git first and BaseQ2 and CTF before broken and ctf.
    QStringList Sorted(QStringList names) {
        names.sort();
        return names;
    }

    QTemporaryDir temp_;
    QString root_;
};

TEST_F(WinPathTest, ResolvesComponentsWithoutRegardToCase) {
    const CurrentDirectoryScope scope(root_);
    const struct {
        const char* path;
        const char* expected; // relative to the tree's root
    } cases[] = {
        {"quake2\\baseq2\\maps\\Q2DM1.bsp", "Quake2/BaseQ2/Maps/q2dm1.BSP"},
        {"QUAKE2/baseq2\\MAPS", "Quake2/BaseQ2/Maps"},
        {"quake2\\BASEQ2\\maps\\New\\Sub.bsp", "Quake2/BaseQ2/Maps/New/Sub.bsp"},
        {"quake2\\Nothing\\maps", "Quake2/Nothing/maps"},
        {"quake2\\ctf", "Quake2/ctf"},
        {"quake2\\CTF", "Quake2/CTF"},
        {".\\quake2\\..\\QUAKE2\\\\baseq2\\", "Quake2/BaseQ2"},
        {"quake2\\*.exe", "Quake2/*.exe"},
    };
    // A component that matches nothing keeps its given spelling, as with Nothing\maps or
    // New\Sub.bsp; dot components and doubled or trailing separators are dropped, and wildcards
    // pass through.
    for (const auto& c : cases) {
        EXPECT_EQ(ResolvePath(c.path), root_ + "/" + c.expected) << c.path;
    }
    EXPECT_EQ(ResolvePath(QString(root_).replace('/', '\\') + "\\QUAKE2\\README.txt"),
              root_ + "/Quake2/readme.TXT");
}

TEST_F(WinPathTest, ResolverKeepsListingsOfOneOperation) {
    const CurrentDirectoryScope scope(root_);
    // One resolver serves every case, so whatever it keeps between calls must give the same
    // answers as a fresh resolution, including for the missing Pak1.pak.
    platform::PathResolver resolver;
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"QUAKE2\\baseq2\\PAK0.PAK", "Quake2/BaseQ2/pak0.pak"},
        {"quake2\\BASEQ2\\maps\\Q2DM1.bsp", "Quake2/BaseQ2/Maps/q2dm1.BSP"},
        {"quake2\\baseQ2\\Pak1.pak", "Quake2/BaseQ2/Pak1.pak"},
        {"quake2\\CTF", "Quake2/CTF"},
        {"quake2\\Readme.txt", "Quake2/readme.TXT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolver.Resolve(c.path), root_ + "/" + c.expected) << c.path;
    }
}

TEST_F(WinPathTest, DriveCIsTheHomeDirectory) {
    const QString home = QDir::homePath();
    // Quake2Test exists so that its components are corrected, while x.cfg and the log name do not
    // exist and so keep their spelling.
    QDir(home).mkpath("Quake2Test/BaseQ2");
    EXPECT_EQ(platform::DriveCRoot(), home);
    EXPECT_EQ(ResolvePath("C:\\"), home);
    EXPECT_EQ(ResolvePath("c:"), home);
    EXPECT_EQ(ResolvePath("c:\\QUAKE2TEST\\baseq2\\x.cfg"), home + "/Quake2Test/BaseQ2/x.cfg");
    EXPECT_EQ(ResolvePath("c:\\Morvane - Sarrow Edition.log"),
              home + "/Morvane - Sarrow Edition.log");
    EXPECT_EQ(ResolvePath("D:\\install\\data"), "D:\\install\\data");
    // EXPECT failures do not end the test, so this cleanup of the home directory always runs.
    QDir(home + "/Quake2Test").removeRecursively();
}

TEST_F(WinPathTest, ListingFiltersAndWildcards) {
    const CurrentDirectoryScope scope(root_);
    const struct {
        const char* pattern;
        ListFilter filter;
        QStringList expected;
    } cases[] = {
        {"quake2\\*",
         ListFilter::Everything,
         {".git", ".hidden", "BaseQ2", "CTF", "Quake2.exe", "broken", "ctf", "link", "readme.TXT"}},
        {"QUAKE2\\*.*",
         ListFilter::Everything,
         {".git", ".hidden", "BaseQ2", "CTF", "Quake2.exe", "broken", "ctf", "link", "readme.TXT"}},
        {"quake2\\", ListFilter::OrdinaryFiles, {"Quake2.exe", "readme.TXT"}},
        {"quake2\\*", ListFilter::Directories, {"BaseQ2", "CTF", "ctf", "link"}},
        {"quake2/*.EXE", ListFilter::OrdinaryFiles, {"Quake2.exe"}},
        {"quake2\\base??", ListFilter::Directories, {"BaseQ2"}},
        {"quake2\\base??", ListFilter::OrdinaryFiles, {}},
        {"quake2\\README.txt", ListFilter::Everything, {"readme.TXT"}},
        {"quake2\\baseq2\\MAPS\\*.bsp", ListFilter::OrdinaryFiles, {"q2dm1.BSP"}},
        {"quake2\\link\\*.pak", ListFilter::OrdinaryFiles, {"pak0.pak"}},
        {"quake2\\missing\\*", ListFilter::Everything, {}},
        {"D:\\quake2\\*", ListFilter::Everything, {}},
    };
    // "*" and "*.*" list the same entries, dot names included; an empty last part lists the whole
    // directory; the link counts as a directory; a missing directory or another drive lists
    // nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(Sorted(ListDirectory(c.pattern, c.filter)), c.expected) << c.pattern;
    }
}

// ListsAny answers whether the listing would hold anything; it takes shortcuts (the exact
// spelling first, names of plain ASCII compared as bytes) that must not change the answer.
TEST_F(WinPathTest, ListsAnyAgreesWithTheListing) {
    const CurrentDirectoryScope scope(root_);
    // A non-ASCII name, looked for below in another case, which a byte comparison cannot match.
    WriteTestFile(root_, "Quake2/BaseQ2/Maps/\u00c4rger.bsp");
    WriteTestFile(root_, "Quake2/BaseQ2/Maps/\u212aelvin.bsp"); // KELVIN SIGN folds to 'k'
    WriteTestFile(root_, "Quake2/BaseQ2/Maps/Twin.bsp");
    // A file Twin.bsp sits beside a directory twin.bsp, so in both cases the exact spelling names
    // the wrong kind and the search must go on to the other name.
    QDir(root_).mkpath("Quake2/BaseQ2/Maps/twin.bsp");
    // A name that is not UTF-8: it reads as one replacement character before ".bsp".
    const RawNamedFile undecodable(QFile::encodeName(root_) + "/Quake2/BaseQ2/Maps/\xff.bsp");
    ASSERT_TRUE(undecodable.created());
    const struct {
        const char* pattern;
        ListFilter filter;
        bool expected;
    } cases[] = {
        {"quake2\\baseq2\\maps\\q2dm1.BSP", ListFilter::OrdinaryFiles, true},
        {"quake2\\baseq2\\maps\\Q2DM1.bsp", ListFilter::OrdinaryFiles, true},
        {"quake2\\baseq2\\maps\\q2dm2.bsp", ListFilter::OrdinaryFiles, false},
        {"quake2\\baseq2\\maps\\Q2DM?.*", ListFilter::OrdinaryFiles, true},
        {"quake2\\baseq2\\maps\\\u00e4RGER.BSP", ListFilter::OrdinaryFiles, true},
        {"quake2\\baseq2\\maps\\KELVIN.bsp", ListFilter::OrdinaryFiles, true},
        {"quake2\\baseq2\\maps\\?.bsp", ListFilter::OrdinaryFiles, true},
        {"quake2\\baseq2\\maps\\twin.bsp", ListFilter::OrdinaryFiles, true},
        {"quake2\\baseq2\\maps\\Twin.bsp", ListFilter::Directories, true},
        {"quake2\\baseq2\\maps\\.", ListFilter::Everything, false},
        {"quake2\\baseq2\\..", ListFilter::Everything, false},
        {"quake2\\.hidden", ListFilter::OrdinaryFiles, false},
        {"quake2\\.HIDDEN", ListFilter::Everything, true},
        {"quake2\\broken", ListFilter::Everything, true},
        {"quake2\\broken", ListFilter::OrdinaryFiles, false},
        {"quake2\\LINK", ListFilter::Directories, true},
        {"quake2\\missing\\x.bsp", ListFilter::Everything, false},
    };
    for (const auto& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        // Both answers face the same expectation, so any shortcut in ListsAny that disagreed with
        // the full listing fails here.
        EXPECT_EQ(platform::ListsAny(pattern, c.filter), c.expected) << c.pattern;
        EXPECT_EQ(!ListDirectory(pattern, c.filter).isEmpty(), c.expected) << c.pattern;
    }
}

// A directory that may be searched but not read lists nothing, as on Windows a directory
// the user may not list: nothing in it is found, not even a name in its exact spelling.
TEST_F(WinPathTest, NothingIsFoundInADirectoryThatCannotBeRead) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "POSIX directory modes do not exist on Windows";
#else
    const CurrentDirectoryScope scope(root_);
    WriteTestFile(root_, "Quake2/locked/pak0.pak");
    QDir(root_).mkpath("Quake2/locked/maps");
    const QByteArray locked = QFile::encodeName(root_ + "/Quake2/locked");
    // The other user below needs to pass through the root.
    ASSERT_EQ(::chmod(QFile::encodeName(root_).constData(), 0755), 0);
    // Mode 0311 lets users search locked but not read it, so names in it can be looked up but not
    // listed.
    ASSERT_EQ(::chmod(locked.constData(), 0311), 0);
    const struct {
        const char* name;
        ListFilter filter;
    } cases[] = {
        {"pak0.pak", ListFilter::Everything},
        {"pak0.pak", ListFilter::OrdinaryFiles},
        {"maps", ListFilter::Directories},
    };
    // ListsAny is checked as well, since its exact-spelling shortcut could find pak0.pak without
    // listing the directory.
    const auto look = [&] {
        for (const auto& c : cases) {
            const QString pattern = QStringLiteral("Quake2\\locked\\") + c.name;
            EXPECT_TRUE(ListDirectory(pattern, c.filter).isEmpty()) << c.name;
            EXPECT_FALSE(platform::ListsAny(pattern, c.filter)) << c.name;
        }
    };
    // Root reads every directory: look as an ordinary user does.
    if (::geteuid() == 0) {
        // The look runs under another effective user, and root is taken back before the mode of
        // locked is restored below, so the tree can be removed.
        ASSERT_EQ(::seteuid(65534), 0);
        look();
        ASSERT_EQ(::seteuid(0), 0);
    } else {
        look();
    }
    ::chmod(locked.constData(), 0755);
#endif
}

TEST(WildcardMatchTest, Table) {
    const struct {
        const char* name;
        const char* pattern;
        bool expected;
    } cases[] = {
        {"Q2DM1.BSP", "*.bsp", true},
        {"q2dm1.bsp", "q2dm?.BSP", true},
        {"q2dm10.bsp", "q2dm?.bsp", false},
        {"noext", "*.*", true},
        {"a.b.c", "*.c", true},
        {"abc", "*b", false},
        {"", "*", true},
        {"x", "", false},
        {"aaab", "*a*b", true},
        {"mvnserver.cfg", "*server*", true},
    };
    // A "?" matches exactly one character, so q2dm10 fails; "*b" fails on abc because the pattern
    // must reach the end of the name; "*.*" matches a name without a dot; an empty pattern matches
    // nothing, but "*" matches an empty name.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::WildcardMatch(c.name, c.pattern), c.expected)
            << c.name << " ~ " << c.pattern;
    }
}

TEST_F(WinPathTest, SetCurrentDirectoryResolvesThePath) {
    const CurrentDirectoryScope scope(root_);
    // The resolved spelling becomes current, and the scope's destructor puts back the directory
    // that was current before the test.
    ASSERT_TRUE(platform::SetCurrentDirectory("QUAKE2\\baseq2"));
    EXPECT_EQ(platform::CurrentDirectory(), root_ + "/Quake2/BaseQ2");
    EXPECT_FALSE(platform::SetCurrentDirectory("nothing"));
}

} // namespace

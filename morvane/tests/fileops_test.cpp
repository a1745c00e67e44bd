/*
 * Tests the platform file operations on a real temporary tree. The names are given with
 * backslashes and in a letter case other than the one on disk, as "baseq2\\AUTOEXEC.CFG" for
 * BaseQ2/autoexec.cfg. The fixture writes three files. Relative names resolve against the
 * temporary directory because scope_ makes it the current directory for each test. Copy, rename,
 * delete, directory creation and file-time queries are each checked for the case-blind match, for
 * refusing to replace unless asked, and for a missing source.
 */
#include "platform/fileops.h"
#include "support/temptree.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FileOpsTest : public testing::Test {
  protected:
    void SetUp() override {
        // canonicalFilePath resolves any symbolic link in the temporary path, so root_ names the
        // same place that the scoped current directory does.
        root_ = QFileInfo(temp_.path()).canonicalFilePath();
        WriteTestFile(root_, "BaseQ2/autoexec.cfg", "bind x quit\r\n");
        WriteTestFile(root_, "ctf/autoexec.cfg", "old\r\n");
        WriteTestFile(root_, "BaseQ2/maps/base1.bsp", "map");
    }
    QTemporaryDir temp_;
    QString root_;
    // Members are built in declaration order, so the scope is set once the directory exists. It is
    // destroyed first, before the directory is removed.
    CurrentDirectoryScope scope_{QFileInfo(temp_.path()).canonicalFilePath()};
};

TEST_F(FileOpsTest, CopyReplacesOnlyWhenAsked) {
    EXPECT_FALSE(platform::CopyFile("baseq2\\AUTOEXEC.CFG", "CTF\\autoexec.cfg", false));
    EXPECT_EQ(ReadTestFile(root_ + "/ctf/autoexec.cfg"), "old\r\n");
    EXPECT_TRUE(platform::CopyFile("baseq2\\AUTOEXEC.CFG", "CTF\\autoexec.cfg", true));
    EXPECT_EQ(ReadTestFile(root_ + "/ctf/autoexec.cfg"), "bind x quit\r\n");
    EXPECT_TRUE(platform::CopyFile("baseq2\\autoexec.cfg", "ctf\\New.cfg", false));
    EXPECT_EQ(ReadTestFile(root_ + "/ctf/New.cfg"), "bind x quit\r\n");
    EXPECT_FALSE(platform::CopyFile("baseq2\\missing.cfg", "ctf\\x.cfg", true));
    EXPECT_FALSE(QFileInfo::exists(root_ + "/ctf/x.cfg"));
}

TEST_F(FileOpsTest, RenameKeepsTheNewSpellingAndNeverReplaces) {
    // Renaming to the same file in another spelling must succeed and leave the new spelling on
    // disk.
    EXPECT_TRUE(platform::RenameFile("baseq2\\maps\\BASE1.bsp", "baseq2\\MAPS\\Base1.BSP"));
    EXPECT_EQ(QDir(root_ + "/BaseQ2/maps").entryList(QDir::Files), QStringList{"Base1.BSP"});
    EXPECT_FALSE(platform::RenameFile("baseq2\\autoexec.cfg", "ctf\\AUTOEXEC.cfg"));
    EXPECT_EQ(ReadTestFile(root_ + "/ctf/autoexec.cfg"), "old\r\n");
    EXPECT_TRUE(platform::RenameFile("CTF", "ctf2"));
    EXPECT_TRUE(platform::IsDirectory("CTF2"));
    EXPECT_FALSE(platform::RenameFile("missing", "other"));
}

TEST_F(FileOpsTest, DeleteCreateAndQuery) {
    EXPECT_FALSE(platform::DeleteFile("baseq2\\maps"));
    EXPECT_TRUE(platform::DeleteFile("BASEQ2\\maps\\base1.BSP"));
    EXPECT_FALSE(QFileInfo::exists(root_ + "/BaseQ2/maps/base1.bsp"));
    EXPECT_FALSE(platform::DeleteFile("baseq2\\maps\\base1.bsp"));

    EXPECT_TRUE(platform::CreateDirectory("baseq2\\demos"));
    EXPECT_TRUE(QFileInfo(root_ + "/BaseQ2/demos").isDir());
    EXPECT_FALSE(platform::CreateDirectory("BASEQ2\\Demos"));
    EXPECT_FALSE(platform::IsDirectory("baseq2\\autoexec.cfg"));

    EXPECT_TRUE(platform::FileTime("baseq2\\AUTOEXEC.cfg").isValid());
    EXPECT_FALSE(platform::FileTime("baseq2\\none.cfg").isValid());
}

} // namespace

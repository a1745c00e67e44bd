#include "platform/profilefile.h"

#include "support/printers.h"
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::ProfilePair;

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ProfileFile, BareNamesLiveInTheConfigDirectory) {
    EXPECT_EQ(platform::ProfileFilePath("Pelm.ini"),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  "/skarnfe/Pelm.ini");
    EXPECT_EQ(platform::ProfileFilePath("/tmp/x.ini"), "/tmp/x.ini");
}

TEST(ProfileFile, ReadsLikeTheWindowsProfileFunctions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Pelm.ini");
    WriteFile(path, "[other]\r\nEdit1.Text='x'\r\n"
                    "[Settings]\r\n"
                    "  IntEdit1.Text = ''1''  \r\n"
                    "Edit1.Text=''it'#39's''\n"
                    "Edit2.Text=\"quoted\"\r\n"
                    "editExtra.Text='lop-sided\r\n"
                    "no key here\r\n"
                    "intedit1.text=''9''\r\n"
                    "CheckBox1.Checked=\r\n"
                    "[settings]\r\nCheckBox2.Checked=True\r\n");
    const QList<ProfilePair> expected{
        {"IntEdit1.Text", "'1'"},         {"Edit1.Text", "'it'#39's'"}, {"Edit2.Text", "quoted"},
        {"editExtra.Text", "'lop-sided"}, {"intedit1.text", "'1'"},     {"CheckBox1.Checked", ""},
    };
    EXPECT_EQ(platform::ReadProfileSection(path, "settings"), expected);
    EXPECT_TRUE(platform::ReadProfileSection(path, "missing").isEmpty());
    EXPECT_TRUE(platform::ReadProfileSection(dir.filePath("none.ini"), "settings").isEmpty());
}

TEST(ProfileFile, ReplacesTheSectionAndKeepsTheRest) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/Pelm.ini");
    ASSERT_TRUE(platform::ReplaceProfileSection(path, "settings", {{"Edit1.Text", "'a'"}}));
    EXPECT_EQ(ReadFile(path), "[settings]\r\nEdit1.Text='a'\r\n");

    WriteFile(path, "[SETTINGS]\r\nEdit1.Text='a'\r\n[other]\r\nkey=1\r\n");
    ASSERT_TRUE(platform::ReplaceProfileSection(path, "settings",
                                                {{"IntEdit1.Text", "''1''"}, {"B.C", "False"}}));
    EXPECT_EQ(ReadFile(path), "[other]\r\nkey=1\r\n[settings]\r\nIntEdit1.Text=''1''\r\n"
                              "B.C=False\r\n");

    ASSERT_TRUE(platform::ReplaceProfileSection(path, "settings", {}));
    EXPECT_EQ(ReadFile(path), "[other]\r\nkey=1\r\n");
}

TEST(ProfileFile, UnwritableFileFails) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("file"), "x");
    EXPECT_FALSE(platform::ReplaceProfileSection(dir.filePath("file/Pelm.ini"), "s", {{"a", "b"}}));
}

} // namespace

/*
 * Tests ProfileFilePath, ReadProfileSection and ReplaceProfileSection, which read and write the
 * front end's INI files. Reading matches the section name regardless of case and returns the key
 * and value pairs in file order. Writing removes that section, keeps every other line and appends
 * the new section at the end with CR LF line ends. Writing reports its outcome as a bool, while a
 * refused read throws FrontEndError. Test files are written and read as raw bytes through
 * WriteTestFile and ReadTestFile.
 */
#include "platform/frontenderror.h"
#include "platform/profilefile.h"

#include "support/printers.h"
#include "support/testfiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

using platform::ProfilePair;

TEST(ProfileFile, BareNamesLiveInTheConfigDirectory) {
    // A name without a directory lands in a skarnfe folder under the generic config location; an
    // absolute path is kept.
    EXPECT_EQ(platform::ProfileFilePath("Pelm.ini"),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  "/skarnfe/Pelm.ini");
    EXPECT_EQ(platform::ProfileFilePath("/tmp/x.ini"), "/tmp/x.ini");
}

TEST(ProfileFile, ReadsLikeTheWindowsProfileFunctions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Pelm.ini");
    WriteTestFile(path, "[other]\r\nEdit1.Text='x'\r\n"
                        "[Settings]\r\n"
                        "  IntEdit1.Text = ''1''  \r\n"
                        "Edit1.Text=''it'#39's''\n"
                        "Edit2.Text=\"quoted\"\r\n"
                        "editExtra.Text='lop-sided\r\n"
                        "no key here\r\n"
                        "intedit1.text=''9''\r\n"
                        "CheckBox1.Checked=\r\n"
                        "[settings]\r\nCheckBox2.Checked=True\r\n");
    // Only the first [Settings] is read, and the later [settings] with CheckBox2 is ignored.
    // Blanks around keys and values go, and one pair of outer quotes, single or double, is
    // stripped. An unmatched quote, as in 'lop-sided, stays. A line without "=" is skipped.
    // intedit1.text keeps its own spelling but takes the value of the first key equal to it
    // regardless of case: '1', not '9'. An empty value is kept.
    const QList<ProfilePair> expected{
        {"IntEdit1.Text", "'1'"},         {"Edit1.Text", "'it'#39's'"}, {"Edit2.Text", "quoted"},
        {"editExtra.Text", "'lop-sided"}, {"intedit1.text", "'1'"},     {"CheckBox1.Checked", ""},
    };
    EXPECT_EQ(platform::ReadProfileSection(path, "settings"), expected);
    // A missing section or a missing file gives an empty list rather than an error.
    EXPECT_TRUE(platform::ReadProfileSection(path, "missing").isEmpty());
    EXPECT_TRUE(platform::ReadProfileSection(dir.filePath("none.ini"), "settings").isEmpty());
}

// CR LF, LF and a lone CR (a file saved by an old Mac editor) all end a line.
TEST(ProfileFile, EveryLineEndEndsALine) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Pelm.ini");
    const QList<ProfilePair> expected{{"Edit1.Text", "'a'"}, {"IntEdit1.Text", "'1'"}};
    for (const QByteArray end : {"\r\n", "\n", "\r"}) {
        WriteTestFile(path, "[settings]" + end + "Edit1.Text=''a''" + end + "IntEdit1.Text=''1''" +
                                end + "[other]" + end + "x=1" + end);
        EXPECT_EQ(platform::ReadProfileSection(path, "settings"), expected) << end.toHex().data();
    }
    // Mixed line ends in one file, with no end on the last line, read the same.
    WriteTestFile(path, "[settings]\rEdit1.Text=''a''\r\nIntEdit1.Text=''1''");
    EXPECT_EQ(platform::ReadProfileSection(path, "settings"), expected);
}

// A large file reads in one pass: the first line of every one of 100,000 keys wins.
TEST(ProfileFile, ManyKeysAndTheirDuplicates) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Pelm.ini");
    QByteArray text = "[settings]\r\n";
    for (int i = 0; i < 50000; ++i)
        text += "Key" + QByteArray::number(i) + ".Text=''" + QByteArray::number(i) + "''\r\n";
    // Each KEY line repeats a Key line in other case, so it reads with the first line's value.
    for (int i = 0; i < 50000; ++i)
        text += "KEY" + QByteArray::number(i) + ".text=x\r\n";
    WriteTestFile(path, text);
    const QList<ProfilePair> pairs = platform::ReadProfileSection(path, "settings");
    ASSERT_EQ(pairs.size(), 100000);
    EXPECT_EQ(pairs[49999], ProfilePair("Key49999.Text", "'49999'"));
    // The duplicate keeps its own key but carries the first line's value, '49999'.
    EXPECT_EQ(pairs[99999], ProfilePair("KEY49999.text", "'49999'"));
}

TEST(ProfileFile, ReplacesTheSectionAndKeepsTheRest) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/Pelm.ini");
    // The sub directory does not exist yet, so the write must create it along with the file.
    ASSERT_TRUE(platform::ReplaceProfileSection(path, "settings", {{"Edit1.Text", "'a'"}}));
    EXPECT_EQ(ReadTestFile(path), "[settings]\r\nEdit1.Text='a'\r\n");

    // The old section, named in capitals, is dropped. The new one goes after [other], not in the
    // old place.
    WriteTestFile(path, "[SETTINGS]\r\nEdit1.Text='a'\r\n[other]\r\nkey=1\r\n");
    ASSERT_TRUE(platform::ReplaceProfileSection(path, "settings",
                                                {{"IntEdit1.Text", "''1''"}, {"B.C", "False"}}));
    EXPECT_EQ(ReadTestFile(path), "[other]\r\nkey=1\r\n[settings]\r\nIntEdit1.Text=''1''\r\n"
                                  "B.C=False\r\n");

    // An empty list removes the section and adds no empty header.
    ASSERT_TRUE(platform::ReplaceProfileSection(path, "settings", {}));
    EXPECT_EQ(ReadTestFile(path), "[other]\r\nkey=1\r\n");
}

// Lines outside the rewritten section stay byte for byte: other code pages, odd line ends, a
// last line without its end.
TEST(ProfileFile, OtherLinesAreKeptByteForByte) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Pelm.ini");
    QByteArray others;
    while (others.size() < 64 * 1024)
        others += "[J\xf6rg]\r\nname=J\xf6rg \xe9t\xe9\n; \x80\xff\rkey = value  \r\n";
    WriteTestFile(path, others + "[settings]\r\nold=1\r\n[after]\nlast=\xf6");
    ASSERT_TRUE(
        platform::ReplaceProfileSection(path, "settings", {{"Edit1.Text", "''J\u00f6rg''"}}));
    // The last line gains CR LF only because the new section follows it. The new value is written
    // in the local 8-bit encoding.
    EXPECT_EQ(ReadTestFile(path), others + "[after]\nlast=\xf6\r\n[settings]\r\n" +
                                      QString("Edit1.Text=''J\u00f6rg''").toLocal8Bit() + "\r\n");
}

// Only a regular file is read, and only up to a bound; neither reading nor writing hangs on
// a FIFO or runs out of memory on a device.
TEST(ProfileFile, OnlyBoundedRegularFilesAreRead) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs and /dev/zero are POSIX's";
#else
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath("zero.ini");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString large = dir.filePath("large.ini");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is one byte over the bound; resize sets the size without writing content.
    ASSERT_TRUE(file.resize(platform::MaxProfileFileSize + 1));
    file.close();
    const std::pair<QString, QString> cases[] = {
        {fifo, ": not a regular file"},
        {zero, ": not a regular file"},
        {dir.path(), ": not a regular file"},
        {large, ": larger than 16 MB"},
    };
    for (const auto& [path, why] : cases) {
        try {
            platform::ReadProfileSection(path, "settings");
            ADD_FAILURE() << "read " << path.toStdString();
        } catch (const FrontEndError& error) {
            EXPECT_EQ(error.message(), "Cannot read " + path + why);
        }
        // Writing reports false on each of these rather than throwing.
        EXPECT_FALSE(platform::ReplaceProfileSection(path, "settings", {{"a.b", "True"}}));
    }
    // The failed write left the large file at its size, not cut or rewritten.
    EXPECT_EQ(QFileInfo(large).size(), platform::MaxProfileFileSize + 1);
#endif
}

// A Pelm.ini that is a link is written through to its target and stays a link.
TEST(ProfileFile, WritesThroughASymbolicLink) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    WriteTestFile(dir.filePath("real/Pelm.ini"), "[other]\r\nk=1\r\n");
    // The link's target is relative to the link.
    ASSERT_TRUE(QFile::link("real/Pelm.ini", dir.filePath("Pelm.ini")));
    ASSERT_TRUE(
        platform::ReplaceProfileSection(dir.filePath("Pelm.ini"), "settings", {{"a.b", "True"}}));
    // The link is replaced neither by a plain file nor by a copy.
    EXPECT_TRUE(QFileInfo(dir.filePath("Pelm.ini")).isSymLink());
    EXPECT_EQ(ReadTestFile(dir.filePath("real/Pelm.ini")),
              "[other]\r\nk=1\r\n[settings]\r\na.b=True\r\n");
}

TEST(ProfileFile, UnwritableFileFails) {
    QTemporaryDir dir;
    WriteTestFile(dir.filePath("file"), "x");
    // The parent path is a regular file, so no directory can be made there.
    EXPECT_FALSE(platform::ReplaceProfileSection(dir.filePath("file/Pelm.ini"), "s", {{"a", "b"}}));
}

} // namespace

// Pelm.ini's reader and writer against Windows' own profile functions: a hand-written file reads
// as GetPrivateProfileStringW reads it, and what either side writes the other reads back.
#include "platform/profilefile.h"

#include <windows.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const wchar_t* Wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// The value Windows reads for a key; "<none>" when it finds none.
QString WindowsValue(const QString& path, const QString& section, const QString& key) {
    wchar_t buffer[4096];
    const DWORD length = GetPrivateProfileStringW(Wide(section), Wide(key), L"<none>", buffer, 4096,
                                                  Wide(QDir::toNativeSeparators(path)));
    return QString::fromWCharArray(buffer, int(length));
}

// The key names Windows lists for a section, lower-cased, each once. The list separates names
// with a null character, so an empty name cannot be told from its end and is left out.
QStringList WindowsKeys(const QString& path, const QString& section) {
    wchar_t buffer[4096];
    const DWORD length = GetPrivateProfileStringW(Wide(section), nullptr, L"", buffer, 4096,
                                                  Wide(QDir::toNativeSeparators(path)));
    QStringList keys;
    for (const QString& key : QString::fromWCharArray(buffer, int(length)).split(QChar(0))) {
        if (!key.isEmpty() && !keys.contains(key.toLower()))
            keys << key.toLower();
    }
    return keys;
}

TEST(WindowsProfileFileTest, HandWrittenFilesReadAsWindowsReadsThem) {
    const char* files[] = {
        "[Settings]\r\nGame=id1\r\n  skill  =  2  \r\nempty=\r\n",
        "[settings]\r\nname=\"a b\"\r\nother='x'\r\nodd=\"y'\r\ninner=a \"b\" c\r\n",
        "[settings]\r\nkey=1\r\nKEY=2\r\n[other]\r\nkey=3\r\n[SETTINGS]\r\nkey=4\r\nlast=5\r\n",
        "[settings]\rA=1\rB=2\nC=3\r\n",
        "[settings]\r\nno pair here\r\nx=1=2\r\n = blank name\r\ny=1\r\n",
        "first=0\r\n[ settings ]\r\nz=1\r\n",
        "[settings]\r\nplace=Caf\xe9\r\n",
    };
    for (const char* content : files) {
        SCOPED_TRACE(content);
        const QTemporaryDir dir;
        QFile file(dir.filePath("Pelm.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        const QList<platform::ProfilePair> ours =
            platform::ReadProfileSection(file.fileName(), "Settings");
        QStringList ourKeys;
        for (const auto& [key, value] : ours) {
            EXPECT_EQ(value, WindowsValue(file.fileName(), "settings", key)) << key.toStdString();
            if (!key.isEmpty() && !ourKeys.contains(key.toLower()))
                ourKeys << key.toLower();
        }
        EXPECT_EQ(ourKeys, WindowsKeys(file.fileName(), "SETTINGS"));
    }
}

TEST(WindowsProfileFileTest, WhatEitherSideWritesTheOtherReads) {
    const QList<platform::ProfilePair> pairs = {{"Game", "id1"},
                                                {"Params", "-width 640 +set name \"x\""},
                                                {"Empty", ""},
                                                {"Place", "Caf\u00e9"}};
    const QTemporaryDir dir;
    const QString ours = dir.filePath("ours/Pelm.ini");
    ASSERT_TRUE(platform::ReplaceProfileSection(ours, "settings", pairs));
    const QString theirs = dir.filePath("Pelm.ini");
    for (const auto& [key, value] : pairs) {
        EXPECT_EQ(WindowsValue(ours, "settings", key), value) << key.toStdString();
        ASSERT_TRUE(WritePrivateProfileStringW(L"settings", Wide(key), Wide(value),
                                               Wide(QDir::toNativeSeparators(theirs))));
    }
    EXPECT_EQ(platform::ReadProfileSection(theirs, "settings"), pairs);
}

} // namespace

#include "persist/profilefile.h"
#include "support/changedsettings.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The profile of a first start with an extra deathmatch value of 0.5, record by record.
const QByteArray kFirstStart = "-1,-1,\"\",\"\",\"D:\",\"\",\"32\",\"0\",\"0\",\"\",0,-1,1,1,"
                               "#FALSE#,-1,-1,0,\"\",#TRUE#\r\n"
                               "16.5,1,\"0.5\"\r\n"
                               "1,1,1,1,1\r\n"
                               "10,1,0,1\r\n"
                               "#TRUE#,\"\"\r\n"
                               "\"\"\r\n"
                               "\"0.5\",1\r\n"
                               "\"Armour\",1\r\n"
                               "0,1\r\n"
                               "0,0,0\r\n"
                               "\"20\",\"20\",\"20\"\r\n"
                               "\"MAD\",1\r\n"
                               "0,0,0\r\n"
                               "\"maps\",\"motd\"\r\n"
                               "\"Flame\",1\r\n"
                               "0,\"maps\",\"motd\"\r\n";

// Every field of a profile away from its first-start value.
ProfileData Changed() {
    ProfileData d;
    LaunchSettings& l = d.settings;
    d.options = EveryOptionChanged();
    d.options.AlwaysSave = false;
    l.cboMapName = "q2dm3";
    l.txtMaxPlayers = "12";
    l.txtFrag = "25";
    l.txtTime = "30";
    l.cboPatchName = "Café";
    l.chkMPOptions = 0;
    l.chkCloseOnRun = 2;
    l.DedicatedServer = true;
    l.ListenServer = false;
    l.chkPassword = 1;
    l.txtPassword = "s\"e,c";
    d.dmflags = 1 + 2 + 4 + 8 + 16 + 32 + 64 + 256 + 2048 + 32768;
    l.chkExtraDMFlag = 1;
    l.txtExtraDMFlag = "7";
    l.optHost = {false, true};
    l.cboHostName = "Ärger \"Server\"";
    l.cboAddidCommand = "+set hostname \"My Server\"";
    l.cboArmourGame = "arm";
    l.chkArmourGame = 0;
    l.chkArmourArena = 1;
    l.chkArmourCapture = 0;
    l.chkArmourBackDMFlags = {1, 0, 1};
    l.txtArmourMaxNumTeams = "5";
    l.txtArmourMaxTeamSize = "4";
    l.txtMaxRunes = "6";
    l.cboMADGame = "mad2";
    l.chkMADGame = 0;
    l.chkMADDMFlags = {1, 1, 0, 0, 0};
    l.txtMAD_MapFile = "madmaps";
    l.txtMAD_MOTD = "mad.txt";
    l.cboEntitiesGame = "ent";
    l.chkEntitiesGame = 0;
    l.chkEntRandomMaps = 1;
    l.txtEnt_MapsFile = "entmaps";
    l.txtEntMOTD = "ent.txt";
    return d;
}

QByteArray FirstRecords(const QByteArray& bytes, int records) {
    qsizetype end = 0;
    for (int i = 0; i < records; ++i)
        end = bytes.indexOf("\r\n", end) + 2;
    return bytes.left(end);
}

TEST(ProfileFileTest, WritesTheFixedLayoutWithADecimalPointInAnyLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ProfileData data;
    data.settings.chkExtraDMFlag = 1;
    data.settings.txtExtraDMFlag = "0.5";
    data.dmflags = 16.5;
    const std::optional<QByteArray> bytes = WriteProfile(data);
    QLocale::setDefault(previous);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, kFirstStart);
}

TEST(ProfileFileTest, EverythingComesBackAndWhatAProfileLacksStays) {
    const ProfileData written = Changed();
    const std::optional<QByteArray> bytes = WriteProfile(written);
    ASSERT_TRUE(bytes);

    ProfileData read;
    read.settings.chkMADDMFlags[3] = 1; // not part of a profile
    read.settings.chkMADCTF = 1;
    read.settings.chkMADCTFDMFlags = {0, 1, 0, 0};
    read.settings.cboHostNameList = {"kept"};
    ASSERT_TRUE(ReadProfile(*bytes, read));

    LaunchSettings expected = written.settings;
    expected.chkMADDMFlags[3] = 1;
    expected.chkMADCTF = 1;
    expected.chkMADCTFDMFlags = {0, 1, 0, 0};
    expected.cboHostNameList = {"kept"};
    // The boxes come back from the one number.
    expected.chkDMFlag = {0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(read.settings, expected);
    EXPECT_EQ(read.options, written.options);
}

// Older versions wrote shorter files; a file cut inside a group fails at the missing
// field, keeping what was read before it.
TEST(ProfileFileTest, FilesOfEveryLength) {
    const QByteArray full = *WriteProfile(Changed());
    const struct {
        int records;
        bool ok;
        QString armourGame; // record 8
        QString madGame;    // record 12
        QString entGame;    // record 15
    } rows[] = {
        {5, false, "Armour", "MAD", "Flame"}, {6, true, "Armour", "MAD", "Flame"},
        {7, true, "Armour", "MAD", "Flame"},  {9, false, "arm", "MAD", "Flame"},
        {11, true, "arm", "MAD", "Flame"},    {13, false, "arm", "mad2", "Flame"},
        {14, true, "arm", "mad2", "Flame"},   {15, false, "arm", "mad2", "ent"},
        {16, true, "arm", "mad2", "ent"},
    };
    for (const auto& row : rows) {
        ProfileData read;
        EXPECT_EQ(ReadProfile(FirstRecords(full, row.records), read), row.ok) << row.records;
        EXPECT_EQ(read.settings.cboArmourGame, row.armourGame) << row.records;
        EXPECT_EQ(read.settings.cboMADGame, row.madGame) << row.records;
        EXPECT_EQ(read.settings.cboEntitiesGame, row.entGame) << row.records;
        EXPECT_EQ(read.settings.chkArmourBackDMFlags[0], row.records >= 10 ? 1 : 0) << row.records;
    }
    ProfileData trailingBlankLines;
    EXPECT_TRUE(ReadProfile(FirstRecords(full, 11) + "\r\n\r\n", trailingBlankLines));
}

TEST(ProfileFileTest, FieldsOfTheWrongFormFail) {
    const struct {
        const char* what;
        QByteArray from;
        QByteArray to;
    } rows[] = {
        {"text where a bool belongs", "\"\",#TRUE#\r\n16.5", "\"\",\"1\"\r\n16.5"},
        {"box value a box cannot take", "\r\n16.5,1,", "\r\n16.5,3,"},
        {"bool that is no bool", "#FALSE#,-1,-1", "#MAYBE#,-1,-1"},
        {"flags value no number", "16.5,", "16,5,"},
        {"text without its closing quote", "0,\"maps\",\"motd\"\r\n", "0,\"maps\",\"motd\r\n"},
    };
    for (const auto& row : rows) {
        QByteArray bytes = kFirstStart;
        ASSERT_TRUE(bytes.contains(row.from)) << row.what;
        bytes.replace(row.from, row.to);
        ProfileData read;
        EXPECT_FALSE(ReadProfile(bytes, read)) << row.what;
    }
}

TEST(ProfileFileTest, TextsThatCannotBeReadBackAreRefused) {
    for (const char* text : {"a\",b", "two\r\nlines", "line\nbreak", "ends\",\"x"}) {
        ProfileData data;
        data.settings.cboAddidCommand = QString::fromUtf8(text);
        EXPECT_FALSE(WriteProfile(data)) << text;
    }
    ProfileData quoted;
    quoted.dmflags = 16; // the flag boxes of a first start
    quoted.settings.txtEntMOTD = "\"";
    quoted.settings.txtPassword = "ends with \"";
    ProfileData read;
    ASSERT_TRUE(ReadProfile(*WriteProfile(quoted), read));
    EXPECT_EQ(read.settings, quoted.settings);
}

} // namespace

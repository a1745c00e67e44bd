#include "launch/dmflags.h"
#include "persist/profilefile.h"
#include "support/changedsettings.h"
#include "support/scriptedprompter.h"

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
    // DMFlags: the boxes' bits and the extra value.
    d.dmflags = 1 + 2 + 4 + 8 + 16 + 32 + 64 + 256 + 2048 + 32768 + 7;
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

// kFirstStart with `from` replaced by `to`, as a user or another program would change it.
QByteArray FirstStartWith(std::initializer_list<std::pair<QByteArray, QByteArray>> changes) {
    QByteArray bytes = kFirstStart;
    for (const auto& [from, to] : changes) {
        EXPECT_TRUE(bytes.contains(from)) << from.data();
        bytes.replace(from, to);
    }
    return bytes;
}

// Record 2 holds DMFlags, which counts the extra value too (the original program wrote it so):
// the boxes come from the number without it, and saving what was loaded gives the same file.
TEST(ProfileFileTest, TheExtraValueIsNoPartOfTheFlagBoxes) {
    std::array<int, 16> noHealthOrPowerups = LaunchSettings().chkDMFlag;
    noHealthOrPowerups[0] = noHealthOrPowerups[1] = 0;
    std::array<int, 16> noFriendlyFire = LaunchSettings().chkDMFlag;
    noFriendlyFire[8] = 0;
    const struct {
        QByteArray record2;
        QByteArray record7;
        std::array<int, 16> boxes;
    } rows[] = {
        {"19,1,\"3\"", "\"3\",1", LaunchSettings().chkDMFlag},
        {"13,1,\"-3\"", "\"-3\",1", LaunchSettings().chkDMFlag},
        {"28,1,\"12 frags\"", "\"12 frags\",1", LaunchSettings().chkDMFlag},
        {"275,1,\"3\"", "\"3\",1", noFriendlyFire},
        {"19,0,\"3\"", "\"3\",0", noHealthOrPowerups}, // the extra value is off
    };
    for (const auto& row : rows) {
        const QByteArray file =
            FirstStartWith({{"16.5,1,\"0.5\"", row.record2}, {"\"0.5\",1", row.record7}});
        ProfileData read;
        ASSERT_TRUE(ReadProfile(file, read)) << row.record2.data();
        EXPECT_EQ(read.settings.chkDMFlag, row.boxes) << row.record2.data();

        ScriptedPrompter prompter;
        ProfileData saved = read;
        saved.dmflags = DMFlags(saved.settings, prompter);
        EXPECT_EQ(WriteProfile(saved), file) << row.record2.data();
    }
}

// Record 7 repeats the extra value; where a file edited by hand makes the two differ, the
// window keeps record 7's, so the boxes take the number without that one and saving the
// loaded profile keeps the number.
TEST(ProfileFileTest, TheBoxesTakeTheExtraValueTheProfileEndsWith) {
    const QByteArray file = FirstStartWith({{"16.5,1,\"0.5\"", "16.5,1,\"8.5\""}});
    ProfileData read;
    ASSERT_TRUE(ReadProfile(file, read));
    EXPECT_EQ(read.settings.txtExtraDMFlag, "0.5");
    EXPECT_EQ(read.settings.chkDMFlag, LaunchSettings().chkDMFlag);

    ScriptedPrompter prompter;
    ProfileData saved = read;
    saved.dmflags = DMFlags(saved.settings, prompter);
    EXPECT_EQ(saved.dmflags, 16.5);
    EXPECT_EQ(WriteProfile(saved), kFirstStart);
}

// A hand-written file may hold blanks around its fields; a text never runs past its line.
TEST(ProfileFileTest, BlanksAfterAClosingQuoteAndLineBreaksInsideATextByHand) {
    ProfileData read;
    ASSERT_TRUE(ReadProfile(FirstStartWith({{"\"D:\",\"\",\"32\"", "\"D:\" , \"q2dm1\"\t,\"32\""},
                                            {"#TRUE#,\"\"\r\n", "#TRUE#,\"Frag Hall\"  \r\n"}}),
                            read));
    EXPECT_EQ(read.settings.cboMapName, "q2dm1");
    EXPECT_EQ(read.settings.cboHostName, "Frag Hall");
    EXPECT_EQ(read.settings.cboAddidCommand, "");

    // The host name's closing quote is missing: the read fails at that field, and no control
    // takes a text holding a line break.
    ProfileData cut;
    cut.settings.cboHostName = "before";
    EXPECT_FALSE(ReadProfile(
        FirstStartWith({{"#TRUE#,\"\"\r\n", "#TRUE#,\"Frag\r\nHall\",\"x\"\r\n"}}), cut));
    EXPECT_EQ(cut.settings.cboHostName, "before");
    EXPECT_EQ(cut.options.filterban, 1); // record 4, read before
}

// Texts the reader would not give back are refused, naming the field and what it holds.
TEST(ProfileFileTest, ARefusedTextNamesItsFieldAndWhy) {
    const struct {
        void (*set)(ProfileData&);
        const char* field;
        const char* what;
    } rows[] = {
        {[](ProfileData& d) { d.settings.cboAddidCommand = "+set a \" ,b"; },
         "Additonal Command Line Paramaters", "a double quote followed by a comma (\",)"},
        {[](ProfileData& d) { d.settings.cboHostName = "two\nlines"; }, "Hostname", "a line break"},
        {[](ProfileData& d) { d.settings.txtEntMOTD = "motd\r"; }, "Entities MOTD File",
         "a line break"},
        {[](ProfileData& d) { d.options.AlwaysExecCFG = "a\",b"; },
         "When running Quake always execute this file", "a double quote followed by a comma (\",)"},
    };
    for (const auto& row : rows) {
        ProfileData data;
        row.set(data);
        UnstorableText refused;
        EXPECT_FALSE(WriteProfile(data, &refused)) << row.field;
        EXPECT_EQ(refused.field, row.field);
        EXPECT_EQ(refused.what, row.what);
    }
}

// A profile from Windows holds Windows-1252 bytes: it reads as that code page and a file
// written from what was read holds the same bytes; a UTF-8 profile stays UTF-8.
TEST(ProfileFileTest, AWindowsProfileKeepsItsCodePage) {
    const QByteArray windows =
        FirstStartWith({{"\"D:\",\"\",", "\"D:\",\"caf\xe9\","},
                        {"#TRUE#,\"\"\r\n", "#TRUE#,\"M\xfcller \x80 \x81\"\r\n"}});
    ProfileData read;
    ASSERT_TRUE(ReadProfile(windows, read));
    EXPECT_EQ(read.encoding, ProfileEncoding::Windows1252);
    EXPECT_EQ(read.settings.cboMapName, "café");
    EXPECT_EQ(read.settings.cboHostName, QString("Müller € ") + QChar(0x81));
    read.dmflags = 16.5;
    EXPECT_EQ(WriteProfile(read), windows);

    read.settings.cboMapName = "ő"; // no place in Windows-1252: the file becomes UTF-8
    const QByteArray utf8Now = *WriteProfile(read);
    EXPECT_TRUE(utf8Now.contains("\"D:\",\"\xc5\x91\",")) << utf8Now.data();
    EXPECT_TRUE(utf8Now.contains("\"M\xc3\xbcller \xe2\x82\xac \xc2\x81\"")) << utf8Now.data();

    const QByteArray utf8 = FirstStartWith({{"\"D:\",\"\",", "\"D:\",\"caf\xc3\xa9\","}});
    ProfileData local;
    ASSERT_TRUE(ReadProfile(utf8, local));
    EXPECT_EQ(local.encoding, ProfileEncoding::Local);
    EXPECT_EQ(local.settings.cboMapName, "café");
    local.dmflags = 16.5;
    EXPECT_EQ(WriteProfile(local), utf8);
}

} // namespace

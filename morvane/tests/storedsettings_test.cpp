/*
 * Tests how LoadStuff and SaveStuff carry the launch settings, launcher options and custom-command
 * menu of a StoredSettings to and from the platform settings store for AppTitle. Results are
 * checked three ways: the raw store values, the debug log lines and the SaveOutcome returned. Each
 * test starts and ends with no store and no log, and uses a ProgramState in debug mode. The data
 * saved comes from Changed, which builds on the helpers in changedsettings, so a round trip shows
 * whether every field survives. Further tests cover unreadable values, ranges, histories, disabled
 * saving, a failing disk, the previous version, the meaning of Flag8 and a FIFO in the store's
 * place.
 */
#include "launch/dmflags.h"
#include "launch/programstate.h"
#include "persist/storedsettings.h"
#include "platform/settingsstore.h"
#include "support/changedsettings.h"
#include "support/nonregularfiles.h"
#include "support/scriptedprompter.h"
#include "support/storeaccess.h"
#include "support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Each test starts from an empty store and an empty debug log.
class StoredSettingsTest : public testing::Test {
  protected:
    // DebugMode is turned on so that loading and saving write the log lines the tests compare.
    void SetUp() override {
        RemoveStore();
        QFile::remove(ProgramState::DebugLogPath());
        program.DebugMode = true;
    }
    // Removes both again, so no test leaves a store or a log behind for whatever runs next.
    void TearDown() override {
        RemoveStore();
        QFile::remove(ProgramState::DebugLogPath());
    }

    // Reads one key by its "section/key" path. The rows below expect "<absent>" for a key that was
    // not written.
    static QString Raw(const QString& path) { return StoreValue(path); }
    // An ASSERT inside a void helper ends only this helper on failure, but the failure still marks
    // the test as failed.
    static void Put(const QString& section, const QString& key, const QString& value) {
        ASSERT_TRUE(platform::WriteSetting(AppTitle, section, key, value));
    }
    // Splits on CRLF and skips empty pieces, so a trailing line end gives no empty last entry.
    static QStringList Log() {
        return QString::fromLocal8Bit(ReadTestFile(ProgramState::DebugLogPath()))
            .split("\r\n", Qt::SkipEmptyParts);
    }

    // Every setting and option away from its first-start value.
    static StoredSettings Changed() {
        StoredSettings s;
        s.settings = EveryLaunchSettingChanged();
        s.options = EveryOptionChanged();
        // FirstRun 0 makes the store read as written after the first start.
        s.options.FirstRun = 0;
        // Two entries, each with a caption and visible, so the menu round trip covers more than
        // one item.
        s.userMenu.Number = 2;
        s.userMenu.Caption[0] = "Ping";
        s.userMenu.Visible[0] = true;
        s.userMenu.Caption[1] = "Trace";
        s.userMenu.Visible[1] = true;
        return s;
    }

    // Default-constructed, so no switch such as /dontsave or /NOIO is set; the test of those
    // switches builds its own.
    ProgramState program;
};

TEST_F(StoredSettingsTest, FreshStoreGivesTheStoredDefaultsAndKeepsControlValues) {
    StoredSettings stored;
    stored.settings.txtMaxPlayers = "8"; // the form's value; the store's default wins
    stored.settings.cboArmourGame = "Typed";
    stored.settings.chkDMFlag[2] = 1;
    // On an empty store, each field takes its key's default, except keys whose default is the
    // value the field already holds.
    LoadStuff(stored, program);

    LaunchSettings expected;
    expected.cboArmourGame = "Typed"; // keys whose default is the control's value
    expected.chkDMFlag[2] = 1;
    EXPECT_EQ(stored.settings, expected);
    // Traced: the form held "8", the empty store gives the default "32", and the form's value is
    // not kept.
    EXPECT_EQ(stored.settings.txtMaxPlayers, "32");
    EXPECT_EQ(stored.options, LauncherOptions());
    EXPECT_EQ(stored.options.FirstRun, 1);
    EXPECT_EQ(stored.userMenu, UserMenu());
    // A load from an empty store writes exactly this one line.
    EXPECT_EQ(Log(), QStringList{"loading settings from registry"});
}

TEST_F(StoredSettingsTest, SaveThenLoadGivesBackEverything) {
    const StoredSettings saved = Changed();
    // The save logs three lines in this order: entering, starting and completing.
    ASSERT_EQ(SaveStuff(saved, program), SaveOutcome::Saved);
    EXPECT_EQ(Log(), QStringList({"Entering save function", "\tSaving settings to registry...",
                                  "\tcompleted saving settings..."}));

    StoredSettings loaded;
    loaded.settings.cboHostNameList = {"stale"}; // lists are replaced, not added to
    // This entry lies past the saved Number of 2, so the equality check below holds only if the
    // load hides it again.
    loaded.userMenu.Visible[5] = true;
    LoadStuff(loaded, program);
    EXPECT_EQ(loaded.settings, saved.settings);
    EXPECT_EQ(loaded.options, saved.options);
    EXPECT_EQ(loaded.userMenu, saved.userMenu);
}

// The names, sections and value forms of the store as other versions read them.
TEST_F(StoredSettingsTest, KeysAndValueFormsInTheStore) {
    // Key names are compared letter for letter, such as "ExraFlag", "Captrue" and the trailing
    // space in allow_download_sounds, whose form without the space must stay absent. Booleans take
    // different forms by key: AlwaysSave true as "-1", ServerType as "True", boxes as 0 or 1.
    ASSERT_EQ(SaveStuff(Changed(), program), SaveOutcome::Saved);
    const std::pair<const char*, const char*> rows[] = {
        {"Settings/FirstRun", "0"},
        {"Settings/Prev Version", "2.02"},
        {"Settings/AlwaysSave", "-1"},
        {"Settings/CheckAllErrors", "0"},
        {"Settings/AlwaysIncCommand", "exec \"custom.cfg\""},
        {"Settings/CDLetter", "E:"},
        {"Settings/MaxPlayers", "12"},
        {"Settings/GameDir", "ctf"},
        {"Settings/Multiplayer", "0"},
        {"Settings/CloseOnRun", "0"},
        {"Settings/ServerType", "True"},
        {"Settings/HostType", "False"},
        {"Settings/UsePassword", "1"},
        {"Settings/Password", "pässwörd"},
        {"Settings/AutoCreate autoexec.cfg", "False"},
        {"Settings/filterban", "0"},
        {"DMFlags/Flag8", "0"}, // "Freindly Fire" checked: bit 256 clear
        {"DMFlags/Flag15", "2"},
        {"DMFlags/ExraFlag", "1"},
        {"DMFlags/ExraFlagVale", "0.5"},
        {"Settings/allow download/allow_download_sounds ", "0"},
        {"Settings/allow download/allow_download_sounds", "<absent>"},
        {"Settings/flood/flood_waitdelay", "3"},
        {"cboHostName/OldcboHostName", "Old Hall"},
        {"cboHostName/CurrentHost", "Frag Hall"},
        {"cboHostName/Host2", "Third"},
        {"cboHostName/Host3", "<absent>"},
        {"AddidComand/Current", "+set hostname \"My Server\""},
        {"AddidComand/Com1", "+set b 2"},
        {"UserMenu/Number", "2"},
        {"UserMenu/Item1", "Trace"},
        {"ArmourBack/Captrue", "0"},
        {"ArmourBack/DMFlags/Flag2", "1"},
        {"ArmourBack/Max Num Teams", "5"},
        {"MAD/DMFlags/Flag4", "1"},
        {"MAD/DMFlags/CTF/Enabled", "1"},
        {"MAD/DMFlags/CTF/Flag3", "1"},
        {"MAD/Map File", "madmaps"},
        {"Entities/Random Map", "1"},
    };
    // The streamed path names the failing row, since one loop checks them all.
    for (const auto& [path, value] : rows)
        EXPECT_EQ(Raw(path), value) << path;
}

// Values that do not read as their key's form give the key's default, or leave a control
// whose default is its own value as it is.
TEST_F(StoredSettingsTest, UnreadableValuesGiveTheDefault) {
    // Some values here cannot be read in their key's form ("ticked", "7" for a box, "1 and more").
    // Others can be read ("0", "False"). The checks below tell defaults apart from values that
    // were read.
    Put("Settings", "Multiplayer", "ticked");
    Put("Settings", "CloseOnRun", "7");
    Put("Settings", "ServerType", "maybe");
    Put("Settings", "HostType", "0");
    Put("Settings", "AlwaysSave", "yes");
    Put("Settings", "CheckAllErrors", "0");
    Put("Settings", "AutoCreate autoexec.cfg", "False");
    Put("Settings", "UsePassword", "1 and more");
    // This number is not taken as filterban's value, so the check below expects 1.
    Put("Settings", "filterban", "99999999");
    // Spaces around a number are accepted: flood_msgs reads as 7.
    Put("Settings\\flood", "flood_msgs", " 7 ");
    Put("DMFlags", "Flag2", "x");
    Put("DMFlags", "Flag3", "0");
    // 50 reads as a number but is lowered to 21.
    Put("UserMenu", "Number", "50");

    StoredSettings stored;
    // Flag2's "x" leaves this 1 in place, while Flag3's readable "0" sets its box to 0.
    stored.settings.chkDMFlag[2] = 1;
    LoadStuff(stored, program);
    EXPECT_EQ(stored.settings.chkMPOptions, 1);
    EXPECT_EQ(stored.settings.chkCloseOnRun, 1);
    EXPECT_TRUE(stored.settings.ListenServer);
    EXPECT_FALSE(stored.settings.DedicatedServer);
    EXPECT_EQ(stored.settings.optHost, (std::array<bool, 2>{false, true}));
    EXPECT_TRUE(stored.options.AlwaysSave);
    EXPECT_FALSE(stored.options.CheckAllErrors);
    EXPECT_FALSE(stored.options.AutoCreateAutoexec);
    EXPECT_EQ(stored.settings.chkPassword, 1);
    EXPECT_EQ(stored.options.filterban, 1);
    EXPECT_EQ(stored.options.flood_msgs, 7);
    EXPECT_EQ(stored.settings.chkDMFlag[2], 1);
    EXPECT_EQ(stored.settings.chkDMFlag[3], 0);
    EXPECT_EQ(stored.userMenu.Number, 21);
}

TEST_F(StoredSettingsTest, CustomCommandNumberIsHeldToItsRange) {
    // Traced: "-3" is raised to 0, "22" is lowered to 21, "abc" is not a number and gives 0, and
    // "4" stays 4.
    const std::pair<const char*, int> rows[] = {{"-3", 0}, {"abc", 0}, {"22", 21}, {"4", 4}};
    for (const auto& [text, number] : rows) {
        Put("UserMenu", "Number", text);
        // A fresh StoredSettings each round, so no row inherits the previous row's result. Put
        // only overwrites the one key.
        StoredSettings stored;
        LoadStuff(stored, program);
        EXPECT_EQ(stored.userMenu.Number, number) << text;
    }
}

TEST_F(StoredSettingsTest, HistoriesSkipEmptyKeysAndCustomCommandsHideEmptyEntries) {
    Put("cboHostName", "Host0", "one");
    // An empty Host1 and the missing Host2 and Host4 leave no gaps: Host5 is still read, and the
    // list closes up to three entries.
    Put("cboHostName", "Host1", "");
    Put("cboHostName", "Host3", "three");
    Put("cboHostName", "Host5", "five");
    Put("UserMenu", "Number", "2");
    Put("UserMenu", "Item0", "Ping");
    // "UserCommand" counts as an unused slot, so only entry 0 is visible; Item2 lies past Number
    // and is ignored.
    Put("UserMenu", "Item1", "UserCommand");
    Put("UserMenu", "Item2", "left over");

    StoredSettings stored;
    LoadStuff(stored, program);
    EXPECT_EQ(stored.settings.cboHostNameList, QStringList({"one", "three", "five"}));
    EXPECT_EQ(stored.userMenu.Caption[0], "Ping");
    EXPECT_EQ(stored.userMenu.Visible, (std::array<bool, 21>{true}));
}

TEST_F(StoredSettingsTest, SavingAShorterHistoryRemovesTheKeysPastItsEnd) {
    StoredSettings stored = Changed();
    ASSERT_EQ(SaveStuff(stored, program), SaveOutcome::Saved);
    // Since loading reads past gaps, the save must delete the keys past the shorter lists' new
    // ends, or the next load would bring old entries back.
    stored.settings.cboHostNameList = {"Only"};
    stored.settings.cboAddidCommandList.clear();
    ASSERT_EQ(SaveStuff(stored, program), SaveOutcome::Saved);

    EXPECT_EQ(Raw("cboHostName/Host0"), "Only");
    EXPECT_EQ(Raw("cboHostName/Host1"), "<absent>");
    EXPECT_EQ(Raw("AddidComand/Com0"), "<absent>");
    StoredSettings loaded;
    LoadStuff(loaded, program);
    EXPECT_EQ(loaded.settings.cboHostNameList, QStringList{"Only"});
    EXPECT_TRUE(loaded.settings.cboAddidCommandList.isEmpty());
}

TEST_F(StoredSettingsTest, DontSaveAndNoIOWriteNothing) {
    // Both /dontsave alone and /NOIO after a quoted /path must disable saving.
    for (const char* line : {"/dontsave", "/path:\"x\" /NOIO"}) {
        ProgramState switches{QString::fromLatin1(line)};
        switches.DebugMode = true;
        // Cleared each round, so the second line's log does not hold the first's.
        QFile::remove(ProgramState::DebugLogPath());
        EXPECT_EQ(SaveStuff(Changed(), switches), SaveOutcome::Disabled) << line;
        // Disabled means no store is created at all, not merely left unchanged.
        EXPECT_FALSE(StoreExists()) << line;
        EXPECT_EQ(Log(), QStringList({"Entering save function", "\tSave settings disabled..."}));
    }
}

TEST_F(StoredSettingsTest, WithSaveOnExitOffOnlyThatChoiceIsStored) {
    // A store from before the first start that already holds a MapName.
    Put("Settings", "FirstRun", "1");
    Put("Settings", "MapName", "kept");
    StoredSettings stored = Changed();
    stored.options.AlwaysSave = false;
    ASSERT_EQ(SaveStuff(stored, program), SaveOutcome::Saved);

    EXPECT_EQ(Raw("Settings/AlwaysSave"), "0");
    // With saving off, AlwaysSave and FirstRun are still written as "0". MapName keeps the stored
    // "kept", and CDLetter is never written.
    EXPECT_EQ(Raw("Settings/FirstRun"), "0");
    EXPECT_EQ(Raw("Settings/MapName"), "kept");
    EXPECT_EQ(Raw("Settings/CDLetter"), "<absent>");
    StoredSettings loaded;
    LoadStuff(loaded, program);
    EXPECT_FALSE(loaded.options.AlwaysSave);
}

TEST_F(StoredSettingsTest, AStoreThatCannotBeWrittenStaysWholeAndIsReported) {
    Put("Settings", "MapName", "before");
    // The raw bytes before the failing save, to show the store is left unchanged byte for byte.
    const QByteArray before = StoreContents();
    {
        const StoreWritesFail full(512); // far less than the whole store
        EXPECT_EQ(SaveStuff(Changed(), program), SaveOutcome::Failed);
    }
    EXPECT_EQ(StoreContents(), before);
    // The error is the last log line, and the completion line never appears.
    EXPECT_EQ(Log().last(), "#Error saving settings to " + platform::SettingsFilePath(AppTitle));
    EXPECT_FALSE(Log().contains("\tcompleted saving settings..."));
}

TEST_F(StoredSettingsTest, PreviousVersionIsReadWithoutEffect) {
    // With no store there is no stored version and the empty string comes back. After the save,
    // "Prev Version" reads 2.02.
    EXPECT_EQ(CheckPreviousVersion(program), "");
    ASSERT_EQ(SaveStuff(Changed(), program), SaveOutcome::Saved);
    EXPECT_EQ(CheckPreviousVersion(program), "2.02");
    EXPECT_EQ(Log().last(), "Checking previous version of Morvane...");
}

// A store written before "Freindly Fire" came to set Quake 2's bit 256 while unchecked, or by
// the original program, holds "Flag8" = 1 for that bit set (friendly fire forbidden). The key
// keeps that meaning whatever the box shows.
TEST_F(StoredSettingsTest, Flag8KeepsItsMeaningAsTheFriendlyFireBit) {
    const struct {
        const char* stored;
        int box;
        bool bit256;
    } rows[] = {{"1", 0, true}, {"0", 1, false}, {"2", 2, true}};
    for (const auto& row : rows) {
        // Each row starts from an empty store, marked as past the first start.
        RemoveStore();
        Put("Settings", "FirstRun", "0");
        Put("DMFlags", "Flag4", "1");
        Put("DMFlags", "Flag8", row.stored);
        StoredSettings loaded;
        LoadStuff(loaded, program);
        EXPECT_EQ(loaded.settings.chkDMFlag[8], row.box) << row.stored;
        ScriptedPrompter prompter;
        const auto value = qint64(DMFlags(loaded.settings, prompter));
        EXPECT_EQ((value & 256) != 0, row.bit256) << row.stored;

        // Saving the loaded settings must write back the same text, so the key's meaning survives
        // a round trip.
        ASSERT_EQ(SaveStuff(loaded, program), SaveOutcome::Saved);
        EXPECT_EQ(Raw("DMFlags/Flag8"), row.stored);
    }
}

// A FIFO where the store belongs is not opened at the close, and not replaced.
TEST_F(StoredSettingsTest, AStoreThatIsNoRegularFileIsLeftAloneAtTheClose) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoFifos;
#endif
    // The store's directory has to exist before the FIFO can be made in it.
    QDir().mkpath(QFileInfo(platform::SettingsFilePath(AppTitle)).path());
    FifoGuard fifo(platform::SettingsFilePath(AppTitle));
    ASSERT_TRUE(fifo.created());
    // Refused, not Failed: the save turns away before opening the path, since opening a FIFO for
    // writing would block with no reader.
    EXPECT_EQ(SaveStuff(Changed(), program), SaveOutcome::Refused);
    EXPECT_TRUE(fifo.intact());
    EXPECT_FALSE(fifo.opened());
    EXPECT_EQ(Log().last(), "\t#the settings store is not a regular file, nothing saved to " +
                                platform::SettingsFilePath(AppTitle));
}

} // namespace

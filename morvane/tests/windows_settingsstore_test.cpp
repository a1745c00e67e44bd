// The settings store on Windows is the registry branch of the classic Windows toolkit's
// settings functions; what the launcher writes is read back with reg.exe, and what another
// program wrote there with reg.exe is what the launcher reads.
#include "launch/programstate.h"
#include "persist/storedsettings.h"
#include "platform/settingsstore.h"
#include "support/regexe.h"
#include "support/storeaccess.h"

#include <gtest/gtest.h>

namespace {

const QString Branch = "HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\" + AppTitle;

// Runs reg.exe; its output, or empty when it failed.
QString Reg(const QStringList& arguments) {
    const std::optional<QString> output = RunReg(arguments);
    // reg.exe begins its output with an empty line.
    return output ? output->mid(1) : QString();
}

class WindowsSettingsStoreTest : public testing::Test {
  protected:
    void SetUp() override { RemoveStore(); }
    void TearDown() override { RemoveStore(); }
};

TEST_F(WindowsSettingsStoreTest, SectionsAreNestedKeysOfStringValues) {
    EXPECT_EQ(platform::SettingsFilePath(AppTitle), Branch);
    const struct {
        const char* key;
        const char* name;
        const char* value;
    } cases[] = {
        {"Settings", "MapName", "q2dm1"},
        {"Settings\\allow download", "allow_download_sounds ", "0"},
        {"MAD\\DMFlags\\CTF", "Flag0", "1"},
        {"cboHostName", "Host0", "@home; \"quoted\""},
    };
    platform::SettingsWriter writer(AppTitle);
    for (const auto& c : cases)
        writer.Write(c.key, c.name, c.value);
    ASSERT_TRUE(writer.Commit());

    for (const auto& c : cases) {
        const QString key = Branch + '\\' + c.key;
        EXPECT_EQ(Reg({"query", key, "/v", c.name}),
                  key + "\n    " + c.name + "    REG_SZ    " + c.value + "\n\n")
            << c.key;
    }
}

// The settings an existing installation keeps in the branch are found: every key is read.
TEST_F(WindowsSettingsStoreTest, AnInstallationsSettingsAreRead) {
    const struct {
        const char* key;
        const char* name;
        const char* value;
    } values[] = {
        {"Settings", "MaxPlayers", "16"},
        {"Settings", "HostType", "False"},
        {"Settings", "FirstRun", "0"},
        {"Settings\\flood", "flood_msgs", "4"},
        {"DMFlags", "Flag2", "1"},
        {"MAD\\DMFlags\\CTF", "Enabled", "1"},
        {"cboHostName", "Host0", "Ann's @server"},
    };
    for (const auto& v : values)
        ASSERT_FALSE(
            Reg({"add", Branch + '\\' + v.key, "/v", v.name, "/t", "REG_SZ", "/d", v.value, "/f"})
                .isNull())
            << v.name;

    StoredSettings stored;
    const ProgramState program;
    LoadStuff(stored, program);
    EXPECT_EQ(stored.settings.txtMaxPlayers, "16");
    EXPECT_TRUE(stored.settings.Joining());
    EXPECT_EQ(stored.options.FirstRun, 0);
    EXPECT_EQ(stored.options.flood_msgs, 4);
    EXPECT_EQ(stored.settings.chkDMFlag[2], 1);
    EXPECT_EQ(stored.settings.chkMADCTF, 1);
    EXPECT_EQ(stored.settings.cboHostNameList, QStringList{"Ann's @server"});
}

// A change the registry refuses leaves every key as it was.
TEST_F(WindowsSettingsStoreTest, ARefusedWriteChangesNothing) {
    ASSERT_TRUE(platform::WriteSetting(AppTitle, "Settings", "MapName", "before"));
    const QByteArray before = StoreContents();
    {
        const StoreWritesFail refused(0);
        platform::SettingsWriter writer(AppTitle);
        writer.Write("Settings", "MapName", "after");
        writer.Write("Settings", "Frag", "10");
        writer.Write("DMFlags", "Flag0", "1"); // a new key under the branch
        EXPECT_FALSE(writer.Commit());
    }
    EXPECT_EQ(StoreContents(), before);
}

} // namespace

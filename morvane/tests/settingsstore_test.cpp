#include "platform/settingsstore.h"

#include "support/nonregularfiles.h"
#include "support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using platform::ReadSetting;
using platform::StoreFileState;
using platform::WriteSetting;

namespace {

// Why the tests of the store file skip on Windows.
[[maybe_unused]] constexpr char NoStoreFile[] =
    "the store is a registry key on Windows, not a file (windows_settingsstore_test)";

const QString App = QStringLiteral("Settings Store Test");

// Each test starts without the store and its folder.
class SettingsStoreTest : public testing::Test {
  protected:
    void SetUp() override { RemoveStoreFolder(); }
    void TearDown() override { RemoveStoreFolder(); }

    static QString Folder() { return QFileInfo(Path()).path(); }
    static QString Path() { return platform::SettingsFilePath(App); }
    static void RemoveStoreFolder() { QDir(Folder()).removeRecursively(); }
    // Who may do what: the owner, the group, the others.
    static QFileDevice::Permissions Mode(const QString& path) {
        return QFile::permissions(path) &
               ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    }
    static QString WriteByHand(const QByteArray& text) {
        return WriteTestFile(Folder(), QFileInfo(Path()).fileName(), text);
    }
};

TEST_F(SettingsStoreTest, KeysKeepTheirBlanksAndSectionsNest) {
    WriteSetting(App, "Options", "allow_download_sounds", "1");
    WriteSetting(App, "Options", "allow_download_sounds ", "0");
    WriteSetting(App, "MAD\\DMFlags\\CTF", "Flag 1", "-1");
    WriteSetting(App, "MAD", "Flag 1", "0");

    EXPECT_EQ(ReadSetting(App, "Options", "allow_download_sounds", "x"), "1");
    EXPECT_EQ(ReadSetting(App, "Options", "allow_download_sounds ", "x"), "0");
    EXPECT_EQ(ReadSetting(App, "MAD\\DMFlags\\CTF", "Flag 1", "x"), "-1");
    EXPECT_EQ(ReadSetting(App, "MAD", "Flag 1", "x"), "0");
    EXPECT_EQ(ReadSetting(App, "MAD\\DMFlags", "Flag 1", "default"), "default");
    EXPECT_EQ(ReadSetting(App, "Options", "missing", "default"), "default");

#ifndef Q_OS_WIN // the registry branch: windows_settingsstore_test
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/morvane/" + App + ".ini";
    EXPECT_EQ(Path(), file);
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
#endif
}

// The store holds the server password: a new store and its folders are the user's alone, as
// a per-user registry branch is; a store that is replaced keeps the mode it has.
TEST_F(SettingsStoreTest, ANewStoreIsTheUsersAloneAndAReplacedOneKeepsItsMode) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoStoreFile;
#endif
    ASSERT_TRUE(WriteSetting(App, "Settings", "Password", "secret"));
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    EXPECT_EQ(Mode(Path()), owner);
    EXPECT_EQ(Mode(Folder()), owner | QFileDevice::ExeOwner);

    const auto shared = owner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(Path(), shared));
    ASSERT_TRUE(WriteSetting(App, "Settings", "Password", "other"));
    EXPECT_EQ(Mode(Path()), shared);
}

// QSettings' own reader splits an unquoted value at commas, cuts it at ';' and drops quotes;
// values edited by hand read as the text they are, and every value QSettings writes reads
// back as written, also after the store has been written again.
TEST_F(SettingsStoreTest, ValuesEditedByHandReadAsTheTextTheyAre) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoStoreFile;
#endif
    const std::pair<const char*, const char*> handWritten[] = {
        {"MapName=q2dm1, q2dm2", "q2dm1, q2dm2"},
        {"AlwaysExecCFG=my;file.cfg", "my;file.cfg"},
        {"AlwaysIncCommand=exec \"custom.cfg\"", "exec \"custom.cfg\""},
        {"Password=say \"hi", "say \"hi"},
        {"Quake2 Dir=C:\\Quake2", "C:\\Quake2"},
        {"CDLetter = E: ", "E:"},
        {"GameDir=\"ctf\"", "\"ctf\""},
        {"Frag=@10", "@10"},
        // As QSettings writes them.
        {"Time=\"a,b\"", "a,b"},
        {"Host0=q\\\"", "q\""},
        {"Host1=x\\\\y", "x\\y"},
        {"Host2=\" lead\"", " lead"},
        {"Host3=@@home", "@home"},
        {"Host4=tab\\tz", "tab\tz"},
        {"Host5=\\x1\\x35", "\x01"
                            "5"},
        {"Com0=Caf\xc3\xa9 \xe2\x82\xac", "Café €"},
    };
    QByteArray file = "; written by hand\n# and a comment of another kind\n[Settings]\n";
    for (const auto& [line, text] : handWritten)
        file += QByteArray(line) + "\n";
    WriteByHand(file);
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [line, text] : handWritten) {
            const QString key = QString::fromUtf8(line).section('=', 0, 0).trimmed();
            EXPECT_EQ(ReadSetting(App, "Settings", key, "<absent>"), QString::fromUtf8(text))
                << line << " pass " << pass;
        }
        ASSERT_TRUE(WriteSetting(App, "Other", "Key", "value"));
    }
    EXPECT_EQ(platform::SettingsFileState(App), StoreFileState::Readable);
}

TEST_F(SettingsStoreTest, EveryTextComesBackAsWritten) {
    const QString texts[] = {"",
                             " lead",
                             "trail ",
                             "a,b",
                             "a;b",
                             "a=b",
                             "q\"",
                             "\"",
                             "x\\y",
                             "\\",
                             "@home",
                             "@@x",
                             "tab\tz",
                             "a\r\nb",
                             "#",
                             "[x]",
                             "€ ő",
                             "\x1b"
                             "A",
                             "C:\\new",
                             "\"quoted\"",
                             "😀"};
    for (const QString& text : texts) {
        ASSERT_TRUE(WriteSetting(App, "Settings", "Value", text));
        EXPECT_EQ(ReadSetting(App, "Settings", "Value", "<absent>"), text) << text.toStdString();
    }
}

// A FIFO, a link to one or a huge file where the store belongs is never opened or read and
// never written over: the store reads as empty.
TEST_F(SettingsStoreTest, AStoreThatIsNoRegularFileIsNeitherReadNorWritten) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoFifos;
#endif
    QDir().mkpath(Folder());
    const QString fifo = Folder() + "/store.fifo";
    FifoGuard pipe(fifo);
    ASSERT_TRUE(pipe.created());
    ASSERT_TRUE(QFile::link(fifo, Path()));
    EXPECT_EQ(platform::SettingsFileState(App), StoreFileState::Special);
    EXPECT_EQ(ReadSetting(App, "Settings", "MapName", "default"), "default");
    EXPECT_FALSE(WriteSetting(App, "Settings", "MapName", "q2dm1"));
    EXPECT_FALSE(pipe.opened());
    EXPECT_TRUE(pipe.intact());
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());

    ASSERT_TRUE(QFile::remove(Path()));
    ASSERT_TRUE(MakeSparseFile(Path(), 200 << 20));
    EXPECT_EQ(platform::SettingsFileState(App), StoreFileState::Special);
    EXPECT_EQ(ReadSetting(App, "Settings", "MapName", "default"), "default");
    EXPECT_FALSE(WriteSetting(App, "Settings", "MapName", "q2dm1"));
    EXPECT_EQ(QFileInfo(Path()).size(), 200 << 20);
}

// A store with lines that are no setting (written by hand, or cut by a crash) reads every line
// that is one, as QSettings did; keys under a section line that cannot be read are left out,
// not put into the section before. The next write keeps the file under another name, never
// over an earlier kept one, and a fresh store holding what was read takes its place.
TEST_F(SettingsStoreTest, AStoreReadInPartIsKeptAsideByTheNextWrite) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoStoreFile;
#endif
    const QByteArray partly = "[Settings]\nMapName=q2dm1\nthis line is no setting\nFrag=20\n"
                              "[Settings;x]\nTime=5\n[MAD]\nGame Dir=mad2\n";
    for (const char* kept : {".unreadable", ".unreadable-2"}) {
        WriteByHand(partly);
        EXPECT_EQ(platform::SettingsFileState(App), StoreFileState::Unreadable);
        EXPECT_EQ(platform::KeptUnreadableSettingsPath(App), Path() + kept);
        for (int written = 0; written < 2; ++written) {
            EXPECT_EQ(ReadSetting(App, "Settings", "MapName", "default"), "q2dm1");
            EXPECT_EQ(ReadSetting(App, "Settings", "Frag", "default"), "20");
            EXPECT_EQ(ReadSetting(App, "Settings", "Time", "default"), "default");
            EXPECT_EQ(ReadSetting(App, "MAD", "Game Dir", "default"), "mad2");
            if (!written) {
                ASSERT_TRUE(WriteSetting(App, "Settings", "CDLetter", "E:"));
            }
        }
        EXPECT_EQ(ReadTestFile(Path() + kept), partly);
        EXPECT_EQ(platform::SettingsFileState(App), StoreFileState::Readable);
        EXPECT_EQ(ReadSetting(App, "Settings", "CDLetter", "default"), "E:");
    }
    const std::pair<QByteArray, const char*> others[] = {
        {"[Settings\nA=1\n", "default"},
        {QByteArray("[Settings]\nA=1\n\0\0\0\n", 19), "1"},
    };
    for (const auto& [other, a] : others) {
        WriteByHand(other);
        EXPECT_EQ(platform::SettingsFileState(App), StoreFileState::Unreadable) << other.data();
        EXPECT_EQ(ReadSetting(App, "Settings", "A", "default"), a) << other.data();
    }
}

} // namespace

#include "platform/settingsstore.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

using platform::ReadSetting;
using platform::WriteSetting;

namespace {

const QString App = QStringLiteral("Settings Store Test");

TEST(SettingsStoreTest, KeysKeepTheirBlanksAndSectionsNest) {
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
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
#endif
}

} // namespace

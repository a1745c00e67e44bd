#include "platform/settingsstore.h"

#include "support/launchwindowfixture.h"
#include "support/storeaccess.h"
#include "support/temptree.h"

#include <gtest/gtest.h>

namespace {

using StoreBindingTest = LaunchWindowFixture;

TEST_F(StoreBindingTest, AStoreThatCannotBeWrittenAtCloseIsReportedAndKept) {
    platform::WriteSetting(AppTitle, "Settings", "MapName", "before");
    start();
    const QByteArray before = StoreContents();
    ui->cboMapName->setEditText("after");
    prompter.answer(Prompter::Answer::Ok);
    {
        const StoreWritesFail full(before.size() + 8);
        window->close();
    }
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(StoreContents(), before);
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Critical);
    EXPECT_EQ(prompter.calls()[0].text,
              "Error saving settings to '" + platform::SettingsFilePath(AppTitle) +
                  "'\r\nPlease check that the disk is not full or write protected");
}

TEST_F(StoreBindingTest, StoredValuesRunTheHandlersOfTheirControls) {
    platform::WriteSetting(AppTitle, "Settings", "HostType", "False");
    platform::WriteSetting(AppTitle, "Settings", "UsePassword", "1");
    start();
    EXPECT_TRUE(ui->optHost_1->isChecked());
    EXPECT_TRUE(ui->ListenServer->isChecked());
    EXPECT_EQ(ui->lblHostMessage->text(), "Join A Game At");
    EXPECT_EQ(ui->cmdRun_Quake->text(), "Join &Game");
    EXPECT_FALSE(ui->cboMapName->isEnabled());
    EXPECT_TRUE(ui->txtPassword->isEnabled());
}

} // namespace

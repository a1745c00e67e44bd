#include "persist/firstrundialog.h"
#include "persist/optionsdialog.h"
#include "platform/settingsstore.h"

#include "support/launchwindowfixture.h"
#include "support/modalaction.h"
#include "support/nonregularfiles.h"
#include "support/storeaccess.h"
#include "support/temptree.h"

#include <QFileInfo>
#include <QPushButton>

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

// Starts on a store that reads as empty: the welcome and Options windows of a first run are
// answered with OK.
class UnusableStoreTest : public StoreBindingTest {
  protected:
    void SetUp() override { QFile::remove(store); }
    void startOnIt() {
        const ModalAction<frmFirstRun> welcome(
            [](frmFirstRun* w) { w->findChild<QPushButton*>("cmdOK")->click(); });
        const ModalAction<frmOptions> options(
            [](frmOptions* w) { w->findChild<QPushButton*>("cmdOK")->click(); });
        prompter.answer(Prompter::Answer::Ok);
        start("/debug");
    }
    QStringList log() const {
        return QString::fromLocal8Bit(ReadTestFile(ProgramState::DebugLogPath()))
            .split("\r\n", Qt::SkipEmptyParts);
    }
    const QString store = platform::SettingsFilePath(AppTitle);
};

// A FIFO where the store belongs would block the start in open(): it is never opened, the
// start says so, and the close writes nothing over it and shows no disk-full box.
TEST_F(UnusableStoreTest, AStoreThatIsNoRegularFileIsReportedAndLeftAlone) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoFifos;
#endif
    FifoGuard fifo(store);
    ASSERT_TRUE(fifo.created());
    startOnIt();
    ui->cboMapName->setEditText("q2dm3");
    window->close();

    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Critical);
    EXPECT_EQ(prompter.calls()[0].text,
              "Error reading settings from '" + store +
                  "'\r\nIt is not a regular file of at most 1 MB, so Morvane starts with its "
                  "default settings and leaves it as it is.");
    EXPECT_TRUE(log().contains("#settings store is not a regular file, using defaults: " + store));
    EXPECT_FALSE(fifo.opened());
    EXPECT_TRUE(fifo.intact());
}

// A store holding a line that is no setting is said so at the start and read as far as it
// goes; the close saves a fresh store in its place and keeps the old one beside it, instead of
// failing at every close.
TEST_F(UnusableStoreTest, AStoreReadInPartIsReportedAndKeptBesideAFreshOne) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the store is a registry key on Windows, not a file that can be cut";
#endif
    const QByteArray partly = "[Settings]\r\nMapName=q2dm1\r\nMy notes: q2dm1 is best\r\n"
                              "Frag=20\r\n";
    WriteTestFile(QFileInfo(store).path(), QFileInfo(store).fileName(), partly);
    const QString kept = store + ".unreadable";
    startOnIt();
    EXPECT_EQ(ui->cboMapName->currentText(), "q2dm1");
    EXPECT_EQ(ui->txtFrag->text(), "20");
    ui->cboMapName->setEditText("q2dm3");
    window->close();

    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].text,
              "Error reading settings from '" + store +
                  "'\r\nIt could not be read whole, so Morvane starts with what it could read "
                  "and its default settings for the rest.\r\nWhen the settings are saved, that "
                  "file is kept as '" +
                  kept + "'.");
    EXPECT_TRUE(log().contains(
        "#settings store could not be read whole, using defaults for the rest: " + store));
    EXPECT_EQ(ReadTestFile(kept), partly);
    EXPECT_EQ(platform::ReadSetting(AppTitle, "Settings", "MapName", "<absent>"), "q2dm3");
    EXPECT_EQ(platform::ReadSetting(AppTitle, "Settings", "Frag", "<absent>"), "20");
    QFile::remove(kept);
}

} // namespace

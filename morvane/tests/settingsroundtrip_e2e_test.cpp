#include "launch/programstate.h"
#include "persist/firstrundialog.h"
#include "persist/optionsdialog.h"
#include "platform/settingsstore.h"
#include "ui/frmmain.h"

#include "support/changedsettings.h"
#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/storeaccess.h"

#include "ui_frmmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// The program started twice on one settings store, as a user starts it: a fresh store
// greets with the welcome window and the Options dialog before the launch window; what the
// user set before a normal close is all back at the next start, which goes straight to the
// launch window.

namespace {

// Answers the modal windows of a start-up as they open and notes their captions.
class FirstRunUser {
  public:
    explicit FirstRunUser(std::function<void(QDialog*)> inOptions)
        : inOptions_(std::move(inOptions)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
        timer_.start(20);
    }
    QStringList seen;

  private:
    void act() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* welcome = qobject_cast<frmFirstRun*>(modal)) {
            seen << welcome->windowTitle();
            welcome->findChild<QPushButton*>("cmdOK")->click();
        } else if (auto* options = qobject_cast<frmOptions*>(modal)) {
            seen << options->windowTitle();
            inOptions_(options);
            options->findChild<QPushButton*>("cmdOK")->click();
        }
    }
    std::function<void(QDialog*)> inOptions_;
    QTimer timer_;
};

class SettingsRoundTripTest : public testing::Test {
  protected:
    void SetUp() override {
        RemoveStore();
        QDir().mkpath(tree.file("ctf"));
    }
    void TearDown() override { RemoveStore(); }

    // Starts the program; the FirstRunUser of the caller answers what opens meanwhile.
    std::unique_ptr<frmMain> startProgram() {
        auto window = std::make_unique<frmMain>(program, prompter);
        EXPECT_TRUE(window->Form_Load());
        return window;
    }

    FakeQuakeTree tree;
    ProgramState program;
    ScriptedPrompter prompter;
};

TEST_F(SettingsRoundTripTest, EverythingSetBeforeANormalCloseIsBackAtTheNextStart) {
    LaunchSettings saved;
    LauncherOptions savedOptions;
    {
        FirstRunUser user([](QDialog* options) {
            options->findChild<QCheckBox*>("chkAddIDMaps")->setChecked(false);
            options->findChild<QCheckBox*>("chkCheckAllMaps")->setChecked(true);
            options->findChild<QComboBox*>("txtCFGAlwaysInc")->setEditText("exec \"custom.cfg\"");
        });
        auto first = startProgram();
        EXPECT_EQ(user.seen,
                  QStringList({"Welcome To Morvane - Sarrow Edition", "Morvane Options"}));
        EXPECT_TRUE(first->isVisible());
        EXPECT_FALSE(first->options().AddIDMaps);
        EXPECT_EQ(first->options().AlwaysIncCommand, "exec \"custom.cfg\"");

        // A hosted multiplayer game, so that the caption of Run shows the stored game type.
        LaunchSettings s = EveryLaunchSettingChanged();
        s.chkMPOptions = 1;
        s.optHost = {true, false};
        first->apply(s);
        LauncherOptions& o = first->options();
        o.CheckAllErrors = false;
        o.AlwaysExecCFG = "server.cfg";
        o.CDLetter = "E:";
        o.AutoJoin = false;
        o.DelAllMapFiles = false;
        o.AutoCreateAutoexec = false;
        o.allow_download_sounds = 0;
        o.flood_waitdelay = 3;
        o.filterban = 0;
        saved = first->snapshot();
        ASSERT_EQ(saved, s);
        savedOptions = o;
        first->close();
        ASSERT_TRUE(first->ended());
    }
    FirstRunUser user([](QDialog*) {});
    auto second = startProgram();
    EXPECT_TRUE(user.seen.isEmpty());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->snapshot(), saved);
    savedOptions.FirstRun = 0;
    EXPECT_EQ(second->options(), savedOptions);
    EXPECT_EQ(second->form()->cmdRun_Quake->text(), "Host &Game");
    second->mnu_End();
}

TEST_F(SettingsRoundTripTest, SaveSettingsOnExitUntickedInTheFirstRunStaysOff) {
    {
        FirstRunUser user([](QDialog* options) {
            options->findChild<QCheckBox*>("chkSaveOnExit")->setChecked(false);
        });
        auto first = startProgram();
        first->form()->cboMapName->setEditText("not kept");
        first->close();
    }
    FirstRunUser user([](QDialog*) {});
    auto second = startProgram();
    EXPECT_TRUE(user.seen.isEmpty());
    EXPECT_FALSE(second->options().AlwaysSave);
    EXPECT_EQ(second->form()->cboMapName->currentText(), "");
    second->mnu_End();
}

} // namespace

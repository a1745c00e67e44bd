/*
 * Tests two windows: the frmWait countdown and the frmLogFound window shown when a console log is
 * found. frmWait takes a start count and two callbacks, one that launches and one that ends the
 * program, and the tests count how often each runs. frmLogFound loads the log destination from the
 * settings store, writes it back when it closes, and reports through ProgramState::LaunchAllowed
 * whether the launch may go on. Before each log test the fixture puts a qconsole.log in baseq2 and
 * stores logs as the destination.
 */
#include "launch/logfounddialog.h"
#include "launch/programstate.h"
#include "launch/waitdialog.h"
#include "platform/settingsstore.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/temptree.h"

#include "ui_frmlogfound.h"

#include <QCloseEvent>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// The countdown and console-log windows, driven directly: ticks are called, not waited for.

namespace {

// Each tick lowers the title's count by one until it reaches zero (3, 2, 1, 0) and then stays at
// zero. The launch runs exactly once. The end callback runs only when /end is on the command line,
// and the dialog is accepted in both cases.
TEST(WaitWindowTest, CountsDownLaunchesOnceAndEndsWithEnd) {
    for (const char* line : {"/go:wait 3", "/go:wait 3 /end"}) {
        SCOPED_TRACE(line);
        const ProgramState state(line);
        int launches = 0;
        int ends = 0;
        frmWait wait(
            state, 3, [&] { ++launches; }, [&] { ++ends; });
        QStringList titles{wait.windowTitle()};
        // Four ticks for a count of 3, so one tick comes after zero and shows that the launch is
        // not repeated.
        for (int i = 0; i < 4; ++i) {
            wait.Timer1_Timer();
            titles << wait.windowTitle();
        }
        EXPECT_EQ(titles,
                  QStringList({"Launch Quake2 : 3", "Launch Quake2 : 2", "Launch Quake2 : 1",
                               "Launch Quake2 : 0", "Launch Quake2 : 0"}));
        EXPECT_EQ(launches, 1);
        EXPECT_EQ(ends, state.SwitchPresent("/end") ? 1 : 0);
        EXPECT_EQ(wait.result(), QDialog::Accepted);
    }
}

// Return counts as cancelling here, like the button, Escape and closing. The two ticks afterwards
// would reach zero for a count of 2, yet nothing launches, and the dialog ends rejected and
// hidden.
TEST(WaitWindowTest, CancelEnterEscapeAndClosingStopWithoutALaunch) {
    const ProgramState state("/go:wait 2 /end");
    const std::function<void(frmWait&)> ways[] = {
        [](frmWait& w) {
            QTest::mouseClick(w.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        },
        [](frmWait& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](frmWait& w) { QTest::keyClick(&w, Qt::Key_Return); },
        [](frmWait& w) { w.close(); },
    };
    for (const auto& cancel : ways) {
        int launches = 0;
        frmWait wait(
            state, 2, [&] { ++launches; }, [] {});
        // Shown and waited for, so that key and mouse events reach a window on screen.
        wait.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wait));
        cancel(wait);
        wait.Timer1_Timer();
        wait.Timer1_Timer();
        EXPECT_EQ(launches, 0);
        EXPECT_EQ(wait.result(), QDialog::Rejected);
        EXPECT_FALSE(wait.isVisible());
    }
}

class LogFoundWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        tree.write("baseq2/qconsole.log", "log");
        // The stored destination starts as logs, so tests can see it loaded into txtDest and
        // replaced when the dialog closes.
        platform::WriteSetting(AppTitle, "Settings", "Log File Dir", "logs");
    }
    void Click(frmLogFound& dialog, QPushButton* button) {
        dialog.show();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static QString StoredDir() {
        return platform::ReadSetting(AppTitle, "Settings", "Log File Dir", "<none>");
    }

    FakeQuakeTree tree;
    ScriptedPrompter prompter;
    ProgramState state;
};

// Ignore closes the dialog, stores the edited destination, allows the launch and leaves the log's
// contents alone. LogPresent is false for a game directory without qconsole.log and for an empty
// name.
TEST_F(LogFoundWindowTest, OpensWithTheTextsAndStoresTheDestinationOnEveryClose) {
    frmLogFound dialog(state, prompter, "baseq2");
    EXPECT_EQ(dialog.windowTitle(), "QConsole.log file already in baseq2");
    EXPECT_EQ(dialog.form()->lblInfo->text(), "A 'qconsole.log' file already exsist in baseq2. "
                                              "What do you want to do with this file?");
    EXPECT_EQ(dialog.form()->txtDest->text(), "logs");
    EXPECT_TRUE(dialog.form()->txtFileName->text().startsWith("Quake2 Log ("));
    dialog.form()->txtDest->setText("elsewhere");
    Click(dialog, dialog.form()->cmdIgnore);
    EXPECT_EQ(StoredDir(), "elsewhere");
    EXPECT_TRUE(state.LaunchAllowed);
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/qconsole.log")), "log");

    EXPECT_FALSE(frmLogFound(state, prompter, "ctf").LogPresent());
    EXPECT_FALSE(frmLogFound(state, prompter, "").LogPresent());
}

// LaunchAllowed is reset to true before each way out, so each one is shown to turn it off on its
// own. The log stays in every case.
TEST_F(LogFoundWindowTest, CancelEscapeAndClosingStopTheLaunch) {
    const std::function<void(frmLogFound&)> ways[] = {
        [](frmLogFound& d) { QTest::mouseClick(d.form()->cmdCancel, Qt::LeftButton); },
        [](frmLogFound& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmLogFound& d) { d.close(); },
    };
    for (const auto& cancel : ways) {
        state.LaunchAllowed = true;
        frmLogFound dialog(state, prompter, "baseq2");
        dialog.show();
        cancel(dialog);
        EXPECT_FALSE(state.LaunchAllowed);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/qconsole.log")), "log");
}

// Each action gets a fresh log and a fresh dialog. Delete removes the log and accepts the dialog.
// Rename does nothing on an empty answer, and otherwise renames the log and adds .log. Move adds
// .log to the name in the box and moves the file into the stored destination.
TEST_F(LogFoundWindowTest, DeleteRenameAndMoveTo) {
    {
        frmLogFound dialog(state, prompter, "baseq2");
        Click(dialog, dialog.form()->cmdDelete);
        EXPECT_FALSE(QFile::exists(tree.file("baseq2/qconsole.log")));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        tree.write("baseq2/qconsole.log", "two");
        frmLogFound dialog(state, prompter, "baseq2");
        prompter.answerText("");
        Click(dialog, dialog.form()->cmdRename);
        EXPECT_TRUE(dialog.isVisible()); // a cancelled name does nothing
        prompter.answerText("renamed");
        QTest::mouseClick(dialog.form()->cmdRename, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(ReadTestFile(tree.file("baseq2/renamed.log")), "two");
        // The first prompt's proposal is the dated default name.
        EXPECT_TRUE(prompter.calls()[0].proposal.startsWith("Quake2 Log ("));
    }
    {
        tree.write("baseq2/qconsole.log", "three");
        frmLogFound dialog(state, prompter, "baseq2");
        dialog.form()->txtFileName->setText("kept");
        Click(dialog, dialog.form()->cmdMove);
        EXPECT_EQ(dialog.form()->txtFileName->text(), "kept.log");
        EXPECT_EQ(ReadTestFile(tree.file("logs/kept.log")), "three");
        EXPECT_FALSE(QFile::exists(tree.file("baseq2/qconsole.log")));
        EXPECT_FALSE(dialog.isVisible());
    }
    // None of these three actions stops the launch.
    EXPECT_TRUE(state.LaunchAllowed);
}

} // namespace

/*
 * Tests three option dialogs of the server launch: frmAlowDownload for the download switches,
 * frmFlood for the flood control numbers, and frmIPBan for the ban list kept in a game directory's
 * listip.cfg. Each dialog is built over LauncherOptions, plus settings and state where needed, and
 * writes its values back into them when closed. Widgets are reached by object name through Child.
 * frmIPBan also writes the file and asks its questions through a ScriptedPrompter, which answers
 * in queued order and records each call.
 */
#include "launch/allowdownloaddialog.h"
#include "launch/flooddialog.h"
#include "launch/ipbandialog.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/temptree.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Finds a child by object name and records a failure naming it when none exists. In that case the
// caller still gets the null pointer.
template <typename T> T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// With allow_download off, the four detail boxes start disabled yet show their own stored values.
// Checking the main box enables them, and OK stores every box. So only models, kept off, and
// sounds, unticked here, end up differing from default options.
TEST(AllowDownloadDialogTest, DetailBoxesFollowAllowDownloadAndKeepTheirValues) {
    LauncherOptions options;
    options.allow_download = 0;
    options.allow_download_models = 0;
    ProgramState state;
    frmAlowDownload dialog(options, state);
    EXPECT_EQ(dialog.windowTitle(), "Allow Download Settings");
    auto* allow = Child<QCheckBox>(dialog, "chkAlowDownload");
    const char* details[] = {"chkAlowDownloadPlayers", "chkAlowDownloadModels",
                             "chkAlowDownloadSounds", "chkAlowDownloadMaps"};
    EXPECT_FALSE(allow->isChecked());
    for (const char* name : details) {
        EXPECT_FALSE(Child<QCheckBox>(dialog, name)->isEnabled()) << name;
    }
    EXPECT_FALSE(Child<QCheckBox>(dialog, "chkAlowDownloadModels")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "chkAlowDownloadMaps")->isChecked());

    QTest::mouseClick(allow, Qt::LeftButton);
    for (const char* name : details) {
        EXPECT_TRUE(Child<QCheckBox>(dialog, name)->isEnabled()) << name;
    }
    Child<QCheckBox>(dialog, "chkAlowDownloadSounds")->setChecked(false);
    QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);

    LauncherOptions expected;
    expected.allow_download_models = 0;
    expected.allow_download_sounds = 0;
    EXPECT_EQ(options, expected);
}

// Rejecting the dialog still copies the boxes into the options, just as OK does.
TEST(AllowDownloadDialogTest, EscapeTakesTheValuesToo) {
    LauncherOptions options;
    ProgramState state;
    frmAlowDownload dialog(options, state);
    Child<QCheckBox>(dialog, "chkAlowDownload")->setChecked(false);
    dialog.reject();
    EXPECT_EQ(options.allow_download, 0);
}

// Shows the flood dialog with the non-default values 4, 2 and 3 and waits until it is active,
// since the field checks depend on focus changes.
class FloodDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        options.flood_msgs = 4;
        options.flood_persecond = 2;
        options.flood_waitdelay = 3;
        dialog = std::make_unique<frmFlood>(options);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        msgs = Child<QLineEdit>(*dialog, "txtflood_msgs");
        persecond = Child<QLineEdit>(*dialog, "txtflood_persecond");
        waitdelay = Child<QLineEdit>(*dialog, "txtflood_waitdelay");
    }

    LauncherOptions options;
    std::unique_ptr<frmFlood> dialog;
    QLineEdit* msgs = nullptr;
    QLineEdit* persecond = nullptr;
    QLineEdit* waitdelay = nullptr;
};

TEST_F(FloodDialogTest, ShowsTheOptions) {
    EXPECT_EQ(dialog->windowTitle(), "Flood Settings");
    EXPECT_EQ(msgs->text(), "4");
    EXPECT_EQ(persecond->text(), "2");
    EXPECT_EQ(waitdelay->text(), "3");
}

// The messages and per-second fields accept any text while being edited. When focus leaves them,
// by tab or by mouse, they are put back: 'x' returns to 4 and '2a' to 2.
TEST_F(FloodDialogTest, MessagesFieldCorrectedOnlyWhenLeft) {
    msgs->setFocus();
    msgs->clear();
    QTest::keyClicks(msgs, "x");
    EXPECT_EQ(msgs->text(), "x");
    persecond->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(msgs->text(), "4");

    persecond->end(false);
    QTest::keyClicks(persecond, "a");
    EXPECT_EQ(persecond->text(), "2a");
    msgs->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(persecond->text(), "2");
}

// The wait-delay field checks each edit at once. Appending 5 gives the valid 35, but appending a
// letter or clearing the field puts back 3, the value from the options, not the 35 typed before.
TEST_F(FloodDialogTest, MuzzleFieldCorrectedOnEveryChange) {
    waitdelay->setFocus();
    waitdelay->end(false);
    QTest::keyClicks(waitdelay, "5");
    EXPECT_EQ(waitdelay->text(), "35");
    QTest::keyClicks(waitdelay, "q");
    EXPECT_EQ(waitdelay->text(), "3");
    waitdelay->clear();
    EXPECT_EQ(waitdelay->text(), "3");
}

// OK takes the leading number of each field, rounded to the nearest integer and held to the 16-bit
// range. So 7.5 gives 8, 99999 gives 32767 and -40000 gives -32768.
TEST_F(FloodDialogTest, ClosingTakesRoundedLeadingNumbers) {
    msgs->setText("7.5");
    persecond->setText("99999");
    waitdelay->setText("-40000");
    QTest::mouseClick(Child<QPushButton>(*dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(options.flood_msgs, 8);
    EXPECT_EQ(options.flood_persecond, 32767);
    EXPECT_EQ(options.flood_waitdelay, -32768);
}

// Opens the ban dialog on game directory ctf with two saved addresses and filterban 1. The file
// holds a filterban line, one sv addip line per entry and a trailing blank line, all with CRLF.
class IPBanDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        tree.write("ctf/listip.cfg", kSaved);
        settings.cboPatchName = "ctf";
        options.filterban = 1;
        dialog = std::make_unique<frmIPBan>(settings, options, state, prompter);
        list = Child<QListWidget>(*dialog, "lstIPBans");
        newIP = Child<QLineEdit>(*dialog, "txtNewIP");
    }
    void Click(const char* name) {
        QTest::mouseClick(Child<QPushButton>(*dialog, name), Qt::LeftButton);
    }
    QStringList Entries() const {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) {
            entries << list->item(i)->text();
        }
        return entries;
    }

    static constexpr const char* kSaved =
        "set filterban 1\r\nsv addip 10.0.0.1\r\nsv addip 10.0.0.2\r\n\r\n";
    FakeQuakeTree tree;
    LaunchSettings settings;
    LauncherOptions options;
    ProgramState state;
    ScriptedPrompter prompter;
    std::unique_ptr<frmIPBan> dialog;
    QListWidget* list = nullptr;
    QLineEdit* newIP = nullptr;
};

// The title gives the file as a backslash path. The check box starts unticked while filterban is
// 1, so the box shows the opposite of filterban.
TEST_F(IPBanDialogTest, OpensWithTheSavedList) {
    EXPECT_EQ(dialog->windowTitle(), "IP Ban List (ctf\\listip.cfg)");
    EXPECT_EQ(Entries(), QStringList({"10.0.0.1", "10.0.0.2"}));
    EXPECT_FALSE(Child<QCheckBox>(*dialog, "chkIPMustMach")->isChecked());
}

// Add clears the field, returns focus to it, and adds even an empty text; Remove drops only
// selected rows. Ticking the box and pressing OK sets filterban to 0 and writes every entry, the
// empty one as 'sv addip ' with nothing after it.
TEST_F(IPBanDialogTest, AddRemoveAndOkWriteTheFile) {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    newIP->setText("192.168.*");
    Click("cmdAdd");
    EXPECT_TRUE(newIP->text().isEmpty());
    EXPECT_TRUE(newIP->hasFocus());
    Click("cmdAdd"); // an empty entry is added too

    Click("cmdRemove"); // nothing selected: nothing removed
    EXPECT_EQ(Entries(), QStringList({"10.0.0.1", "10.0.0.2", "192.168.*", ""}));
    list->item(0)->setSelected(true);
    Click("cmdRemove");
    EXPECT_EQ(Entries(), QStringList({"10.0.0.2", "192.168.*", ""}));

    Child<QCheckBox>(*dialog, "chkIPMustMach")->setChecked(true);
    Click("cmdOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(options.filterban, 0);
    EXPECT_EQ(ReadTestFile(tree.file("ctf/listip.cfg")),
              QByteArray("set filterban 0\r\nsv addip 10.0.0.2\r\nsv addip 192.168.*\r\n"
                         "sv addip \r\n\r\n"));
    EXPECT_TRUE(prompter.calls().isEmpty());
}

// Escape acts as OK: the dialog is accepted and the address added just before is saved.
TEST_F(IPBanDialogTest, EscapeAnswersOk) {
    newIP->setText("1.2.3.4");
    Click("cmdAdd");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(ReadTestFile(tree.file("ctf/listip.cfg")).contains("sv addip 1.2.3.4\r\n"));
}

// Cancel rejects the dialog and leaves both the file and filterban as they were, although an entry
// was added and the box ticked.
TEST_F(IPBanDialogTest, CancelLeavesFileAndOption) {
    newIP->setText("1.2.3.4");
    Click("cmdAdd");
    Child<QCheckBox>(*dialog, "chkIPMustMach")->setChecked(true);
    Click("cmdCancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(options.filterban, 1);
    EXPECT_EQ(ReadTestFile(tree.file("ctf/listip.cfg")), QByteArray(kSaved));
}

// Clear and Revert each ask a yes/no question and act only on Yes. Answers are used in order, so
// the first click of each is refused. Clearing an empty list asks nothing, which is why four calls
// are recorded and not five. Revert reloads the two entries from the file.
TEST_F(IPBanDialogTest, ClearAndRevertAsk) {
    prompter.answer(Prompter::Answer::No).answer(Prompter::Answer::Yes);
    Click("cmdClear");
    EXPECT_EQ(list->count(), 2);
    Click("cmdClear");
    EXPECT_EQ(list->count(), 0);
    Click("cmdClear"); // an empty list does not ask
    ASSERT_EQ(prompter.calls().size(), 2);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Question);
    EXPECT_EQ(prompter.calls()[0].buttons, Prompter::Buttons::YesNo);
    EXPECT_EQ(prompter.calls()[0].title, "Clear All IP's?");
    EXPECT_EQ(prompter.calls()[0].text, "Are you sure you want to\r\nclear all IP's from list?");

    newIP->setText("5.5.5.5");
    Click("cmdAdd");
    prompter.answer(Prompter::Answer::No).answer(Prompter::Answer::Yes);
    Click("cmdRevert");
    EXPECT_EQ(Entries(), QStringList{"5.5.5.5"});
    Click("cmdRevert");
    EXPECT_EQ(Entries(), QStringList({"10.0.0.1", "10.0.0.2"}));
    EXPECT_TRUE(dialog->isEnabled());
    ASSERT_EQ(prompter.calls().size(), 4);
    EXPECT_EQ(prompter.calls()[2].title, "Revert To Last Saved List?");
    EXPECT_EQ(prompter.calls()[2].text,
              "Are you sure you want to\r\nrevert to the last saved ban list?");
}

// The game directory missing has no folder in the tree, so saving on OK fails. One critical box is
// shown, the dialog stays visible, and filterban stays 1 although the box was ticked.
TEST(IPBanDialogFailureTest, SaveFailureKeepsTheDialogOpen) {
    FakeQuakeTree tree;
    LaunchSettings settings;
    settings.cboPatchName = "missing";
    LauncherOptions options;
    ProgramState state;
    ScriptedPrompter prompter;
    frmIPBan dialog(settings, options, state, prompter);
    dialog.show();
    Child<QCheckBox>(dialog, "chkIPMustMach")->setChecked(true);
    prompter.answer(Prompter::Answer::Ok);
    QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(options.filterban, 1);
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Critical);
}

} // namespace

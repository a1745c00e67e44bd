/*
 * Tests the launch window's flag boxes and menus through LaunchWindowFixture, which supplies the
 * window, its form, a fake game tree and a scripted prompter. Modal dialogs and popup menus block
 * the call that opens them. WhenOpen therefore queues a step on a 50 ms timer, and the step finds
 * the open widget and acts on it from inside that call's event loop. Child and Action look up
 * named widgets and menu entries, recording a failure when one is missing. The tests end with the
 * rule that a semicolon in a value stops every way of starting or writing the line.
 */
#include "launch/batchfile.h"
#include "launch/batchfiledialog.h"
#include "launch/comlinedialog.h"
#include "ui/launchmenus.h"

#include "support/launchwindowfixture.h"
#include "support/temptree.h"

#include <QDialog>
#include <QFileSystemModel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs `step` on the modal dialog or popup menu that the next call opens.
void WhenOpen(std::function<void(QWidget*)> step) {
    QTimer::singleShot(50, [step] {
        // A menu is a popup, not a modal widget, so popups are looked for first.
        QWidget* open = QApplication::activePopupWidget();
        if (open == nullptr)
            open = QApplication::activeModalWidget();
        // ASSERT_NE returns only from this lambda, not from the test.
        ASSERT_NE(open, nullptr);
        step(open);
    });
}

template <typename T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QAction* Action(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << "no menu entry " << text.toStdString();
    return nullptr;
}

class LaunchMenusTest : public LaunchWindowFixture {
  protected:
    void SetUp() override {
        start();
        ui->chkCloseOnRun->setChecked(false);
    }
};

TEST_F(LaunchMenusTest, FlagCaptionsFollowTheBoxes) {
    // All three captions start at 16.
    EXPECT_EQ(ui->fraDeathmatchFlags->title(), "Deathmatch Flags : 16");
    EXPECT_EQ(ui->fraMADDMFlags->title(), "MAD DMFlags : 16");
    EXPECT_EQ(ui->fraArmourBackDMFlags->title(), "Armour Back DMFlags : 16");

    // Ticking this box adds 256, taking 16 to 272.
    ui->chkDMFlag_8->click();
    EXPECT_EQ(ui->fraDeathmatchFlags->title(), "Deathmatch Flags : 272");
    // The MAD caption shows the MAD value although the MAD page is not active.
    ui->chkMADDMFlags_1->click();
    // The MAD value is the deathmatch 272 plus 2097152.
    EXPECT_EQ(ui->fraMADDMFlags->title(), "MAD DMFlags : 2097424");
    EXPECT_EQ(ui->fraDeathmatchFlags->title(), "Deathmatch Flags : 272");
    ui->chkArmourBackDMFlags_0->click();
    // 65808 is the same 272 plus 65536.
    EXPECT_EQ(ui->fraArmourBackDMFlags->title(), "Armour Back DMFlags : 65808");
}

TEST_F(LaunchMenusTest, TeamBoxesExcludeEachOther) {
    // Ticking box 6 unticks box 7, so the caption is 16 + 64 = 80. The other way round it is 16 +
    // 128 = 144.
    ui->chkDMFlag_7->click();
    ui->chkDMFlag_6->click();
    EXPECT_TRUE(ui->chkDMFlag_6->isChecked());
    EXPECT_FALSE(ui->chkDMFlag_7->isChecked());
    EXPECT_EQ(ui->fraDeathmatchFlags->title(), "Deathmatch Flags : 80");
    ui->chkDMFlag_7->click();
    EXPECT_FALSE(ui->chkDMFlag_6->isChecked());
    EXPECT_EQ(ui->fraDeathmatchFlags->title(), "Deathmatch Flags : 144");
}

TEST_F(LaunchMenusTest, ExtraValueCaptionHasNoBlankAfterTheColon) {
    EXPECT_FALSE(ui->txtExtraDMFlag->isEnabled());
    ui->chkExtraDMFlag->click();
    EXPECT_TRUE(ui->txtExtraDMFlag->isEnabled());
    // With the extra box ticked, the caption loses the blank after the colon.
    EXPECT_EQ(ui->fraDeathmatchFlags->title(), "Deathmatch Flags :16");
    ui->txtExtraDMFlag->setText("12abc");
    // Only the leading digits of "12abc" count: 16 + 12 = 28.
    EXPECT_EQ(ui->fraDeathmatchFlags->title(), "Deathmatch Flags :28");

    prompter.answer(Prompter::Answer::Ok);
    // A value too large to hold asks once, resets the text to "0" and returns the caption to 16.
    ui->txtExtraDMFlag->setText("1e999");
    EXPECT_EQ(prompter.titles(), QStringList{"Value To Big"});
    EXPECT_EQ(ui->txtExtraDMFlag->text(), "0");
    EXPECT_EQ(ui->fraDeathmatchFlags->title(), "Deathmatch Flags :16");
}

// Answers from the script, but shows each message box as a real window that takes the focus
// from the launch window while it is open, as the window build's boxes do.
class WindowedPrompter : public ScriptedPrompter {
  public:
    // The box takes the focus from the launch window while the message is open, and it is closed
    // before the scripted answer is returned.
    Answer Message(Icon icon, const QString& title, const QString& text, Buttons buttons,
                   std::optional<Answer> defaultAnswer) override {
        QDialog box;
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box)) << title.toStdString();
        box.close();
        return ScriptedPrompter::Message(icon, title, text, buttons, defaultAnswer);
    }
};

TEST(ExtraValueFocusTest, ValueToBigAsksOnceWhileTheBoxHasTheFocus) {
    FakeQuakeTree tree;
    ResetSettingsStoreForStart();
    WindowedPrompter prompter;
    ProgramState program;
    frmMain window(program, prompter);
    ASSERT_TRUE(window.Form_Load());
    Ui::frmMain* ui = window.form();
    ui->chkCloseOnRun->setChecked(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ui->chkExtraDMFlag->setChecked(true);
    // The text box holds the focus when its value changes, as it would while the user types.
    ui->txtExtraDMFlag->setFocus(Qt::MouseFocusReason);

    prompter.answer(Prompter::Answer::Ok);
    ui->txtExtraDMFlag->setText("1e400");
    // Exactly one box, although the focus left the text box while that box was open.
    EXPECT_EQ(prompter.titles(), QStringList{"Value To Big"});
    EXPECT_EQ(ui->txtExtraDMFlag->text(), "0");
    window.mnu_End();
}

TEST_F(LaunchMenusTest, CtfBoxesFollowEnableCtf) {
    // A ticked but disabled CTF box adds nothing, so the caption stays at 16.
    EXPECT_FALSE(ui->chkMADCTFDMFlags_0->isEnabled());
    ui->chkMADCTFDMFlags_0->setChecked(true);
    EXPECT_EQ(ui->fraMADDMFlags->title(), "MAD DMFlags : 16");
    ui->chkMADCTF->click();
    EXPECT_TRUE(ui->chkMADCTFDMFlags_3->isEnabled());
    // Enabling CTF brings in the ticked box: 16 + 131072 = 131088.
    EXPECT_EQ(ui->fraMADDMFlags->title(), "MAD DMFlags : 131088");
}

TEST_F(LaunchMenusTest, RunMenuFirstEntryTakesTheRunCaption) {
    std::unique_ptr<QMenu> menu = window->launchMenus().BuildRunMenu();
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    EXPECT_EQ(texts, QStringList({"Host &Game", "Create Batch File...", "View Command Line..."}));
    // The first entry's caption follows the host/join choice and the multiplayer box.
    ui->optHost_1->setChecked(true);
    EXPECT_EQ(window->launchMenus().BuildRunMenu()->actions().first()->text(), "Join &Game");
    ui->chkMPOptions->setChecked(false);
    EXPECT_EQ(window->launchMenus().BuildRunMenu()->actions().first()->text(), "Run &Quake2");
}

TEST_F(LaunchMenusTest, RightButtonOnRunOpensTheRunMenu) {
    window->show();
    QString opened;
    WhenOpen([&](QWidget* popup) {
        opened = popup->objectName();
        popup->close();
    });
    // The menu opens on the press, so the queued step runs before mousePress returns.
    QTest::mousePress(ui->cmdRun_Quake, Qt::RightButton);
    EXPECT_EQ(opened, "mnuRMB_Run");
    // QTest keeps a pressed button for the tests that follow until it is released.
    QTest::mouseRelease(ui->cmdRun_Quake, Qt::RightButton);
}

TEST_F(LaunchMenusTest, AdvancedOpensTheServerMenuAtItsRightEdge) {
    window->show();
    QStringList texts;
    QPoint topLeft;
    WhenOpen([&](QWidget* popup) {
        for (QAction* action : popup->actions())
            texts << action->text();
        topLeft = popup->geometry().topLeft();
        popup->close();
    });
    QTest::mouseClick(ui->cmdAdvancedOptions, Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_EQ(texts, QStringList({"Allow Download", "Flood Settings", "IP Ban List"}));
    EXPECT_EQ(ui->cmdAdvancedOptions->toolTip(), "More server options");
    const QPoint rightEdge =
        ui->cmdAdvancedOptions->mapToGlobal(QPoint(ui->cmdAdvancedOptions->width(), 0));
    // Only the vertical position is compared with the button's top right corner.
    EXPECT_EQ(topLeft.y(), rightEdge.y());
}

TEST_F(LaunchMenusTest, ServerMenuDialogsChangeTheOptions) {
    std::unique_ptr<QMenu> menu = window->launchMenus().BuildAdvancedServerMenu();
    WhenOpen([](QWidget* dialog) {
        Child<QCheckBox>(dialog, "chkAlowDownload")->setChecked(false);
        QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    // Each trigger opens its dialog modally, and the queued step edits the dialog and presses OK.
    Action(*menu, "Allow Download")->trigger();
    EXPECT_EQ(window->options().allow_download, 0);

    WhenOpen([](QWidget* dialog) {
        Child<QLineEdit>(dialog, "txtflood_msgs")->setText("25");
        QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    Action(*menu, "Flood Settings")->trigger();
    EXPECT_EQ(window->options().flood_msgs, 25);

    // ctf is created first so the ban list can be written inside it. The dialog title names
    // ctf\listip.cfg.
    QDir().mkpath(tree.file("ctf"));
    ui->cboPatchName->setEditText("ctf");
    QString title;
    WhenOpen([&](QWidget* dialog) {
        title = dialog->windowTitle();
        Child<QLineEdit>(dialog, "txtNewIP")->setText("10.0.0.7");
        QTest::mouseClick(Child<QPushButton>(dialog, "cmdAdd"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    Action(*menu, "IP Ban List")->trigger();
    EXPECT_EQ(title, "IP Ban List (ctf\\listip.cfg)");
    // The written file starts with the filter line and ends with a blank line, all in CRLF.
    EXPECT_EQ(ReadTestFile(tree.file("ctf/listip.cfg")),
              QByteArray("set filterban 1\r\nsv addip 10.0.0.7\r\n\r\n"));
}

TEST_F(LaunchMenusTest, ViewCommandLineStartsTheEditedLine) {
    ui->chkMPOptions->setChecked(false);
    ui->cboMapName->setEditText("Base1");
    QString shown;
    WhenOpen([&](QWidget* viewer) {
        auto* text = Child<QPlainTextEdit>(viewer, "txtComLine");
        shown = text->toPlainText();
        // The edited line has a doubled blank and an escaped quote. Start runs it, and the record
        // shows six arguments with the quotes removed.
        text->setPlainText("quake2.EXE +set map \"my base\"  +set x \"a\\\"b\"");
        QTest::mouseClick(Child<QPushButton>(viewer, "cmdStart"), Qt::LeftButton);
        // Start leaves the viewer open, and only Close shuts it.
        EXPECT_TRUE(viewer->isVisible());
        QTest::mouseClick(Child<QPushButton>(viewer, "cmdClose"), Qt::LeftButton);
    });
    Action(*window->launchMenus().BuildRunMenu(), "View Command Line...")->trigger();

    // The shown line sets the tree as basedir and lowers the case of the map name.
    EXPECT_EQ(shown, "Quake2.exe +set basedir " + QDir::toNativeSeparators(tree.path()) +
                         " +map \"base1\"");
    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    EXPECT_EQ(record.arguments, QStringList({"+set", "map", "my base", "+set", "x", "a\"b"}));
    // Hosting is selected: building the line wrote the server config.
    EXPECT_TRUE(QFile::exists(tree.file("baseq2/MvnServer.cfg")));
}

TEST_F(LaunchMenusTest, CreateBatchFileWritesTheLineOfTheWindow) {
    ui->cboPatchName->setEditText("ctf");
    QDir().mkpath(tree.file("ctf"));
    QDir().mkpath(tree.file("scripts"));
    WhenOpen([&](QWidget* dialog) {
        auto* view = Child<QTreeView>(dialog, "dirBatch");
        // Choosing the scripts folder sets where the batch file goes. The name field already
        // offers the game folder's name plus .bat.
        view->setCurrentIndex(
            qobject_cast<QFileSystemModel*>(view->model())->index(tree.file("scripts")));
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtBatch")->text(), "ctf.bat");
        QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    prompter.answer(Prompter::Answer::Ok);
    Action(*window->launchMenus().BuildRunMenu(), "Create Batch File...")->trigger();

    const QString quakeDir = WindowsDirectoryText(tree.path());
    // The expected content is BatchFileLines for the same command, joined with CRLF and ending in
    // one.
    const QString expected =
        BatchFileLines(quakeDir, "Quake2.exe +set game \"ctf\" +set deathmatch 1 "
                                 "+set maxclients 32 +set listen 1 +exec MvnServer.cfg")
            .join("\r\n") +
        "\r\n";
    EXPECT_EQ(ReadTestFile(tree.file("scripts/ctf.bat")), expected.toLocal8Bit());
    EXPECT_EQ(prompter.titles(), QStringList{"Created Batch File"});
    // The current directory is left at the game tree.
    EXPECT_EQ(QDir::currentPath(), tree.path());
    EXPECT_TRUE(window->isEnabled());
}

// A map whose name the engine would split into commands of its own (a file named so in a
// download) stops every way of starting or writing the line, after one box naming it.
TEST_F(LaunchMenusTest, AValueTheEngineWouldSplitStopsEveryLaunchPath) {
    ui->chkMPOptions->setChecked(false);
    ui->cboMapName->setEditText("x;exec evil");
    QDir().mkpath(tree.file("scripts"));
    // The text of the one box that each path must show.
    const QString boxText = "'Map' holds a semicolon (;).\r\nQuake2 would read it as the end of "
                            "a value or of a command.\r\nPlease remove it and try again.";
    // Four paths: the Run button, the run menu's first entry under the button's caption, the
    // command-line viewer and the batch-file dialog.
    const std::function<void()> paths[] = {
        [&] { ui->cmdRun_Quake->click(); },
        [&] { Action(*window->launchMenus().BuildRunMenu(), ui->cmdRun_Quake->text())->trigger(); },
        [&] {
            // The viewer is not shown: a dialog left open here would fail the next step.
            Action(*window->launchMenus().BuildRunMenu(), "View Command Line...")->trigger();
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        },
        [&] {
            WhenOpen([&](QWidget* dialog) {
                auto* view = Child<QTreeView>(dialog, "dirBatch");
                view->setCurrentIndex(
                    qobject_cast<QFileSystemModel*>(view->model())->index(tree.file("scripts")));
                QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
            });
            Action(*window->launchMenus().BuildRunMenu(), "Create Batch File...")->trigger();
        },
    };
    int boxes = 0;
    for (const auto& path : paths) {
        // One answer is queued for each path, and the box count must grow by exactly one each
        // time.
        prompter.answer(Prompter::Answer::Ok);
        path();
        ASSERT_EQ(prompter.calls().size(), ++boxes);
        EXPECT_EQ(prompter.calls().last().title, "Invalid Character");
        EXPECT_EQ(prompter.calls().last().text, boxText);
        EXPECT_TRUE(window->isEnabled());
        EXPECT_FALSE(window->ended());
    }
    // Nothing was started, no server config was written and no batch file appeared.
    EXPECT_FALSE(QFile::exists(tree.file("launch.record")));
    EXPECT_FALSE(QFile::exists(tree.file("baseq2/MvnServer.cfg")));
    EXPECT_TRUE(QDir(tree.file("scripts")).isEmpty());
}

} // namespace

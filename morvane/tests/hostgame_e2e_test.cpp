/*
 * Drives the launch window end to end to host a game: it sets fields, fills the IP ban and flood
 * dialogs through the advanced server menu, then presses Run. The program in the temporary tree
 * records the working directory and arguments it was started with. The test compares them, and the
 * written server config and ban list, with fixed expected values. Each dialog step is queued on a
 * timer before the menu entry that opens the dialog is triggered.
 */
#include "ui/launchmenus.h"

#include "support/launchwindowfixture.h"
#include "support/temptree.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Hosting a game through the launch window: the stand-in Quake2.exe of the temporary tree
// records the arguments it received after the command line was split by the Windows rules,
// and the files the game would read are checked byte for byte.

namespace {

// Queued before the menu entry is triggered, since that call returns only once the dialog closes;
// the timer then fires while the dialog runs. A failed ASSERT here only leaves the lambda, not the
// test.
void WhenDialogOpens(std::function<void(QWidget*)> step) {
    QTimer::singleShot(50, [step] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        step(dialog);
    });
}

void ChooseServerMenuEntry(frmMain& window, const QString& text) {
    // A fresh menu is built for each call and freed on return. When no entry's text matches, a
    // failure is recorded and nothing is triggered.
    std::unique_ptr<QMenu> menu = window.launchMenus().BuildAdvancedServerMenu();
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no server menu entry " << text.toStdString();
}

using HostGameTest = LaunchWindowFixture;

TEST_F(HostGameTest, FreshStartEnterOnRunHostsAListenServer) {
    start("/nocheck");
    QSignalSpy ended(window.get(), &frmMain::programEnded);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Run must hold focus at start, so a single Return starts the game.
    ASSERT_EQ(QApplication::focusWidget(), ui->cmdRun_Quake);
    QTest::keyClick(ui->cmdRun_Quake, Qt::Key_Return);

    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    EXPECT_EQ(record.arguments, QStringList({"+set", "deathmatch", "1", "+set", "maxclients", "32",
                                             "+set", "listen", "1", "+exec", "MvnServer.cfg"}));
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/MvnServer.cfg")),
              QByteArray("//Server Settings\r\n"
                         "set hostname \"Unnamed Morvane - Sarrow Edition Server\"\r\n"
                         "dmflags 16\r\n"
                         "\r\n"
                         "//Allow donwloads settings\r\n"
                         "set allow_download 1\r\n"
                         "set allow_download_players 1\r\n"
                         "set allow_download_models 1\r\n"
                         "set allow_download_sounds 1\r\n"
                         "set allow_download_maps 1\r\n"
                         "\r\n"
                         "//mesage flood settings\r\n"
                         "set flood_msgs 10\r\n"
                         "set flood_persecond 1\r\n"
                         "set flood_waitdelay 0\r\n"
                         "\r\n"));
    EXPECT_EQ(ended.count(), 1); // "Close On Run" is checked at first start
    EXPECT_TRUE(prompter.calls().isEmpty());
}

TEST_F(HostGameTest, DedicatedServerWithBanListFloodAndMod) {
    QDir().mkpath(tree.file("CTF"));
    start();
    window->options().AlwaysExecCFG = "custom.cfg";
    ui->cboPatchName->setEditText("ctf"); // as "/mod:" gives it: lower case
    // Even with two blanks between them, "logfile" and "1" arrive as separate arguments.
    ui->cboAddidCommand->setEditText("+set  logfile 1");
    ui->cboHostName->setEditText("Friday Frags");
    // The map is written lower case into the config as map "q2ctf1".
    ui->cboMapName->setEditText("Q2CTF1");
    ui->DedicatedServer->setChecked(true);
    ui->txtMaxPlayers->setText("16");
    ui->txtFrag->setText("20");
    ui->txtTime->setText("15");
    ui->chkPassword->setChecked(true);
    ui->txtPassword->setText("secret");
    ui->chkDMFlag_8->setChecked(false);
    ui->chkExtraDMFlag->setChecked(true);
    ui->txtExtraDMFlag->setText("3");

    WhenDialogOpens([](QWidget* dialog) {
        auto* newIP = dialog->findChild<QLineEdit*>("txtNewIP");
        auto* add = dialog->findChild<QPushButton*>("cmdAdd");
        for (const char* ip : {"10.0.0.1", "192.168.1.*"}) {
            newIP->setText(ip);
            QTest::mouseClick(add, Qt::LeftButton);
        }
        dialog->findChild<QCheckBox*>("chkIPMustMach")->setChecked(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    // Two addresses, one with a wildcard, plus the checked chkIPMustMach box. The written list
    // then holds "set filterban 0".
    ChooseServerMenuEntry(*window, "IP Ban List");
    WhenDialogOpens([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("txtflood_msgs")->setText("5");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    ChooseServerMenuEntry(*window, "Flood Settings");

    ui->cmdRun_Quake->click();

    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    // The game starts in the tree's root, and canonical paths keep symbolic links from affecting
    // the comparison.
    EXPECT_EQ(QDir(record.workingDirectory).canonicalPath(), QDir(tree.path()).canonicalPath());
#ifdef Q_OS_WIN
    const char* game = "ctf"; // Windows takes any spelling of a folder's name
#else
    const char* game = "CTF"; // the folder's name as it is spelt on disk
#endif
    // Order: the game directory, the extra command, the AlwaysExecCFG exec, then deathmatch,
    // maxclients 16 and dedicated, with the server config last.
    EXPECT_EQ(record.arguments,
              QStringList({"+set", "game", game, "+set", "logfile", "1", "+exec", "custom.cfg",
                           "+set", "deathmatch", "1", "+set", "maxclients", "16", "+set",
                           "dedicated", "1", "+exec", "MvnServer.cfg"}));
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/MvnServer.cfg")),
              QByteArray("//Server Settings\r\n"
                         "set hostname \"Friday Frags\"\r\n"
                         "set fraglimit 20\r\n"
                         "set timelimit 15\r\n"
                         "dmflags 275\r\n"
                         "set password secret\r\n"
                         "\r\n"
                         "//Allow donwloads settings\r\n"
                         "set allow_download 1\r\n"
                         "set allow_download_players 1\r\n"
                         "set allow_download_models 1\r\n"
                         "set allow_download_sounds 1\r\n"
                         "set allow_download_maps 1\r\n"
                         "\r\n"
                         "//mesage flood settings\r\n"
                         "set flood_msgs 5\r\n"
                         "set flood_persecond 1\r\n"
                         "set flood_waitdelay 0\r\n"
                         "\r\n"
                         "map \"q2ctf1\"\r\n"
                         "\r\n"
                         "//exec ip ban list\r\n"
                         "exec listip.cfg\r\n"));
    // The ban list goes into the mod's directory as it is spelt on disk, not into baseq2.
    EXPECT_EQ(ReadTestFile(tree.file("CTF/listip.cfg")),
              QByteArray("set filterban 0\r\nsv addip 10.0.0.1\r\nsv addip 192.168.1.*\r\n\r\n"));
    // No prompt during the run means no write or check reported a failure.
    EXPECT_TRUE(prompter.calls().isEmpty());
}

} // namespace

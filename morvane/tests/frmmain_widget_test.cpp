/*
 * Widget tests for frmMain through LaunchWindowFixture. Each test starts the window, sometimes
 * with command-line switches, and then works its controls directly, through its handlers or
 * through sent events. It checks control state, the settings snapshot, the prompts recorded by the
 * prompter, and the debug log. The prompter's answer is set before the action that prompts. Log
 * checks take the log's size before the action and compare sizes or read only the tail afterwards,
 * because the log file outlives a single start.
 */
#include "launch/programstate.h"
#include "ui/frmmain.h"
#include "ui/hostandpassword.h"
#include "ui/rightclickmenu.h"
#include "ui/serversettings.h"

#include "support/changedsettings.h"
#include "support/launchwindowfixture.h"

#include "ui_frmmain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives an empty string when the log cannot be opened, so a size taken then counts as 0.
QString ReadLog() {
    QFile f(ProgramState::DebugLogPath());
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

using LaunchWindowTest = LaunchWindowFixture;

bool Enabled(QWidget* w) {
    return w->isEnabled();
}

// A left-button event sent as it stands: QTest keeps the buttons it pressed and its click
// times across tests, so another test's press would change what the widget sees.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos) {
    // A press or double click reports the left button as held and a release reports none, the same
    // states a real click passes through.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// With no saved settings, the snapshot equals a default LaunchSettings. The password and
// extra-flag fields stay disabled until their check boxes are set, and the tree has no cfg file,
// so the config button is disabled.
TEST_F(LaunchWindowTest, FirstStartShowsTheHostingLayoutWithFirstStartValues) {
    start();
    EXPECT_EQ(window->windowTitle(), "Morvane - Sarrow Edition");
    EXPECT_EQ(window->size(), QSize(424, 520));
    EXPECT_EQ(window->snapshot(), LaunchSettings());
    EXPECT_EQ(ui->txtMaxPlayers->text(), "32");
    EXPECT_EQ(ui->MaxPlayScroll->value(), 32);
    EXPECT_EQ(ui->cmdRun_Quake->text(), "Host &Game");
    EXPECT_EQ(ui->lblHostMessage->text(), "Host A Game As");
    EXPECT_TRUE(ui->fraCover->isHidden());
    EXPECT_EQ(ui->tabGameType->currentWidget(), ui->tabStandard);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->ServeTypeFrame), static_cast<QWidget*>(ui->txtFrag),
          static_cast<QWidget*>(ui->cboHostName), static_cast<QWidget*>(ui->cboMapName),
          static_cast<QWidget*>(ui->chkPassword)})
        EXPECT_TRUE(Enabled(w)) << w->objectName().toStdString();
    EXPECT_FALSE(Enabled(ui->txtPassword));
    EXPECT_FALSE(Enabled(ui->txtExtraDMFlag));
    EXPECT_EQ(ui->cmdEditConf->text(), "Can't Find a CFG File");
    EXPECT_FALSE(ui->cmdEditConf->isEnabled());
}

// With autoexec.cfg and Custom.cfg both present, the button names Custom.cfg in upper case.
TEST_F(LaunchWindowTest, ConfigButtonNamesTheUsersConfigFile) {
    tree.write("baseq2/autoexec.cfg");
    tree.write("baseq2/Custom.cfg");
    start();
    EXPECT_EQ(ui->cmdEditConf->text(), "Edit 'CUSTOM.CFG'");
    EXPECT_TRUE(ui->cmdEditConf->isEnabled());
}

// Single player disables the multiplayer tab and host controls but keeps the map box. Choosing
// optHost_1 (join) disables the hosting-only controls and enables the host address controls.
TEST_F(LaunchWindowTest, SinglePlayerJoinAndHostLayouts) {
    start();
    ui->chkMPOptions->setChecked(false);
    EXPECT_EQ(ui->cmdRun_Quake->text(), "Run &Quake2");
    EXPECT_FALSE(Enabled(ui->tabGameType));
    EXPECT_FALSE(Enabled(ui->cboHostName));
    EXPECT_FALSE(Enabled(ui->cmdClearHost));
    EXPECT_TRUE(Enabled(ui->cboMapName));

    ui->chkMPOptions->setChecked(true);
    ui->optHost_1->setChecked(true);
    EXPECT_EQ(ui->cmdRun_Quake->text(), "Join &Game");
    EXPECT_EQ(ui->lblHostMessage->text(), "Join A Game At");
    for (QWidget* w :
         {static_cast<QWidget*>(ui->ServeTypeFrame), static_cast<QWidget*>(ui->txtMaxPlayers),
          static_cast<QWidget*>(ui->FragScroll), static_cast<QWidget*>(ui->fraDeathmatchFlags),
          static_cast<QWidget*>(ui->fraMapName), static_cast<QWidget*>(ui->cmdInsertMap)})
        EXPECT_FALSE(Enabled(w)) << w->objectName().toStdString();
    for (QWidget* w :
         {static_cast<QWidget*>(ui->HostFrame), static_cast<QWidget*>(ui->cboHostName),
          static_cast<QWidget*>(ui->cmdAddressBook), static_cast<QWidget*>(ui->optHost_0)})
        EXPECT_TRUE(Enabled(w)) << w->objectName().toStdString();

    // Leaving multiplayer after joining gives the map controls back.
    ui->chkMPOptions->setChecked(false);
    EXPECT_TRUE(ui->cmdInsertMap->isEnabled());
    EXPECT_TRUE(ui->fraMapName->isEnabled());

    // Dedicated selects hosting again.
    ui->chkMPOptions->setChecked(true);
    EXPECT_EQ(ui->cmdRun_Quake->text(), "Join &Game");
    // Choosing a dedicated server switches back to optHost_0 and so back to hosting.
    ui->DedicatedServer->setChecked(true);
    EXPECT_TRUE(ui->optHost_0->isChecked());
    EXPECT_EQ(ui->cmdRun_Quake->text(), "Host &Game");
}

// The button toggles: the first click empties the name and keeps it in the tool tip, and the
// second puts it back.
TEST_F(LaunchWindowTest, ClearHostClearsThenRestores) {
    start();
    ui->cboHostName->setEditText("Friday Frags");
    EXPECT_EQ(ui->cmdClearHost->toolTip(), "Clear the host name");
    ui->cmdClearHost->click();
    EXPECT_EQ(ui->cboHostName->currentText(), "");
    EXPECT_EQ(ui->cmdClearHost->toolTip(), "Restore the host name to 'Friday Frags'");
    ui->cmdClearHost->click();
    EXPECT_EQ(ui->cboHostName->currentText(), "Friday Frags");
}

// The bars are drawn inverted but their controls are not, so the top arrow still raises the value.
// Leaving a field moves its value to its bar, and moving a bar writes its value into its field.
TEST_F(LaunchWindowTest, ScrollBarsRunUpsideDownAndFollowTheFields) {
    start();
    for (QScrollBar* bar : {ui->MaxPlayScroll, ui->FragScroll, ui->TimeScroll, ui->vsMaxRunes}) {
        EXPECT_TRUE(bar->invertedAppearance());
        EXPECT_FALSE(bar->invertedControls());
    }
    EXPECT_EQ(ui->MaxPlayScroll->minimum(), 2);
    EXPECT_EQ(ui->MaxPlayScroll->maximum(), 256);
    EXPECT_EQ(ui->FragScroll->maximum(), 32767);

    // "7.6" puts the bar at 8 (rounded) and leaves the field text as typed.
    ui->txtMaxPlayers->setText("7.6");
    window->serverSettings().txtMaxPlayers_LostFocus();
    EXPECT_EQ(ui->txtMaxPlayers->text(), "7.6");
    EXPECT_EQ(ui->MaxPlayScroll->value(), 8);

    ui->FragScroll->setValue(5);
    // 40000 is above the 32767 maximum: the field text is cut to 32767 while the bar keeps its
    // earlier 5.
    ui->txtFrag->setText("40000");
    window->serverSettings().txtFrag_LostFocus();
    EXPECT_EQ(ui->txtFrag->text(), "32767");
    EXPECT_EQ(ui->FragScroll->value(), 5);

    // Moving a scroll bar writes its value into the field.
    ui->TimeScroll->setValue(12);
    EXPECT_EQ(ui->txtTime->text(), "12");
    EXPECT_TRUE(ui->TimeScroll->isEnabled());
    ui->vsMaxRunes->setValue(40);
    EXPECT_EQ(ui->txtMaxRunes->text(), "40");

    // The upper arrow increases the value, the lower one decreases it, one step for every
    // press: the second click of a quick pair arrives as a double click.
    QScrollBar* bar = ui->MaxPlayScroll;
    // Two pixels from the top hits the upper arrow, and three pixels above the bottom edge hits
    // the lower one.
    const QPoint upper(8, 2);
    const QPoint lower(8, bar->height() - 3);
    // Each row gives the arrow, whether a second click follows at once, and the expected change in
    // value.
    const struct {
        const char* what;
        QPoint arrow;
        bool quickPair;
        int step;
    } presses[] = {
        {"upper arrow", upper, false, 1},
        {"lower arrow", lower, false, -1},
        {"upper arrow twice quickly", upper, true, 2},
        {"lower arrow twice quickly", lower, true, -2},
    };
    for (const auto& press : presses) {
        const int before = bar->value();
        SendMouse(bar, QEvent::MouseButtonPress, press.arrow);
        SendMouse(bar, QEvent::MouseButtonRelease, press.arrow);
        // A quick second press arrives as a double click, and it must still count as one more
        // step.
        if (press.quickPair) {
            SendMouse(bar, QEvent::MouseButtonDblClick, press.arrow);
            SendMouse(bar, QEvent::MouseButtonRelease, press.arrow);
        }
        EXPECT_EQ(bar->value(), before + press.step) << press.what;
    }
    const int before = bar->value();
    // Key_Up raises the value by exactly one step. Then one wheel notch up (120) is checked only
    // to raise it further, not by a fixed amount.
    QTest::keyClick(ui->MaxPlayScroll, Qt::Key_Up);
    EXPECT_EQ(ui->MaxPlayScroll->value(), before + 1);
    QWheelEvent wheelUp(QPointF(8, 12), ui->MaxPlayScroll->mapToGlobal(QPointF(8, 12)), QPoint(),
                        QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui->MaxPlayScroll, &wheelUp);
    EXPECT_GT(ui->MaxPlayScroll->value(), before + 1);
}

// The text " a;b " loses its blanks and is refused with one prompt. The check returns false but
// the trimmed text stays in the field.
TEST_F(LaunchWindowTest, PasswordIsRefusedOnLeavingButKept) {
    start();
    ui->chkPassword->setChecked(true);
    EXPECT_TRUE(ui->txtPassword->isEnabled());
    ui->txtPassword->setText(" a;b ");
    prompter.answer(Prompter::Answer::Ok);
    EXPECT_FALSE(window->hostAndPassword().txtPassword_LostFocus());
    EXPECT_EQ(ui->txtPassword->text(), "a;b");
    EXPECT_EQ(prompter.titles(), QStringList{"Not A Valid Password!"});
    EXPECT_EQ(prompter.calls()[0].text, "a;b is not a valid password!");
}

// Real focus changes need an active window, so the test waits for activation before moving the
// focus.
TEST_F(LaunchWindowTest, LeavingFieldsThroughRealFocusChangesRunsTheChecks) {
    start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ui->txtMaxPlayers->setFocus(Qt::MouseFocusReason);
    // "1" is refused on leaving with a prompt, and the field is raised to 2.
    ui->txtMaxPlayers->setText("1");
    prompter.answer(Prompter::Answer::Ok);
    ui->txtFrag->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(prompter.titles(), QStringList{"Multiplayer With One Person?"});
    EXPECT_EQ(ui->txtMaxPlayers->text(), "2");

    ui->cboHostName->setFocus(Qt::TabFocusReason);
    // Each leave puts the trimmed name at the top of the history: after "one", "two" and "  three
    // " the list is three, two, one.
    for (const char* name : {"one", "two", "  three  "}) {
        ui->cboHostName->setEditText(QString::fromLatin1(name));
        ui->txtTime->setFocus(Qt::TabFocusReason);
        ui->cboHostName->setFocus(Qt::TabFocusReason);
    }
    EXPECT_EQ(window->snapshot().cboHostNameList, (QStringList{"three", "two", "one"}));
    EXPECT_EQ(ui->cboHostName->currentText(), "three");

    // The additional parameters lose their blanks and go to the top of their history.
    ui->cboAddidCommand->setFocus(Qt::TabFocusReason);
    ui->cboAddidCommand->setEditText("  +set cheats 1 ");
    ui->txtTime->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ui->cboAddidCommand->currentText(), "+set cheats 1");
    EXPECT_EQ(window->snapshot().cboAddidCommandList.value(0), "+set cheats 1");

    // Enter in a field moves the focus to the Run button.
    QTest::keyClick(ui->txtTime, Qt::Key_Return);
    EXPECT_TRUE(ui->cmdRun_Quake->hasFocus());
}

// Qt's editable combo box completes typed text from its list; the launcher's boxes keep what
// was typed, so a prefix of a listed entry stays a prefix when the box is left.
TEST_F(LaunchWindowTest, EditableBoxesKeepWhatWasTyped) {
    // The tf directory now exists in the tree, so "tf" names a real game directory, and the test
    // expects no prompt at all.
    QDir().mkpath(tree.file("tf"));
    start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const struct {
        QComboBox* box;
        QWidget* page;
        QString listed;
        QString typed;
    } cases[] = {
        {ui->cboHostName, ui->tabStandard, "192.168.1.10", "192.168.1.1"},
        {ui->cboPatchName, ui->tabStandard, "tf2", "tf"},
        {ui->cboAddidCommand, ui->tabStandard, "+set timescale 10", "+set timescale 1"},
        {ui->cboArmourGame, ui->tabArmourBack, "tf2", "tf"},
        {ui->cboMADGame, ui->tabMAD, "tf2", "tf"},
        {ui->cboEntitiesGame, ui->tabEntities, "tf2", "tf"},
    };
    for (const auto& c : cases) {
        // The box's tab is shown first, since a widget on a hidden page cannot take focus.
        ui->tabGameType->setCurrentWidget(c.page);
        // The list then holds only the one entry, and the typed text is a prefix of it.
        c.box->clear();
        c.box->addItem(c.listed);
        c.box->setEditText(QString());
        c.box->setFocus(Qt::TabFocusReason);
        // keyClicks types one key at a time into the line edit, giving completion a chance to fill
        // in the listed entry.
        QTest::keyClicks(c.box->lineEdit(), c.typed);
        ui->cmdRun_Quake->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(c.box->currentText(), c.typed) << c.box->objectName().toStdString();
    }
    EXPECT_TRUE(prompter.calls().isEmpty());
}

// apply() followed by snapshot() must give back every field. The second host option set means
// joining, so the Run button reads "Join".
TEST_F(LaunchWindowTest, SnapshotGivesBackWhatApplySet) {
    start();
    LaunchSettings s;
    s.cboMapName = "q2dm1";
    s.cboAddidCommand = "+set logfile 1";
    s.cboAddidCommandList = {"+set logfile 1", "+set cheats 1"};
    s.chkMPOptions = 1;
    s.ListenServer = false;
    s.DedicatedServer = true;
    s.chkPassword = 1;
    s.txtPassword = "pw";
    s.cboHostName = "srv";
    s.cboHostNameList = {"srv", "other"};
    s.optHost = {false, true};
    s.txtMaxPlayers = "16";
    s.chkDMFlag[8] = 0;
    s.chkDMFlag[0] = 0;
    s.chkExtraDMFlag = 1;
    s.txtExtraDMFlag = "12";
    s.OldcboHostName = "older";
    s.chkArmourBackDMFlags[2] = 1;
    s.chkArmourArena = 2;
    s.chkMADCTF = 1;
    s.chkMADCTFDMFlags[3] = 1;
    s.txtEnt_MapsFile = "cycle";
    window->apply(s);
    EXPECT_EQ(window->snapshot(), s);
    EXPECT_EQ(ui->cmdRun_Quake->text(), "Join &Game");
}

// Handlers read other controls, so apply() sets the controls in the order of the members of
// LaunchSettings, also where the members of one part lie between those of another.
TEST_F(LaunchWindowTest, ApplySetsTheControlsInTheOrderOfTheSettings) {
    // Records the first change signal of each control, so a control that a handler touches again
    // later keeps its first place. Controls that are neither combo boxes nor line edits are taken
    // as buttons and watched through toggled.
    start();
    const QStringList order = {"cboMapName",
                               "cboPatchName",
                               "cboAddidCommand",
                               "chkMPOptions",
                               "chkCloseOnRun",
                               "DedicatedServer",
                               "chkPassword",
                               "txtPassword",
                               "cboHostName",
                               "optHost_1",
                               "txtMaxPlayers",
                               "txtFrag",
                               "txtTime",
                               "chkDMFlag_0",
                               "chkExtraDMFlag",
                               "txtExtraDMFlag",
                               "cboArmourGame",
                               "chkArmourGame",
                               "chkArmourBackDMFlags_0",
                               "chkArmourCapture",
                               "chkArmourArena",
                               "txtArmourMaxTeamSize",
                               "txtArmourMaxNumTeams",
                               "txtMaxRunes",
                               "cboMADGame",
                               "chkMADGame",
                               "chkMADDMFlags_0",
                               "chkMADCTF",
                               "chkMADCTFDMFlags_0",
                               "txtMAD_MOTD",
                               "txtMAD_MapFile",
                               "cboEntitiesGame",
                               "chkEntitiesGame",
                               "chkEntRandomMaps",
                               "txtEntMOTD",
                               "txtEnt_MapsFile"};
    QStringList changed;
    for (const QString& name : order) {
        QWidget* w = window->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        const auto note = [&changed, name] {
            if (!changed.contains(name))
                changed << name;
        };
        if (auto* box = qobject_cast<QComboBox*>(w))
            QObject::connect(box, &QComboBox::editTextChanged, w, note);
        else if (auto* field = qobject_cast<QLineEdit*>(w))
            QObject::connect(field, &QLineEdit::textChanged, w, note);
        else
            QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::toggled, w, note);
    }
    // EveryLaunchSettingChanged differs in every member, so each control in the list gets a change
    // signal.
    const LaunchSettings s = EveryLaunchSettingChanged();
    window->apply(s);
    EXPECT_EQ(changed, order);
}

// "Open game directory" is hidden for baseq2. For another game it is shown, with that game's name
// in its text.
TEST_F(LaunchWindowTest, RightClickMenuHidesGameDirEntriesForBaseq2) {
    start();
    auto visible = [](QMenu* menu, const char* name) {
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        return action && action->isVisible();
    };
    auto menu = window->rightClickMenu().BuildRightClickMenu();
    EXPECT_FALSE(visible(menu.get(), "mnuRMB_OpenDir"));
    EXPECT_TRUE(visible(menu.get(), "mnuRMB_OpenBaseDir"));

    ui->cboPatchName->setEditText("ctf");
    menu = window->rightClickMenu().BuildRightClickMenu();
    ASSERT_TRUE(visible(menu.get(), "mnuRMB_OpenDir"));
    EXPECT_EQ(menu->findChild<QAction*>("mnuRMB_OpenDir")->text(), "Open 'ctf' Directory");
}

// Ending through mnu_End emits programEnded once and writes nothing more to the log, not even the
// closing lines.
TEST_F(LaunchWindowTest, ExitWithoutSavingEndsWithoutTheClosingLines) {
    start("/debug");
    QSignalSpy ended(window.get(), &frmMain::programEnded);
    const qsizetype before = ReadLog().size();
    window->rightClickMenu().BuildRightClickMenu()->findChild<QAction*>("mnu_End")->trigger();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(ReadLog().size(), before);
}

// The line a first start builds: hosting a listen server.
const QString kFirstStartLine =
    QStringLiteral("Quake2.exe +set deathmatch 1 +set maxclients 32 +set listen 1 "
                   "+exec MvnServer.cfg");

// With /debug the line is shown in a Yes/No prompt instead of being run. Yes copies it to the
// clipboard, and the window stays open and enabled.
TEST_F(LaunchWindowTest, DebugModeShowsTheLineInsteadOfLaunching) {
    start("/debug /nocheck");
    prompter.answer(Prompter::Answer::Yes);
    ui->cmdRun_Quake->click();
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].title, "Quake2 Command line");
    EXPECT_EQ(prompter.calls()[0].text,
              kFirstStartLine + "\r\n\r\nCopy Command Line To Clipboard?");
    EXPECT_EQ(prompter.calls()[0].buttons, Prompter::Buttons::YesNo);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kFirstStartLine);
    EXPECT_FALSE(window->ended());
    EXPECT_TRUE(window->isEnabled());
    // No launch.record file exists, which is the file the forced run below waits for.
    EXPECT_FALSE(QFile::exists(tree.file("launch.record")));
    EXPECT_TRUE(ReadLog().contains("Displaying command line (" + kFirstStartLine + ")\r\n"));
}

// /forcerun starts Quake 2 even in debug mode, here through Return on the Run button. Close-on-run
// is on by default, so the program then ends.
TEST_F(LaunchWindowTest, ForcedRunStartsQuakeInItsDirectoryAndClosesOnRun) {
    start("/debug /forcerun /nocheck");
    QSignalSpy ended(window.get(), &frmMain::programEnded);
    const qsizetype before = ReadLog().size();
    QTest::keyClick(ui->cmdRun_Quake, Qt::Key_Return);

    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    EXPECT_EQ(QDir(record.workingDirectory).canonicalPath(), QDir(tree.path()).canonicalPath());
    // mid(1) drops "Quake2.exe", leaving only the arguments.
    EXPECT_EQ(record.arguments, kFirstStartLine.split(' ').mid(1));
    EXPECT_EQ(ended.count(), 1);

    const QString log = ReadLog().mid(before);
    EXPECT_TRUE(log.contains("Launching Quake2 with command line : " + kFirstStartLine + "\r\n"));
    EXPECT_TRUE(log.contains("...Quake2 launched\r\n"));
    const QStringList lines = log.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    // The log ends with the closing title line and under it a row of '=' of the same length.
    EXPECT_TRUE(lines[lines.size() - 2].startsWith("Closing Morvane - "));
    EXPECT_EQ(lines.last(), QString(lines[lines.size() - 2].size(), '='));
}

// The switch is matched in upper case too. The first new log line names the title and version.
TEST_F(LaunchWindowTest, StartLineCarriesTitleAndVersion) {
    const qsizetype before = ReadLog().size();
    start("/DEBUG");
    EXPECT_TRUE(
        ReadLog().mid(before).startsWith("Entering debug mode - Morvane - Sarrow Edition 2.02 - "));
}

// /noquake skips only the start itself. autoexec.cfg is still copied byte for byte from baseq2
// into the chosen game directory ctf.
TEST_F(LaunchWindowTest, NoQuakeRunsEveryStepButTheStart) {
    tree.write("baseq2/autoexec.cfg", "bind x quit\r\n");
    tree.write("ctf/pak0.pak");
    start("/noquake /nocheck");
    ui->chkCloseOnRun->setChecked(false);
    ui->cboPatchName->setEditText("ctf");
    ui->cmdRun_Quake->click();
    EXPECT_FALSE(window->ended());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(QFile::exists(tree.file("launch.record")));
    QFile copy(tree.file("ctf/autoexec.cfg"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "bind x quit\r\n");
}

// Without Quake2.exe the start fails: one critical prompt, a log line starting with '#', and the
// window stays enabled.
TEST_F(LaunchWindowTest, AFailedStartIsReportedAndTheWindowStays) {
    QFile::remove(tree.file("Quake2.exe"));
    start("/debug /forcerun /nocheck");
    prompter.answer(Prompter::Answer::Ok);
    ui->cmdRun_Quake->click();
    EXPECT_EQ(prompter.titles(), QStringList{"An Unknown Error Ocoured Running Quake2!"});
    EXPECT_EQ(prompter.calls()[0].text, "An Unknown Error Ocoured!\r\n");
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Critical);
    EXPECT_FALSE(window->ended());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(ReadLog().contains("#Unknown error running Quake2\r\n"));
}

// The log shows "/go:now", so the blank after the colon in "/go: now" is dropped. The interface is
// hidden, Form_Load returns false, and the closing line is still written.
TEST_F(LaunchWindowTest, HiddenStartNeverShowsTheWindowAndEnds) {
    program = std::make_unique<ProgramState>("/go: now /debug /forcerun /nocheck");
    window = std::make_unique<frmMain>(*program, prompter);
    const qsizetype before = ReadLog().size();
    EXPECT_FALSE(window->Form_Load());
    EXPECT_TRUE(window->ended());
    EXPECT_FALSE(window->isVisible());
    const QString log = ReadLog().mid(before);
    EXPECT_TRUE(log.contains("/go:now... hiding interface\r\n"));
    EXPECT_TRUE(log.contains("Closing Morvane - "));
}

// A disabled control, or one inside a disabled frame, takes no clicks: in single player the
// password area leaves "Password" alone. A right click on a disabled frame goes on to the
// enabled frame around it, where it opens the menu as on any empty part of a frame.
TEST_F(LaunchWindowTest, DisabledControlsTakeNoClicks) {
    start();
    // The window is shown so that mouse clicks reach widgets that are actually on screen.
    window->show();
    ui->chkMPOptions->setChecked(false);
    QWidget* passwordArea = ui->lblPasswrdClick;
    ASSERT_TRUE(passwordArea->isVisible());
    ASSERT_FALSE(passwordArea->isEnabled());
    QTest::mouseClick(passwordArea, Qt::LeftButton);
    EXPECT_FALSE(ui->chkPassword->isChecked());
    EXPECT_FALSE(ui->txtPassword->isEnabled());

    ui->chkMPOptions->setChecked(true);
    QTest::mouseClick(passwordArea, Qt::LeftButton);
    EXPECT_TRUE(ui->chkPassword->isChecked());
    EXPECT_TRUE(ui->txtPassword->isEnabled());

    ui->optHost_1->setChecked(true);
    QWidget* flags = ui->fraDeathmatchFlags;
    ASSERT_FALSE(flags->isEnabled());
    QString opened;
    // The zero timer runs inside the menu's event loop, or in processEvents afterwards. It records
    // and closes whichever popup is active, so the test never waits on an open menu.
    QTimer::singleShot(0, [&opened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = popup->objectName();
            popup->close();
        }
    });
    // The point near the frame's lower-left corner lies on the frame itself, away from its check
    // boxes.
    QTest::mouseClick(flags, Qt::RightButton, {}, QPoint(2, flags->height() - 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, "mnuRMB");
}

TEST_F(LaunchWindowTest, RightClickOpensTheMenuOnFramesButNotOnTheirControls) {
    start();
    // Gives the object name of the popup a right click opened, or an empty string when none
    // opened.
    auto menuOpensOn = [](QWidget* target, QPoint pos) {
        QString opened;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = popup->objectName();
                popup->close();
            }
        });
        QTest::mouseClick(target, Qt::RightButton, {}, pos);
        QCoreApplication::processEvents();
        return opened;
    };
    EXPECT_EQ(menuOpensOn(ui->fraDeathmatchFlags, QPoint(2, ui->fraDeathmatchFlags->height() - 3)),
              "mnuRMB");
    // A click on a check box inside the frame opens no menu.
    EXPECT_EQ(menuOpensOn(ui->chkDMFlag_0, QPoint(3, 3)), "");
}

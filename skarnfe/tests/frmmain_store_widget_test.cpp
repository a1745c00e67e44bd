/*
 * Tests how the main window keeps its settings in Pelm.ini through its store. It covers the key
 * list and order of a first save, how texts are quoted and dropped, and the order in which
 * restored keys run the controls' handlers. It also covers how unreadable keys and an unwritable
 * file are reported, and that each close saves once.
 */
#include "persist/autopropertiesstore.h"
#include "support/frontendfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <functional>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

using StoreWindowTest = FrontEndTest;

// The expected first save has one key per control in window order: texts wrapped in doubled quotes
// and checks as True or False. Boxes whose text starts empty, such as Edit1 and editExtra, have no
// key.
QStringList FirstStartLines() {
    QStringList lines{"IntEdit1.Text=''1''", "IntEdit2.Text=''1''", "IntEdit3.Text=''1''"};
    for (int i : {6, 7, 8, 9})
        lines << QString("CheckBox%1.Checked=False").arg(i);
    lines << "CheckBox1.Checked=False"
          << "IntEdit5.Text=''1''"
          << "CheckBox2.Checked=False"
          << "CheckBox3.Checked=False"
          << "CheckBox4.Checked=False"
          << "IntEdit6.Text=''1''"
          << "IntEdit7.Text=''1''"
          << "CheckBox5.Checked=False"
          << "IntEdit8.Text=''1''"
          << "RadioButton1.Checked=True"
          << "RadioButton2.Checked=False"
          << "IntEdit4.Text=''1''"
          << "RadioButton3.Checked=False"
          << "RadioButton4.Checked=False";
    for (int i : {10, 11, 12, 13, 14, 15, 17})
        lines << QString("CheckBox%1.Checked=False").arg(i);
    lines << "IntEdit10.Text=''18''"
          << "RadioButton5.Checked=True"
          << "RadioButton6.Checked=False"
          << "RadioButton7.Checked=False"
          << "IntEdit14.Text=''18''"
          << "CheckBox23.Checked=False"
          << "CheckBox18.Checked=False"
          << "IntEdit11.Text=''640''"
          << "IntEdit12.Text=''480''"
          << "CheckBox19.Checked=False"
          << "CheckBox20.Checked=False"
          << "CheckBox22.Checked=False"
          << "IntEdit13.Text=''16''"
          << "CheckBox21.Checked=False"
          << "RadioButton8.Checked=True";
    for (int i : {9, 10, 11, 12, 13})
        lines << QString("RadioButton%1.Checked=False").arg(i);
    lines << "CheckBox16.Checked=False"
          << "RadioButton14.Checked=False"
          << "RadioButton15.Checked=True";
    return lines;
}

// A first save with no file writes every key, even those still at their defaults.
TEST_F(StoreWindowTest, FirstSaveWritesEveryKeyInWindowOrder) {
    auto window = NewWindow();
    window->Store().Save();
    EXPECT_EQ(PelmLines(), FirstStartLines());
}

TEST_F(StoreWindowTest, TextsComeBackAndClearedTextsLoseTheirKey) {
    {
        auto window = NewWindow();
        Get<QLineEdit>(*window, "Edit1")->setText("it's");
        Get<QLineEdit>(*window, "IntEdit1")->setText("3");
        Get<QLineEdit>(*window, "editExtra")->setText("'-zone 512'");
        window->Store().Save();
    }
    // A quote inside the text is written as '#39' within the quoted run, while the quotes at
    // either end of editExtra's text are written as #39 outside it.
    EXPECT_TRUE(PelmLines().contains("Edit1.Text=''it'#39's''"));
    EXPECT_TRUE(PelmLines().contains("editExtra.Text=#39'-zone 512'#39"));
    {
        auto window = NewWindow();
        EXPECT_EQ(Get<QLineEdit>(*window, "Edit1")->text(), "it's");
        EXPECT_EQ(Get<QLineEdit>(*window, "IntEdit1")->text(), "3");
        EXPECT_EQ(Get<QLineEdit>(*window, "editExtra")->text(), "'-zone 512'");
        Get<QLineEdit>(*window, "Edit1")->clear();
        Get<QLineEdit>(*window, "IntEdit1")->clear();
        window->Store().Save();
    }
    // Clearing a box removes its key instead of saving an empty value.
    EXPECT_FALSE(ReadPelm().contains("Edit1.Text"));
    EXPECT_FALSE(ReadPelm().contains("IntEdit1.Text"));
    auto window = NewWindow();
    // With the key gone, IntEdit1 reloads with its default of 1.
    EXPECT_EQ(Get<QLineEdit>(*window, "IntEdit1")->text(), "1");
    EXPECT_EQ(Get<QLineEdit>(*window, "Edit1")->text(), "");
}

TEST_F(StoreWindowTest, RestoreRunsHandlersInKeyOrder) {
    // Keys are applied in file order, not window order: CheckBox16 after CheckBox21 unchecks it,
    // and RadioButton1 after RadioButton2 wins.
    WritePelm("CheckBox21.Checked=True\r\nCheckBox16.Checked=True\r\n"
              "RadioButton2.Checked=True\r\nRadioButton1.Checked=True\r\n"
              "RadioButton9.Checked=True\r\n"
              "frmMain.Caption=''Pelm Edition''\r\n");
    auto window = NewWindow();
    EXPECT_TRUE(Get<QCheckBox>(*window, "CheckBox16")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>(*window, "CheckBox21")->isChecked());
    EXPECT_TRUE(Get<QRadioButton>(*window, "RadioButton1")->isChecked());
    EXPECT_FALSE(Get<QRadioButton>(*window, "RadioButton2")->isChecked());
    EXPECT_TRUE(Get<QRadioButton>(*window, "RadioButton9")->isChecked());
    EXPECT_FALSE(Get<QRadioButton>(*window, "RadioButton8")->isChecked())
        << "deselected by its group although its key is missing";
    // Keys for the form itself are read too, here its caption.
    EXPECT_EQ(window->windowTitle(), "Pelm Edition");
    EXPECT_TRUE(errors.shown.isEmpty());
}

// A bad key between good ones: one error naming it, every other setting restored, and the
// next save writes the key anew from its box and keeps the rest.
TEST_F(StoreWindowTest, UnreadableKeyIsShownOnceAndCostsNoOtherSetting) {
    // "Maybe" is not a boolean and 'x has no closing quote; both errors arrive as one message with
    // one line per bad key.
    WritePelm("CheckBox6.Checked=True\r\nCheckBox1.Checked=Maybe\r\nCheckBox2.Checked=True\r\n"
              "Edit1.Text=''Ranger''\r\nCheckBox1.Text='x\r\nIntEdit1.Text=''3''\r\n");
    auto window = NewWindow();
    window->show();
    EXPECT_EQ(errors.shown, QStringList{"Error reading CheckBox1.Checked: Invalid property value\n"
                                        "Error reading CheckBox1.Text: Invalid string constant"});
    EXPECT_TRUE(Get<QCheckBox>(*window, "CheckBox6")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>(*window, "CheckBox1")->isChecked());
    EXPECT_TRUE(Get<QCheckBox>(*window, "CheckBox2")->isChecked());
    // IntEdit6 follows CheckBox2, so its handler still ran for the key after the bad one.
    EXPECT_TRUE(Get<QWidget>(*window, "IntEdit6")->isEnabled());
    EXPECT_EQ(Get<QLineEdit>(*window, "Edit1")->text(), "Ranger");
    EXPECT_EQ(Get<QLineEdit>(*window, "IntEdit1")->text(), "3");
    // The bad Text key leaves the caption as the window built it.
    EXPECT_EQ(Get<QCheckBox>(*window, "CheckBox1")->text(), "Teamplay:");

    // Run saves again, and the message count staying at one below shows that this save reports
    // nothing new.
    window->Win95SpeedButton3Click();
    EXPECT_EQ(executed.size(), 1);
    const QStringList lines = PelmLines();
    // The bad key is written anew from its box's current state, next to the good keys.
    for (const char* line :
         {"CheckBox1.Checked=False", "CheckBox6.Checked=True", "CheckBox2.Checked=True",
          "Edit1.Text=''Ranger''", "IntEdit1.Text=''3''"})
        EXPECT_TRUE(lines.contains(line)) << line;
    EXPECT_EQ(errors.shown.size(), 1);
}

// The tool bar is the letter panel: restoring any of its properties from Pelm.ini rebuilds its
// letter buttons only, and the window's controls on it stay and work.
TEST_F(StoreWindowTest, PanelPropertiesFromTheFileLeaveTheToolBarWhole) {
    // Each line sets one panel property; CheckBox6 beside it checks that the keys after the
    // panel's still load.
    const char* const lines[] = {
        "ButtonWidth=20",    "ButtonHeight=20",  "ButtonLeftMargin=3", "ButtonTopMargin=3",
        "ButtonXSpacing=0",  "ButtonYSpacing=0", "BlankXSize=5",       "BlankYSize=5",
        "CatchButtons=True", "AllowAllUp=True",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        WritePelm(QByteArray("AlphaPanel1.") + line + "\r\nCheckBox6.Checked=True\r\n");
        executed.clear();
        auto window = NewWindow();
        window->show();
        for (const char* name : {"ComboBox1", "Panel2", "Win95SpeedButton2", "Win95SpeedButton4"})
            EXPECT_TRUE(window->findChild<QWidget*>(name)) << name;
        // The chooser and Run must still respond after the letter buttons are rebuilt.
        Get<QComboBox>(*window, "ComboBox1")->setCurrentIndex(1);
        Get<QToolButton>(*window, "Win95SpeedButton3")->click();
        EXPECT_EQ(executed.size(), 1);
        EXPECT_TRUE(errors.shown.isEmpty()) << errors.shown.join('|').toStdString();
    }
}

TEST_F(StoreWindowTest, ClosingSavesAndTheDestroyHookDoesNotSaveAgain) {
    auto window = NewWindow();
    Get<QCheckBox>(*window, "CheckBox5")->setChecked(true);
    window->show();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(PelmLines().contains("CheckBox5.Checked=True"));
    // Deleting the file after the close lets the next check see whether destroying the window
    // writes it again.
    QFile::remove(PelmPath());
    window.reset();
    EXPECT_FALSE(QFile::exists(PelmPath()));
}

// A Pelm.ini that cannot be written is reported once by each action that meets it, and the
// action goes on: Run starts the game and ends, Exit and closing end the program. The saves that
// follow within the same close (the close hook's, the close handler's, the destroy hook's) add
// no box.
TEST_F(StoreWindowTest, UnwritableSettingsAreReportedOnceAndTheActionGoesOn) {
    // Each blocker puts something that is not a regular file at the Pelm.ini path, so reading
    // fails at start and writing fails on the action.
    const std::pair<const char*, std::function<bool()>> blockers[] = {
        {"a directory", [] { return QDir().mkpath(PelmPath()); }},
#ifndef Q_OS_WIN
        {"a FIFO", [] { return ::mkfifo(QFile::encodeName(PelmPath()).constData(), 0600) == 0; }},
#endif
    };
    struct Action {
        const char* what;
        std::function<void(TfrmMain&)> run;
        bool startsTheGame;
    };
    const Action actions[] = {
        {"Run", [&](TfrmMain& w) { Get<QToolButton>(w, "Win95SpeedButton3")->click(); }, true},
        {"the Exit button", [&](TfrmMain& w) { Get<QToolButton>(w, "Win95SpeedButton4")->click(); },
         false},
        {"the Exit menu item", [&](TfrmMain& w) { Get<QAction>(w, "Exit1")->trigger(); }, false},
        {"closing", [](TfrmMain& w) { w.close(); }, false},
    };
    for (const auto& [blocker, makeBlocker] : blockers) {
        for (const Action& action : actions) {
            SCOPED_TRACE(std::string(action.what) + " with " + blocker + " as Pelm.ini");
            // mkfifo fails if the path already exists, so the cleanup at the end of each round is
            // what lets the next round's blocker be made.
            ASSERT_TRUE(makeBlocker());
            executed.clear();
            errors.shown.clear();
            auto window = NewWindow();
            QSignalSpy closed(window.get(), &TfrmMain::Closed);
            window->show();
            // Loading meets the blocker first and reports it by path; that message is cleared so
            // only the action's own report is counted.
            EXPECT_EQ(errors.shown,
                      QStringList{"Cannot read " + PelmPath() + ": not a regular file"});
            errors.shown.clear();

            action.run(*window);

            EXPECT_EQ(errors.shown, QStringList{"Unable to write to Pelm.ini"});
            EXPECT_EQ(closed.count(), 1);
            EXPECT_FALSE(window->isVisible());
            // Only Run starts the game, while every action closes the window once.
            EXPECT_EQ(executed.size(), action.startsTheGame ? 1 : 0);
            window.reset();
            EXPECT_EQ(errors.shown.size(), 1) << "the window's end adds no box";
            // Both removals run because the blocker is either a directory or a file.
            QDir(PelmPath()).removeRecursively();
            QFile::remove(PelmPath());
        }
    }
}

} // namespace

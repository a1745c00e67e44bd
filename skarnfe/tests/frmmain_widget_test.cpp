/*
 * Tests the main window through its widgets: which controls each check box enables, the exclusive
 * engine and protocol choices, and map choice with its restore. It also covers the resolution and
 * page menus, the fixed size and drawn captions, and the Run button's batch file, save, start and
 * close. Each test gets a fresh window from the fixture, which also records saved settings,
 * started programs and shown errors.
 */
#include "persist/autopropertiesstore.h"
#include "support/frontendfixture.h"
#include "ui/taboutbox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Why the tests of drawn captions skip on Windows.
[[maybe_unused]] constexpr char NoWindowsFonts[] =
    "Wine has none of the Windows fonts the windows are laid out for; its stand-ins are wider";

// Builds the window before each test and looks its controls up by object name.
class MainWindowTest : public FrontEndTest {
  protected:
    MainWindowTest() : window(NewWindow()) {}

    QCheckBox* Box(int number) {
        return Get<QCheckBox>(*window, QString("CheckBox%1").arg(number).toLatin1());
    }
    QRadioButton* Radio(int number) {
        return Get<QRadioButton>(*window, QString("RadioButton%1").arg(number).toLatin1());
    }
    QWidget* Widget(const char* name) { return Get<QWidget>(*window, name); }
    QString Text(const char* name) { return Get<QLineEdit>(*window, name)->text(); }
    QString MapName() { return Get<QLabel>(*window, "lblMapName")->text(); }
    // Returns the given names whose widgets are enabled, in the given order, so a mismatch shows
    // exactly which ones are on.
    QStringList Enabled(std::initializer_list<const char*> names) {
        QStringList enabled;
        for (const char* name : names) {
            if (Widget(name)->isEnabled())
                enabled << name;
        }
        return enabled;
    }
    // Mouse clicks, key presses and popups need the window shown, not minimized, and active; the
    // assert fails the test if it never becomes active.
    void ShowActive() {
        window->show();
        window->setWindowState(Qt::WindowNoState);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<TfrmMain> window;
};

// Everything that CheckBox21 (GLQuake) switches on and off.
const std::initializer_list<const char*> GLQuakeControls = {
    "CheckBox18", "CheckBox19", "CheckBox20", "CheckBox22",        "IntEdit11",        "IntEdit12",
    "IntEdit13",  "Label1",     "Label2",     "Win95SpeedButton5", "Win95SpeedButton6"};
// The WinQuake mode buttons, which are enabled only with CheckBox16.
const std::initializer_list<const char*> ModeButtons = {"RadioButton8",  "RadioButton9",
                                                        "RadioButton10", "RadioButton11",
                                                        "RadioButton12", "RadioButton13"};

TEST_F(MainWindowTest, FirstShowSetsEnabledStatesFromTheChecks) {
    window->show();
    // With every check off, the value boxes and the original-map list start disabled.
    EXPECT_EQ(Enabled({"IntEdit5", "IntEdit6", "IntEdit7", "IntEdit8", "IntEdit9", "Edit2",
                       "IntEdit10", "IntEdit14", "RadioButton5", "ComboBox2"}),
              QStringList());
    EXPECT_EQ(Enabled(GLQuakeControls), QStringList());
    EXPECT_EQ(Enabled(ModeButtons), QStringList());
    // CheckBox17, CheckBox23, the network boxes and the mod's map list start enabled.
    EXPECT_EQ(Enabled({"CheckBox17", "CheckBox23", "CheckBox14", "CheckBox15", "ComboBox3"}),
              QStringList({"CheckBox17", "CheckBox23", "CheckBox14", "CheckBox15", "ComboBox3"}));
    // Showing the window starts the splash timer at 2000 ms.
    EXPECT_TRUE(window->TimerSplash().isActive());
    EXPECT_EQ(window->TimerSplash().interval(), 2000);
}

TEST_F(MainWindowTest, ValueBoxesFollowTheirCheckBoxes) {
    window->show();
    const std::pair<int, const char*> pairs[] = {{1, "IntEdit5"}, {2, "IntEdit6"},  {3, "IntEdit7"},
                                                 {4, "IntEdit8"}, {14, "IntEdit9"}, {15, "Edit2"}};
    for (const auto& [box, value] : pairs) {
        Box(box)->setChecked(true);
        EXPECT_TRUE(Widget(value)->isEnabled()) << value;
        Box(box)->setChecked(false);
        EXPECT_FALSE(Widget(value)->isEnabled()) << value;
    }
    Box(17)->setChecked(true);
    // CheckBox17 enables the memory size box and all three lock buttons.
    EXPECT_EQ(Enabled({"IntEdit10", "RadioButton5", "RadioButton6", "RadioButton7"}).size(), 4);
}

TEST_F(MainWindowTest, GLQuakeAndWinQuakeExcludeEachOther) {
    window->show();
    Box(16)->setChecked(true);
    Box(17)->setChecked(true);
    EXPECT_EQ(Enabled(ModeButtons).size(), 6);
    EXPECT_FALSE(Box(23)->isEnabled());

    // Checking GLQuake unchecks WinQuake and disables its mode buttons. It also unchecks and
    // disables CheckBox17 with its memory controls, and enables CheckBox23.
    Box(21)->setChecked(true);
    EXPECT_TRUE(Box(21)->isChecked());
    EXPECT_FALSE(Box(16)->isChecked());
    EXPECT_EQ(Enabled(ModeButtons), QStringList());
    EXPECT_FALSE(Box(17)->isChecked());
    EXPECT_FALSE(Box(17)->isEnabled());
    EXPECT_EQ(Enabled({"RadioButton5", "RadioButton6", "RadioButton7", "IntEdit10"}),
              QStringList());
    EXPECT_EQ(Enabled(GLQuakeControls).size(), int(GLQuakeControls.size()))
        << "video boxes follow Using GLQuake even with Video resolution unchecked";
    EXPECT_TRUE(Box(23)->isEnabled());

    Box(23)->setChecked(true);
    Box(19)->setChecked(true);
    // The reverse: WinQuake unchecks GLQuake and unchecks and disables CheckBox23 with IntEdit14,
    // while CheckBox17 comes back.
    Box(16)->setChecked(true);
    EXPECT_TRUE(Box(16)->isChecked());
    EXPECT_FALSE(Box(21)->isChecked());
    EXPECT_FALSE(Box(23)->isChecked());
    EXPECT_FALSE(Box(23)->isEnabled());
    EXPECT_FALSE(Widget("IntEdit14")->isEnabled());
    EXPECT_TRUE(Box(17)->isEnabled());
    EXPECT_EQ(Enabled(GLQuakeControls), QStringList());
    EXPECT_TRUE(Box(19)->isChecked()) << "GLQuake options keep their states";

    // With neither engine checked, CheckBox17 stays disabled, unlike on a first show.
    Box(16)->setChecked(false);
    EXPECT_FALSE(Box(17)->isEnabled());
    EXPECT_EQ(Enabled(ModeButtons), QStringList());
}

TEST_F(MainWindowTest, VideoBoxesAfterRestartNeedVideoResolution) {
    window->show();
    Box(21)->setChecked(true);
    EXPECT_TRUE(Widget("IntEdit11")->isEnabled());
    window->Store().Save();
    // A new window restores from the saved file, and there the video boxes follow CheckBox18 and
    // not GLQuake alone.
    window = NewWindow();
    window->show();
    EXPECT_TRUE(Box(18)->isEnabled());
    EXPECT_EQ(Enabled({"IntEdit11", "IntEdit12", "IntEdit13", "Label1", "Label2",
                       "Win95SpeedButton5", "Win95SpeedButton6"}),
              QStringList());
    Box(18)->setChecked(true);
    EXPECT_EQ(Enabled({"IntEdit11", "IntEdit12", "IntEdit13", "Label1", "Label2",
                       "Win95SpeedButton5", "Win95SpeedButton6"})
                  .size(),
              7);
}

TEST_F(MainWindowTest, NoNetworkSupportAndTheProtocolBoxes) {
    ShowActive();
    // Index 3 shows the Network page so that its boxes can be clicked.
    Get<QComboBox>(*window, "ComboBox1")->setCurrentIndex(3);
    // No network support disables the port and host name boxes.
    Box(10)->setChecked(true);
    EXPECT_FALSE(Box(14)->isEnabled());
    EXPECT_FALSE(Box(15)->isEnabled());

    // Clicking any protocol box unchecks CheckBox10 and re-enables the port box, while clicking
    // CheckBox10 clears every protocol box.
    QTest::mouseClick(Box(12), Qt::LeftButton);
    EXPECT_FALSE(Box(10)->isChecked());
    EXPECT_TRUE(Box(12)->isChecked());
    EXPECT_TRUE(Box(14)->isEnabled());

    QTest::mouseClick(Box(11), Qt::LeftButton);
    QTest::mouseClick(Box(13), Qt::LeftButton);
    QTest::mouseClick(Box(10), Qt::LeftButton);
    EXPECT_TRUE(Box(10)->isChecked());
    EXPECT_FALSE(Box(11)->isChecked());
    EXPECT_FALSE(Box(12)->isChecked());
    EXPECT_FALSE(Box(13)->isChecked());
}

TEST_F(MainWindowTest, MapChoice) {
    window->show();
    auto* original = Get<QComboBox>(*window, "ComboBox2");
    auto* skarn = Get<QComboBox>(*window, "ComboBox3");
    // There are 43 original maps and 6 for the mod; the mod list shows its first entry at creation
    // without choosing it.
    EXPECT_EQ(original->count(), 43);
    EXPECT_EQ(skarn->count(), 6);
    EXPECT_EQ(skarn->currentText(), "The Skarn Gate");
    EXPECT_EQ(Text("editChosenMap"), "") << "the selection made at creation chooses nothing";

    Radio(14)->setChecked(true);
    EXPECT_TRUE(original->isEnabled());
    EXPECT_FALSE(skarn->isEnabled());
    EXPECT_EQ(Text("editChosenMap"), "");

    // An original map is chosen by its name, lowercased into both the chosen-map box and the map
    // label.
    original->setCurrentIndex(original->findText("E2M3"));
    EXPECT_EQ(Text("editChosenMap"), "e2m3");
    EXPECT_EQ(MapName(), "e2m3");
    // Index 6 chooses no map and clears both fields.
    original->setCurrentIndex(6);
    EXPECT_EQ(Text("editChosenMap"), "");
    EXPECT_EQ(MapName(), "");
    // Typed text becomes the map label, lowercased.
    original->setEditText("START");
    EXPECT_EQ(MapName(), "start");

    Radio(15)->setChecked(true);
    EXPECT_TRUE(skarn->isEnabled());
    skarn->setCurrentIndex(1);
    // Mod maps show their title in the chosen-map box and their file name in the label.
    EXPECT_EQ(Text("editChosenMap"), "Pelm Foundry");
    EXPECT_EQ(MapName(), "sk1m1");
    // Partial text matches no title, so the chosen-map box clears but the label keeps the last
    // map.
    skarn->setEditText("Pelm Found");
    EXPECT_EQ(Text("editChosenMap"), "");
    EXPECT_EQ(MapName(), "sk1m1");

    skarn->setCurrentIndex(5);
    window->Store().Save();
    window = NewWindow();
    window->show();
    // The texts come back from the file, while both lists restart at index 0.
    EXPECT_EQ(Text("editChosenMap"), "Skarn Arena");
    EXPECT_EQ(MapName(), "skdm1");
    EXPECT_EQ(Get<QComboBox>(*window, "ComboBox3")->currentIndex(), 0);
    EXPECT_EQ(Get<QComboBox>(*window, "ComboBox2")->currentIndex(), 0);
}

// On a first start the mod's list already shows its first map; choosing it, by Enter or by a
// click in the list, chooses that map all the same.
TEST_F(MainWindowTest, ChoosingTheShownItemChoosesItsMap) {
    ShowActive();
    Get<QAction>(*window, "Map1")->trigger();
    auto* skarn = Get<QComboBox>(*window, "ComboBox3");
    skarn->setFocus();
    // Enter on the first entry, which is already shown, still chooses skstart even though the
    // index did not change.
    QTest::keyClick(skarn->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(MapName(), "skstart");
    EXPECT_EQ(Text("editChosenMap"), "The Skarn Gate");

    Radio(14)->setChecked(true);
    auto* original = Get<QComboBox>(*window, "ComboBox2");
    original->showPopup();
    QAbstractItemView* list = original->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect first = list->visualRect(list->model()->index(0, 0));
    // A click on the first popup row chooses dm1 in the same way.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(MapName(), "dm1");
    EXPECT_EQ(Text("editChosenMap"), "dm1");

    window->Win95SpeedButton3Click();
    QFile batch(frontEndDirectory.filePath("Skarn.bat"));
    ASSERT_TRUE(batch.open(QIODevice::ReadOnly));
    // The chosen map ends the batch line.
    EXPECT_TRUE(batch.readAll().endsWith("+map dm1\r\n"));
}

TEST_F(MainWindowTest, ResolutionMenus) {
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"N400x3001", "400", "300"},    {"N512x3841", "512", "384"},
        {"N640x4801", "640", "480"},    {"N800x6001", "800", "600"},
        {"N1024x7681", "1024", "768"},  {"N1152x8641", "1152", "864"},
        {"N1280x10241", "1280", "1024"}};
    // Each resolution item fills width and height, and the depth items below fill IntEdit13.
    for (const auto& [item, width, height] : rows) {
        Get<QAction>(*window, item)->trigger();
        EXPECT_EQ(Text("IntEdit11"), width);
        EXPECT_EQ(Text("IntEdit12"), height);
    }
    for (const auto& [item, bits] : {std::pair{"N11", "16"}, {"N241", "24"}, {"N321", "32"}}) {
        Get<QAction>(*window, item)->trigger();
        EXPECT_EQ(Text("IntEdit13"), bits);
    }
    QStringList items;
    // The captions are the plain sizes, in ascending order.
    for (QAction* action : window->PopupRes()->actions())
        items << action->text();
    EXPECT_EQ(items, QStringList({"400x300", "512x384", "640x480", "800x600", "1024x768",
                                  "1152x864", "1280x1024"}));
}

TEST_F(MainWindowTest, PagesFollowTheChooserAndTheMenu) {
    auto* notebook = Get<QStackedWidget>(*window, "Notebook1");
    auto* chooser = Get<QComboBox>(*window, "ComboBox1");
    EXPECT_EQ(notebook->currentWidget()->objectName(), "General");
    // Chooser index 5 shows the GLQuake page; the menu actions move the chooser too, Map1 to index
    // 2.
    chooser->setCurrentIndex(5);
    EXPECT_EQ(notebook->currentWidget()->objectName(), "GLQuake");
    Get<QAction>(*window, "Map1")->trigger();
    EXPECT_EQ(notebook->currentWidget()->objectName(), "Map");
    EXPECT_EQ(chooser->currentIndex(), 2);
    Get<QAction>(*window, "Extra1")->trigger();
    EXPECT_EQ(chooser->currentText(), "Extra");
    EXPECT_EQ(notebook->currentWidget()->objectName(), "Extra");
    QStringList items;
    for (QAction* action : window->PopupMenu1()->actions())
        items << action->text();
    // The empty caption is the separator between the pages and the About and Exit items.
    EXPECT_EQ(items, QStringList({"&General", "&Multiplayer", "M&ap", "&Network", "Memor&y",
                                  "G&LQuake", "&WinQuake", "&Extra", "", "&About", "E&xit"}));
}

TEST_F(MainWindowTest, SizeIsFixed) {
    window->show();
    const QSize size = window->size();
    // Neither resizing nor maximizing changes the size.
    window->resize(500, 400);
    EXPECT_EQ(window->size(), size);
    window->showMaximized();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->windowTitle(), "OEM Skarn FE");
}

// Every caption fits its rectangle beside the box ("Port:" keeps its colon in 41 pixels), and
// the status bar shows its lowered bevel.
TEST_F(MainWindowTest, CaptionsFitAndTheStatusBarIsLowered) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoWindowsFonts;
#endif
    window->show();
    // Each check box and radio button must have room for its whole caption in the style's content
    // rectangle.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const bool checkBox = qobject_cast<QCheckBox*>(button);
        if (!checkBox && !qobject_cast<QRadioButton*>(button))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(
            checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
            button);
        EXPECT_GE(room.width(), button->fontMetrics().horizontalAdvance(button->text()))
            << button->objectName().toStdString();
    }
    EXPECT_EQ(Box(14)->width(), 41);

    QWidget* bar = Widget("StatusBar");
    // A lowered bevel draws dark on the top and left edges and light on the bottom and right ones;
    // the middle of each edge is sampled.
    const QImage image = bar->grab().toImage();
    const int middle = image.width() / 2;
    const QRgb dark = bar->palette().color(QPalette::Dark).rgb();
    const QRgb light = bar->palette().color(QPalette::Light).rgb();
    EXPECT_EQ(image.pixel(middle, 0), dark);
    EXPECT_EQ(image.pixel(0, image.height() / 2), dark);
    EXPECT_EQ(image.pixel(middle, image.height() - 1), light);
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() / 2), light);
}

TEST_F(MainWindowTest, AboutBoxIsModal) {
    bool sawModal = false;
    // Fires inside the about box's modal loop, records whether the box is the active modal widget,
    // and closes it so that click() returns.
    QTimer::singleShot(0, [&] {
        sawModal = QApplication::activeModalWidget() == window->AboutBox();
        window->AboutBox()->accept();
    });
    Get<QToolButton>(*window, "Win95SpeedButton2")->click();
    EXPECT_TRUE(sawModal);
    EXPECT_EQ(window->AboutBox()->windowTitle(), "About");
}

TEST_F(MainWindowTest, HintsGoToTheStatusBarAndToolTips) {
    EXPECT_EQ(Widget("Win95SpeedButton3")->toolTip(), "Run Skarn");
    EXPECT_EQ(Widget("Win95SpeedButton2")->toolTip(), "About Skarn FE");
    EXPECT_EQ(Widget("Win95SpeedButton4")->toolTip(), "Exit");
    EXPECT_EQ(Widget("ComboBox1")->statusTip(), "Select an options page from here");
    EXPECT_EQ(Widget("Panel19")->statusTip(), "Enter any extra command line parameters here");
    // CheckBox21's hint is a status tip only, and its tool tip stays empty.
    EXPECT_EQ(Box(21)->statusTip(), "You should only click here if you are using GLQuake");
    EXPECT_EQ(Box(21)->toolTip(), "");
}

// One click writes the batch file, saves the settings, starts the file and closes the window.
TEST_F(MainWindowTest, RunWritesTheBatchFileSavesStartsAndCloses) {
    QSignalSpy closed(window.get(), &TfrmMain::Closed);
    window->show();
    Box(6)->setChecked(true);
    Get<QToolButton>(*window, "Win95SpeedButton3")->click();
    QFile batch(frontEndDirectory.filePath("Skarn.bat"));
    ASSERT_TRUE(batch.open(QIODevice::ReadOnly));
    // The line of untouched settings plus -nocdaudio from CheckBox6, ended by CR LF.
    EXPECT_EQ(batch.readAll(), "quake.exe +skill 1 +name \"\" +color 1 1 -nocdaudio +deathmatch 1 "
                               "-game skarn +map \r\n");
    // The recorded start is the file, empty parameters, the front end's directory and 5, joined by
    // '|'.
    EXPECT_EQ(executed, QStringList{"Skarn.bat||" + frontEndDirectory.path() + "|5"});
    EXPECT_TRUE(PelmLines().contains("CheckBox6.Checked=True"));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, BatchFileErrorStopsTheRun) {
    ASSERT_TRUE(QDir(frontEndDirectory.path()).mkdir("Skarn.bat"));
    window->show();
    // A directory named Skarn.bat makes the write fail: the error is shown and the run stops
    // before saving or starting, which leaves the window open.
    window->Win95SpeedButton3Click();
    EXPECT_EQ(errors.shown, QStringList{"File access denied"});
    EXPECT_FALSE(QFile::exists(PelmPath())) << "nothing saved";
    EXPECT_TRUE(executed.isEmpty());
    EXPECT_TRUE(window->isVisible());
}

} // namespace

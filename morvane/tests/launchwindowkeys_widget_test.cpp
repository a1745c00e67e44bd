#include "content/addressbookdialog.h"
#include "ui/frmabout.h"
#include "ui/rightclickmenu.h"

#include "support/launchwindowfixture.h"
#include "support/modalaction.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using LaunchWindowKeysTest = LaunchWindowFixture;

// Records whether an about box was shown while it lives.
class SplashWatch : public QObject {
  public:
    SplashWatch() { qApp->installEventFilter(this); }
    bool shown = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<frmAbout*>(watched))
            shown = true;
        return false;
    }
};

} // namespace

// Function keys act only while the launch window has the focus: F2 in the address book
// renames no map.
TEST_F(LaunchWindowKeysTest, FunctionKeysStayOutOfOtherWindows) {
    tree.write("baseq2/maps/base1.bsp");
    start();
    ui->cboMapName->setEditText("base1");
    ModalAction<frmAddressBook> keys([](frmAddressBook* book) {
        QTest::keyClick(book, Qt::Key_F2);
        QTest::keyClick(book, Qt::Key_F10);
        book->reject();
    });
    ui->cmdAddressBook->click();
    ASSERT_TRUE(keys.done());
    EXPECT_TRUE(prompter.calls().isEmpty());
    EXPECT_FALSE(window->ended());

    prompter.answerText("");
    QTest::keyClick(ui->cboAddidCommand, Qt::Key_F2);
    EXPECT_EQ(prompter.titles(), QStringList{}) << "the rename asks with an input box";
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].kind, ScriptedPrompter::Kind::Input);
}

// Enter in the additional parameters moves the focus to Run, which leaves the box (its
// blanks trimmed); Enter on Run launches with them.
TEST_F(LaunchWindowKeysTest, EnterMovesToRunAndASecondEnterLaunches) {
    start("/nocheck");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ui->cboAddidCommand->setFocus(Qt::TabFocusReason);
    ui->cboAddidCommand->setEditText("  +set x 1  ");
    QTest::keyClick(ui->cboAddidCommand, Qt::Key_Return);
    EXPECT_TRUE(ui->cmdRun_Quake->hasFocus());
    EXPECT_EQ(ui->cboAddidCommand->currentText(), "+set x 1");
    QTest::keyClick(ui->cmdRun_Quake, Qt::Key_Return);
    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    EXPECT_TRUE(record.arguments.join(' ').contains("+set x 1"))
        << record.arguments.join(' ').toStdString();
}

// The game directory's entry of the right-click menu reports a directory that is missing,
// although the desktop's opener would start all the same.
TEST_F(LaunchWindowKeysTest, OpeningAMissingGameDirectoryIsReported) {
    start();
    ui->cboPatchName->setEditText("gone");
    auto menu = window->rightClickMenu().BuildRightClickMenu();
    prompter.answer(Prompter::Answer::Ok);
    menu->findChild<QAction*>("mnuRMB_OpenDir")->trigger();
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].title, "Cant Open Game Dir!");
    EXPECT_EQ(prompter.calls()[0].text, "Unables to open the directory 'gone'");
}

TEST(SplashTest, ShownWhileLoadingUnlessTheStartIsHidden) {
    for (const char* line : {"", "/go: now /noquake /nocheck"}) {
        FakeQuakeTree tree;
        ResetSettingsStoreForStart();
        ScriptedPrompter prompter;
        ProgramState program{QString::fromLatin1(line)};
        frmMain window(program, prompter);
        SplashWatch watch;
        window.Form_Load();
        EXPECT_EQ(watch.shown, line[0] == '\0') << line;
        if (!window.ended())
            window.mnu_End();
    }
}

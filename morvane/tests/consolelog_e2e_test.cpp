#include "launch/logfounddialog.h"

#include "support/launchwindowfixture.h"
#include "support/modalaction.h"
#include "support/temptree.h"

#include "ui_frmlogfound.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

// The console-log dialog as a launch meets it: Run, the pre-launch checks find a console log
// left from an earlier game, and the dialog opens over the launch window, or alone in a
// hidden start.

namespace {

using ConsoleLogEndToEndTest = LaunchWindowFixture;

// "Move To" with the log's own place as the target once copied the log onto itself and then
// deleted the only copy.
TEST_F(ConsoleLogEndToEndTest, MoveToOntoTheLogItselfKeepsTheLogAndTheDialog) {
    tree.write("baseq2/qconsole.log", "the only copy");
    start();
    ui->cboMapName->setEditText("q2dm1");
    ui->cboAddidCommand->setEditText("+set logfile 1");
    bool stayed = false;
    ModalAction<frmLogFound> moveOntoItself([&stayed](frmLogFound* dialog) {
        dialog->form()->txtDest->setText("BaseQ2");
        dialog->form()->txtFileName->setText("qconsole.log");
        QTest::mouseClick(dialog->form()->cmdMove, Qt::LeftButton);
        stayed = dialog->isVisible();
        QTest::mouseClick(dialog->form()->cmdIgnore, Qt::LeftButton);
    });
    ui->cmdRun_Quake->click();
    ASSERT_TRUE(moveOntoItself.done());
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(prompter.calls().isEmpty());
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/qconsole.log")), "the only copy");
    FakeQuakeTree::Record record;
    EXPECT_TRUE(tree.waitForRecord(record)) << "Ignore goes on with the launch";
}

// In a hidden start ("/go:now") no launch window is shown: the dialog opens in the middle of
// the screen, not where the hidden window would have been.
TEST_F(ConsoleLogEndToEndTest, InAHiddenStartTheDialogIsCentredOnTheScreen) {
    tree.write("baseq2/qconsole.log", "log");
    QPoint centre;
    ModalAction<frmLogFound> look([&centre](frmLogFound* dialog) {
        centre = dialog->frameGeometry().center();
        QTest::mouseClick(dialog->form()->cmdCancel, Qt::LeftButton);
    });
    // The start ends with the refused launch, so Form_Load answers false.
    program =
        std::make_unique<ProgramState>("/go:now /map:q2dm1 /addcom:\"+set logfile 1\" /dontsave");
    window = std::make_unique<frmMain>(*program, prompter);
    EXPECT_FALSE(window->Form_Load());
    ASSERT_TRUE(look.done());
    const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((centre - screen).manhattanLength(), 4)
        << centre.x() << "," << centre.y() << " against " << screen.x() << "," << screen.y();
}

} // namespace

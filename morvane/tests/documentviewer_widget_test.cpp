/*
 * Drives the launch window's document viewer, opened with F1 on the map box or a right click on
 * the About button. One document goes straight to the desktop's opener, and several are offered in
 * the selection dialog. RecordingApplication stands as the handler for the given MIME types and
 * records the arguments it was started with. Failures go through the prompter.
 */
#include "content/selecttextfiledialog.h"

#include "support/desktopopener.h"
#include "support/launchwindowfixture.h"
#include "support/modalaction.h"
#include "support/recordingapplication.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DocumentViewerTest = LaunchWindowFixture;

// The opener is given an absolute path, so the expected argument is made absolute the same way.
QString HostPath(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

TEST_F(DocumentViewerTest, OneDocumentOpensAtOnce) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoDesktopOpener;
#endif
    tree.write("baseq2/readme.txt");
    tree.write("baseq2/setup.htm.exe");
    start();
    RecordingApplication viewer({"text/plain"});
    // setup.htm.exe is not a document, so readme.txt is the only one and opens without a list.
    QTest::keyClick(ui->cboMapName, Qt::Key_F1);
    QStringList arguments;
    ASSERT_TRUE(viewer.waitForArguments(arguments));
    EXPECT_EQ(arguments, (QStringList{"--open", HostPath(tree.file("baseq2/readme.txt"))}));
    EXPECT_TRUE(prompter.calls().isEmpty());
}

TEST_F(DocumentViewerTest, NoneOrNoApplicationIsReported) {
    tree.write("mymod/gamex86.dll");
    tree.write("other/manual.doc");
    start();
    RecordingApplication viewer({"text/plain"});
    ui->cboPatchName->setEditText("mymod");
    // Two answers are queued, one for each of the two boxes: none found in mymod, and no
    // registered application for the .doc file in other.
    prompter.answer(Prompter::Answer::Ok).answer(Prompter::Answer::Ok);
    QTest::mouseClick(ui->cmdAbout, Qt::RightButton);
    EXPECT_EQ(prompter.calls().last().text, "No Document files found");
    ui->cboPatchName->setEditText("other");
    QTest::mouseClick(ui->cmdAbout, Qt::RightButton);
    EXPECT_EQ(prompter.calls().last().icon, Prompter::Icon::Warning);
    EXPECT_EQ(prompter.calls().last().title, "Error Showing File!");
    EXPECT_FALSE(viewer.started());
}

TEST_F(DocumentViewerTest, SeveralAreOfferedInTheList) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoDesktopOpener;
#endif
    tree.write("mymod/gamex86.dll");
    tree.write("mymod/readme.txt");
    tree.write("mymod/docs/manual.htm");
    start();
    ui->cboPatchName->setEditText("mymod");
    RecordingApplication viewer({"text/html"});
    ModalAction<frmSelectTextFile> choose([](frmSelectTextFile* window) {
        auto* list = window->findChild<QListWidget*>("lstTextFiles");
        auto* display = window->findChild<QPushButton*>("cmdDisplay");
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), "readme.txt");
        EXPECT_EQ(list->item(1)->text(), "docs\\manual.htm");
        // Display stays disabled until a row is chosen, and showing a file leaves the dialog open
        // until Close.
        EXPECT_FALSE(display->isEnabled());
        list->setCurrentRow(1);
        EXPECT_TRUE(display->isEnabled());
        display->click();
        EXPECT_TRUE(window->isVisible());
        window->findChild<QPushButton*>("cmdClose")->click();
    });
    QTest::keyClick(ui->cboMapName, Qt::Key_F1);
    EXPECT_TRUE(choose.done());
    QStringList arguments;
    ASSERT_TRUE(viewer.waitForArguments(arguments));
    EXPECT_EQ(arguments, (QStringList{"--open", HostPath(tree.file("mymod/docs/manual.htm"))}));
}

} // namespace

/*
 * Tests the Create Batch File and Quake2 Command Line dialogs. frmBatchFile proposes a name from
 * the patch and offers a directory tree backed by QFileSystemModel. On OK it checks the name, adds
 * .bat and asks before overwriting, and its directory() and name() are read once it has closed.
 * MakeBatchFile runs that dialog modally over a window and writes the file with the line its
 * callback builds. frmComLine starts its edited text through a callback and stays open until
 * Close.
 */
#include "launch/batchfiledialog.h"
#include "launch/comlinedialog.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/temptree.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// A missing child is only a non-fatal failure, so the test goes on with the null pointer.
template <typename T> T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class BatchFileDialogTest : public testing::Test {
  protected:
    // Each dialog opened here shares the fixture's state and prompter, and name is repointed at
    // the newest dialog's name field.
    std::unique_ptr<frmBatchFile> Open(const QString& patchName) {
        auto dialog = std::make_unique<frmBatchFile>(patchName, state, prompter);
        name = Child<QLineEdit>(*dialog, "txtBatch");
        return dialog;
    }
    void Ok(frmBatchFile& dialog) {
        // A real mouse click, so the button's clicked signal runs the dialog's OK handling.
        QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    }

    FakeQuakeTree tree;
    ProgramState state;
    ScriptedPrompter prompter;
    QLineEdit* name = nullptr;
};

TEST_F(BatchFileDialogTest, ProposesNameAndStartsAtTheQuakeDirectory) {
    auto dialog = Open("baseq2");
    EXPECT_EQ(dialog->windowTitle(), "Create Batch File");
    EXPECT_EQ(name->text(), "StartQ2.bat");
    EXPECT_EQ(Open("ctf")->findChild<QLineEdit*>("txtBatch")->text(), "ctf.bat");

    Ok(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // With no directory chosen, the tree starts at the Quake directory, which here is the tree's
    // path.
    EXPECT_EQ(QDir(dialog->directory()), QDir(tree.path()));
    EXPECT_EQ(dialog->name(), "StartQ2.bat");
}

// The tree fills in while the dialog is open; the selected current directory, here below
// sixty siblings, ends up in view.
TEST_F(BatchFileDialogTest, TreeOpensScrolledToTheCurrentDirectory) {
    // Sixty siblings named maps00 to maps59 sort before "zz", pushing the selection below the
    // first screenful.
    for (int i = 0; i < 60; ++i)
        QDir().mkpath(tree.file(QStringLiteral("maps%1").arg(i, 2, 10, QLatin1Char('0'))));
    QDir().mkpath(tree.file("zz/current"));
    // The dialog selects the process's current directory, which this scope sets for the rest of
    // the test.
    CurrentDirectoryScope scope(tree.file("zz/current"));
    auto dialog = Open("baseq2");
    dialog->show();
    auto* view = Child<QTreeView>(*dialog, "dirBatch");
    auto* model = qobject_cast<QFileSystemModel*>(view->model());
    ASSERT_EQ(QDir(model->filePath(view->currentIndex())), QDir(tree.file("zz/current")));
    // Once the tree's directory has been read, the rows above the selection are all there.
    const int subdirectories =
        int(QDir(tree.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    // QFileSystemModel reads directories in the background, so the test waits until every row of
    // the root is loaded.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model->rowCount(model->index(tree.path())) == subdirectories; }));
    // The selection must come into view, and the later wait and recheck show it stays there as the
    // model settles.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->viewport()->rect().contains(view->visualRect(view->currentIndex())); }));
    QTest::qWait(100);
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
}

TEST_F(BatchFileDialogTest, BatAppendedUnlessPresent) {
    auto dialog = Open("ctf");
    // ".bat" is added when absent, and an ending of ".BAT" in any case is kept as typed.
    name->setText("run");
    Ok(*dialog);
    EXPECT_EQ(dialog->name(), "run.bat");

    dialog = Open("ctf");
    name->setText("RUN.BAT");
    Ok(*dialog);
    EXPECT_EQ(dialog->name(), "RUN.BAT");
}

TEST_F(BatchFileDialogTest, EmptyNamePutsTheProposalBack) {
    auto dialog = Open("ctf");
    name->clear();
    // Answers the "No Name!" box.
    prompter.answer(Prompter::Answer::Ok);
    Ok(*dialog);
    // The dialog stays open with no name handed over. The field gets the proposal back, selected,
    // so typing replaces it.
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->name().isEmpty());
    EXPECT_EQ(name->text(), "ctf.bat");
    EXPECT_EQ(name->selectedText(), "ctf.bat");
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Information);
    EXPECT_EQ(prompter.calls()[0].title, "No Name!");
    EXPECT_EQ(prompter.calls()[0].text, "You must enter a name for the batch file");
}

TEST_F(BatchFileDialogTest, OverwriteAsksFirst) {
    QDir().mkpath(tree.file("scripts"));
    // The existing file differs from ctf.bat only in case, yet it still triggers the overwrite
    // question.
    tree.write("scripts/Ctf.BAT", "old");
    auto dialog = Open("ctf");
    auto* view = Child<QTreeView>(*dialog, "dirBatch");
    auto* model = qobject_cast<QFileSystemModel*>(view->model());
    view->setCurrentIndex(model->index(tree.file("scripts")));

    // No keeps the dialog open with the name field unchanged; a second OK asks again, and Yes
    // accepts with the chosen directory.
    prompter.answer(Prompter::Answer::No);
    Ok(*dialog);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(name->text(), "ctf.bat");
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Question);
    EXPECT_EQ(prompter.calls()[0].buttons, Prompter::Buttons::YesNo);
    EXPECT_EQ(prompter.calls()[0].title, "Overwrite Existing File?");
    EXPECT_EQ(prompter.calls()[0].text, "ctf.bat already exists in " +
                                            QDir::toNativeSeparators(tree.file("scripts")) +
                                            "\r\nDo you want to overwrite it?");

    prompter.answer(Prompter::Answer::Yes);
    Ok(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(QDir(dialog->directory()), QDir(tree.file("scripts")));
}

TEST_F(BatchFileDialogTest, CancelHandsOverNoName) {
    auto dialog = Open("ctf");
    QTest::mouseClick(Child<QPushButton>(*dialog, "cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->name().isEmpty());
}

TEST_F(BatchFileDialogTest, DriveListOffersRootAndHome) {
    auto dialog = Open("ctf");
    auto* drives = Child<QComboBox>(*dialog, "drvBatch");
    QStringList entries;
    for (int i = 0; i < drives->count(); ++i) {
        // Each entry's item data holds a path; the root is listed, and outside Windows the home
        // directory is too.
        entries << drives->itemData(i).toString();
    }
    EXPECT_TRUE(entries.contains(QDir::rootPath()));
#ifndef Q_OS_WIN
    EXPECT_TRUE(entries.contains(QDir::homePath()));
#endif
}

TEST_F(BatchFileDialogTest, MakeBatchFileWritesTheChosenFile) {
    QWidget window;
    QDir().mkpath(tree.file("out"));
    const QString current = QDir::currentPath();
    // MakeBatchFile runs the dialog modally, so this zero-delay timer fires inside its event loop
    // to pick "out" and click OK.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmBatchFile*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* view = Child<QTreeView>(*dialog, "dirBatch");
        view->setCurrentIndex(
            qobject_cast<QFileSystemModel*>(view->model())->index(tree.file("out")));
        QTest::mouseClick(Child<QPushButton>(*dialog, "cmdOK"), Qt::LeftButton);
    });
    prompter.answer(Prompter::Answer::Ok);
    // The window is disabled while the command line is built and enabled again afterwards, and the
    // current directory comes back unchanged.
    MakeBatchFile(&window, "ctf", state, prompter, [&] {
        EXPECT_FALSE(window.isEnabled());
        return QStringLiteral("Quake2.exe +set game \"ctf\"");
    });
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(QDir::currentPath(), current);
    const QByteArray bytes = ReadTestFile(tree.file("out/ctf.bat"));
    EXPECT_TRUE(bytes.startsWith("@echo off\r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.endsWith("\r\nQuake2.exe +set game \"ctf\"\r\n")) << bytes.constData();
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].title, "Created Batch File");
}

TEST(ComLineDialogTest, StartsTheEditedTextAndStaysOpen) {
    ProgramState state;
    QStringList started;
    // The first callback fills the text. Start hands the text as edited, spaces included, to the
    // second callback without closing the dialog.
    frmComLine dialog(
        state, [] { return QStringLiteral("Quake2.exe +set map \"base1\""); },
        [&](const QString& line) { started << line; });
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Quake2 Command Line");
    auto* text = Child<QPlainTextEdit>(dialog, "txtComLine");
    EXPECT_EQ(text->toPlainText(), "Quake2.exe +set map \"base1\"");

    text->setPlainText("Quake2.exe  +set map \"q2dm1\" ");
    QTest::mouseClick(Child<QPushButton>(dialog, "cmdStart"), Qt::LeftButton);
    EXPECT_EQ(started, QStringList{"Quake2.exe  +set map \"q2dm1\" "});
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(Child<QPushButton>(dialog, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

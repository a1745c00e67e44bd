#include "ui/qtprompter.h"

#include "support/temptree.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Seen {
    QPoint centre;
    Qt::CursorShape pointer = Qt::BlankCursor;
};

// Runs `ask`, and, once its dialog is up, notes where it stands and which pointer shows, then
// cancels it.
Seen WhileOpen(const std::function<void()>& ask) {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen.centre = dialog->frameGeometry().center();
        if (const QCursor* cursor = QApplication::overrideCursor())
            seen.pointer = cursor->shape();
        dialog->reject();
    });
    ask();
    return seen;
}

// The start-up boxes and the folder dialog come before the launch window is shown, while the
// busy pointer is up: they stand in the middle of the screen with the normal pointer.
TEST(QtPrompterTest, BeforeTheWindowIsShownDialogsAreCentredWithTheNormalPointer) {
    QWidget window; // never shown, like the launch window during start-up
    window.resize(424, 520);
    QtPrompter qtPrompter(&window);
    Prompter& prompter = qtPrompter;
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const std::pair<const char*, std::function<void()>> asks[] = {
        {"message box", [&] { prompter.Message(Prompter::Icon::Critical, "t", "text"); }},
        {"input box", [&] { prompter.Input("prompt", "t", "proposal"); }},
        {"folder dialog", [&] { prompter.BrowseForFolder("Select Quake2 Directory"); }},
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const auto& [what, ask] : asks) {
        const Seen seen = WhileOpen(ask);
        EXPECT_LE((seen.centre - screenCentre).manhattanLength(), 2) << what;
        EXPECT_EQ(seen.pointer, Qt::ArrowCursor) << what;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << what;
    }
    QApplication::restoreOverrideCursor();
}

} // namespace

// The file dialogs as the profile commands use them, on Qt's own dialog.

namespace {

const QString kFilter = "Morvane Profiles (*.mvn)|*.mvn|All files (*.*)|*.*";

// Runs `step` on the file dialog once it is open. A message box of the toolkit's own (an
// overwrite question) fails the test and is closed.
void WhenFileDialogOpens(std::function<void(QFileDialog*)> step) {
    QTimer::singleShot(0, [step] {
        QFileDialog* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&dialog] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        }));
        step(dialog);
        QTimer::singleShot(500, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the toolkit asked: " << box->text().toStdString();
                box->reject();
            }
        });
    });
}

void Accept(QFileDialog* dialog, const QString& name) {
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
}

QStringList Shown(QFileDialog* dialog) {
    auto* view = dialog->findChild<QListView*>("listView");
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    return names;
}

TEST(FileDialogTest, ClassicFiltersBecomeQtFilters) {
    EXPECT_EQ(QtPrompter::QtFilter(kFilter), "Morvane Profiles (*.mvn);;All files (*)");
}

TEST(FileDialogTest, SaveAddsTheExtensionAndLeavesTheOverwriteQuestionToTheCaller) {
    QTemporaryDir dir;
    WriteTestFile(dir.path(), "old.mvn", "old");
    QtPrompter prompter;
    const QString current = QDir::currentPath();
    for (const QString& name : {QString("friday"), QString("old")}) {
        WhenFileDialogOpens([name](QFileDialog* dialog) { Accept(dialog, name); });
        const QString chosen =
            prompter.SaveFileName("Save Morvane Profile", dir.path() + "/", kFilter, ".mvn");
        EXPECT_EQ(chosen, dir.filePath(name + ".mvn"));
    }
    EXPECT_EQ(ReadTestFile(dir.filePath("old.mvn")), "old");
    EXPECT_EQ(QDir::currentPath(), current);
}

TEST(FileDialogTest, AllFilesShowsFilesWithoutADot) {
    QTemporaryDir dir;
    WriteTestFile(dir.path(), "README");
    WriteTestFile(dir.path(), "a.mvn");
    QtPrompter prompter;
    WhenFileDialogOpens([](QFileDialog* dialog) {
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return Shown(dialog) == QStringList{"a.mvn"}; }));
        dialog->selectNameFilter("All files (*)");
        EXPECT_TRUE(QTest::qWaitFor([dialog] {
            return Shown(dialog) == QStringList({"a.mvn", "README"});
        }));
        dialog->reject();
    });
    EXPECT_EQ(prompter.OpenFileName("Load Morvane Profile", dir.path(), kFilter, ".mvn"), "");
}

} // namespace

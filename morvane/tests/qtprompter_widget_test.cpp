#include "ui/qtprompter.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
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

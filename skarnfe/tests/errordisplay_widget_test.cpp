#include "ui/messageboxerrordisplay.h"

#include "support/printers.h"
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// An error met during the start is seen: the splash, on top of every window, steps aside while
// the box is open, and the busy pointer of the start gives way to the arrow.
TEST(MessageBoxErrorDisplay, BoxIsSeenAboveTheSplashOfTheStart) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget splash(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    splash.show();
    MessageBoxErrorDisplay display;
    display.setSplash(&splash);
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no box";
            QApplication::activeModalWidget()->close();
            return;
        }
        EXPECT_EQ(box->windowTitle(), "OEM Skarn FE");
        EXPECT_EQ(box->text(), "Error reading CheckBox1.Checked: Invalid property value.");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(splash.isVisible());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        answered = true;
        box->accept();
    });
    display.ShowException("Error reading CheckBox1.Checked: Invalid property value");
    EXPECT_TRUE(answered);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}

} // namespace

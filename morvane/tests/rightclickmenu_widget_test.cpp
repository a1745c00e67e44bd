// The launch window's right-click menu: its captions and where a right click opens it.
#include "ui/rightclickmenu.h"

#include "content/addressbookdialog.h"

#include "support/launchwindowfixture.h"
#include "support/modalaction.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using RightClickMenuTest = LaunchWindowFixture;

// The name of the popup a right click on `target` opens, empty when none opens.
QString MenuOpenedBy(QWidget* target) {
    QString opened;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = popup->objectName();
            popup->close();
        }
    });
    QTest::mouseClick(target, Qt::RightButton, {}, QPoint(3, 3));
    QCoreApplication::processEvents();
    return opened;
}

// A game directory holding "&" is shown as it is, not as an accelerator.
TEST_F(RightClickMenuTest, GameDirectoryEntriesShowAnAmpersand) {
    tree.write("a&b/pak0.pak");
    start();
    ui->cboPatchName->setEditText("a&b");
    const std::unique_ptr<QMenu> menu = window->rightClickMenu().BuildRightClickMenu();
    EXPECT_EQ(menu->findChild<QAction*>("mnuRMB_OpenDir")->text(), "Open 'a&&b' Directory");
    EXPECT_EQ(menu->findChild<QAction*>("mnuRMB_RefreshPatchMaps")->text(), "Maps in 'a&&b'");
}

// A disabled button, check box or option button passes its right click to its container, as
// disabled fields and frames do; the frame or the window then opens its menu.
TEST_F(RightClickMenuTest, ADisabledControlPassesItsRightClickOn) {
    start();
    window->show();
    ui->chkMPOptions->setChecked(false);
    QWidget* const singlePlayer[] = {ui->chkDMFlag_0, ui->DedicatedServer, ui->optHost_1,
                                     ui->cmdAddressBook, ui->chkPassword};
    for (QWidget* control : singlePlayer) {
        ASSERT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_EQ(MenuOpenedBy(control), "mnuRMB") << control->objectName().toStdString();
    }

    // Joining disables the map frame and its buttons, which pass the click to the window.
    ui->chkMPOptions->setChecked(true);
    ui->optHost_1->setChecked(true);
    QWidget* const joining[] = {ui->cmdRenameMap, ui->cmdInsertMap, ui->chkDMFlag_3};
    for (QWidget* control : joining) {
        ASSERT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_EQ(MenuOpenedBy(control), "mnuRMB") << control->objectName().toStdString();
    }
    // Enabled ones keep their clicks.
    EXPECT_EQ(MenuOpenedBy(ui->optHost_0), "");
    EXPECT_EQ(MenuOpenedBy(ui->cmdAddressBook), "");
}

// A disabled button of another window (the address book's Remove before an entry is chosen)
// belongs to that window: its right click never opens the launch window's menu, wherever
// the launch window lies beneath it.
TEST_F(RightClickMenuTest, ADisabledButtonOfADialogOpensNoLaunchWindowMenu) {
    start();
    window->show();
    ui->chkMPOptions->setChecked(true);
    ui->optHost_1->setChecked(true);
    QString opened = "not run";
    ModalAction<frmAddressBook> act([this, &opened](frmAddressBook* book) {
        auto* remove = book->findChild<QPushButton*>("cmdRemove");
        // Over the map frame, disabled while joining, whose controls pass their clicks on to
        // the launch window.
        book->move(ui->cmdRenameMap->mapToGlobal(QPoint(3, 3)) - remove->mapTo(book, QPoint(3, 3)));
        opened = remove->isEnabled() ? "enabled" : MenuOpenedBy(remove);
        book->reject();
    });
    ui->cmdAddressBook->click();
    ASSERT_TRUE(act.done());
    EXPECT_EQ(opened, "");
}

} // namespace

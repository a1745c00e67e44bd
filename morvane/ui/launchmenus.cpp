/*
 * Builds the Run button's right-button menu and the Advanced server menu afresh each time they are
 * shown. Their items reach the launch window only through the Window callbacks, and they open
 * modal dialogs parented to the window. Each menu is owned by a unique_ptr and deleted when exec
 * returns, which happens after the chosen item's handler has finished.
 */
#include "ui/launchmenus.h"

#include "launch/allowdownloaddialog.h"
#include "launch/batchfiledialog.h"
#include "launch/comlinedialog.h"
#include "launch/flooddialog.h"
#include "launch/ipbandialog.h"
#include "launch/launchsettings.h"

#include <QMenu>
#include <QPushButton>

LaunchMenus::LaunchMenus(Controls controls, Window window, LauncherOptions& options,
                         ProgramState& program, Prompter& prompter)
    : ui_(controls), window_(std::move(window)), options_(options), program_(program),
      prompter_(prompter) {}

std::unique_ptr<QMenu> LaunchMenus::BuildRunMenu() {
    auto menu = std::make_unique<QMenu>(ui_.window);
    menu->setObjectName(QStringLiteral("mnuRMB_Run"));
    // The run item copies the Run button's current caption, so both read the same.
    QAction* run = menu->addAction(ui_.cmdRun_Quake->text());
    run->setObjectName(QStringLiteral("mnuRMB_RunQuake"));
    QObject::connect(run, &QAction::triggered, run, [this] { window_.RunQuake2(QString()); });
    QAction* batch = menu->addAction(QStringLiteral("Create Batch File..."));
    batch->setObjectName(QStringLiteral("mnuRMB_BatchFile"));
    QObject::connect(batch, &QAction::triggered, batch, [this] {
        // The settings are taken when the item is clicked, and the game directory for the batch
        // file is derived from them; the map list is rebuilt once the dialog is done.
        MakeBatchFile(ui_.window, PatchName(window_.snapshot()), program_, prompter_,
                      window_.ComString);
        window_.UpdateAllMaps();
    });
    QAction* view = menu->addAction(QStringLiteral("View Command Line..."));
    view->setObjectName(QStringLiteral("mnuRMB_ComLine"));
    QObject::connect(view, &QAction::triggered, view, [this] { ViewCommandLine(); });
    return menu;
}

void LaunchMenus::ShowRunQuakePopup(const QPoint& globalPos) {
    // The temporary menu lives until the end of this statement, so it is destroyed only after exec
    // returns.
    BuildRunMenu()->exec(globalPos);
}

void LaunchMenus::ViewCommandLine() {
    // The callback has to exist before the viewer does, so it reaches the viewer through this
    // pointer, which is set right after construction. The callback can only fire during exec, when
    // the pointer is already set.
    frmComLine* open = nullptr;
    frmComLine viewer(
        program_, window_.ComString,
        [this, &open](const QString& line) {
            window_.RunQuake2(line);
            // When the launch has ended the program, the viewer is rejected, so its modal loop
            // does not keep running.
            if (window_.ended() && open)
                open->reject();
        },
        ui_.window);
    open = &viewer;
    // When the line could not be built, no dialog is shown.
    if (viewer.lineBuilt())
        viewer.exec();
}

std::unique_ptr<QMenu> LaunchMenus::BuildAdvancedServerMenu() {
    auto menu = std::make_unique<QMenu>(ui_.window);
    menu->setObjectName(QStringLiteral("mnuAdcancedServer"));
    // Using the menu as the context object ties each connection's life to the menu.
    QMenu* owner = menu.get();
    QObject::connect(menu->addAction(QStringLiteral("Allow Download")), &QAction::triggered, owner,
                     [this] {
                         frmAlowDownload dialog(options_, program_, ui_.window);
                         dialog.exec();
                     });
    QObject::connect(menu->addAction(QStringLiteral("Flood Settings")), &QAction::triggered, owner,
                     [this] {
                         frmFlood dialog(options_, ui_.window);
                         dialog.exec();
                     });
    QObject::connect(
        menu->addAction(QStringLiteral("IP Ban List")), &QAction::triggered, owner, [this] {
            // The ban dialog gets a snapshot of the window's settings taken at the click, not a
            // live view.
            frmIPBan dialog(window_.snapshot(), options_, program_, prompter_, ui_.window);
            dialog.exec();
        });
    return menu;
}

void LaunchMenus::ShowAdvancedServerMenu() {
    QPushButton* button = ui_.cmdAdvancedOptions;
    // The menu opens at the button's right edge: for a button 80 wide at global (10, 50), it opens
    // at (90, 50).
    BuildAdvancedServerMenu()->exec(button->mapToGlobal(QPoint(button->width(), 0)));
}

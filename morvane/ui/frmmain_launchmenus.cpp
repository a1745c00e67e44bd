/*
 * Builds the run button's popup menu and the Advanced server menu, and produces the launch line
 * for the current settings. ComString passes a snapshot to the free ::ComString together with the
 * options, address book and Quake directory, then writes the possibly reset extra flag value back.
 * Both menus are rebuilt on every showing and are destroyed once exec returns. The command-line
 * viewer gets ComString and RunQuake2 as callbacks.
 */
#include "ui/frmmain.h"

#include "launch/allowdownloaddialog.h"
#include "launch/batchfiledialog.h"
#include "launch/comlinedialog.h"
#include "launch/commandline.h"
#include "launch/flooddialog.h"
#include "launch/ipbandialog.h"
#include "launch/programstate.h"

#include "ui_frmmain.h"

#include <QMenu>

std::optional<QString> frmMain::ComString() {
    LaunchSettings settings = snapshot();
    const std::optional<QString> line =
        ::ComString(settings, options_, addressBook_, QuakeDirectoryText(), program_, prompter_);
    // The extra value is written back even when no line was produced.
    TakeExtraDMFlag(settings);
    return line;
}

std::unique_ptr<QMenu> frmMain::BuildRunMenu() {
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("mnuRMB_Run"));
    // The item takes the run button's current caption.
    QAction* run = menu->addAction(ui->cmdRun_Quake->text());
    run->setObjectName(QStringLiteral("mnuRMB_RunQuake"));
    connect(run, &QAction::triggered, this, [this] { RunQuake2(QString()); });
    QAction* batch = menu->addAction(QStringLiteral("Create Batch File..."));
    batch->setObjectName(QStringLiteral("mnuRMB_BatchFile"));
    connect(batch, &QAction::triggered, this, [this] {
        // The batch file dialog receives ComString as a callback, not a finished line; the maps
        // are updated after it returns.
        MakeBatchFile(this, PatchName(snapshot()), program_, prompter_,
                      [this] { return ComString(); });
        UpdateAllMaps();
    });
    QAction* view = menu->addAction(QStringLiteral("View Command Line..."));
    view->setObjectName(QStringLiteral("mnuRMB_ComLine"));
    connect(view, &QAction::triggered, this, &frmMain::ViewCommandLine);
    return menu;
}

void frmMain::ShowRunQuakePopup(const QPoint& globalPos) {
    BuildRunMenu()->exec(globalPos);
}

void frmMain::ViewCommandLine() {
    // open stays null until the viewer is constructed, so the run callback rejects the dialog only
    // once it exists and only when RunQuake2 has ended the program.
    frmComLine* open = nullptr;
    frmComLine viewer(
        program_, [this] { return ComString(); },
        [this, &open](const QString& line) {
            RunQuake2(line);
            if (ended_ && open)
                open->reject();
        },
        this);
    open = &viewer;
    // The dialog opens only when the viewer reports that a line was built.
    if (viewer.lineBuilt())
        viewer.exec();
}

std::unique_ptr<QMenu> frmMain::BuildAdvancedServerMenu() {
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("mnuAdcancedServer"));
    connect(menu->addAction(QStringLiteral("Allow Download")), &QAction::triggered, this, [this] {
        // Each item runs its own modal dialog on the stack, given the launcher options.
        frmAlowDownload dialog(options_, program_, this);
        dialog.exec();
    });
    connect(menu->addAction(QStringLiteral("Flood Settings")), &QAction::triggered, this, [this] {
        frmFlood dialog(options_, this);
        dialog.exec();
    });
    connect(menu->addAction(QStringLiteral("IP Ban List")), &QAction::triggered, this, [this] {
        // Of the three dialogs, only the IP ban list gets a snapshot of the current settings.
        frmIPBan dialog(snapshot(), options_, program_, prompter_, this);
        dialog.exec();
    });
    return menu;
}

// The server menu opens at the right edge of "Advanced >>", top aligned with it.
void frmMain::ShowAdvancedServerMenu() {
    QPushButton* button = ui->cmdAdvancedOptions;
    // The temporary menu lives until the end of this statement, so it is destroyed right after
    // exec returns.
    BuildAdvancedServerMenu()->exec(button->mapToGlobal(QPoint(button->width(), 0)));
}

/*
 * Sets up the welcome dialog: title and label from AppTitle, the parent's icon, a text naming the
 * file-types button, and a fixed size centred on the primary screen.
 */
#include "persist/firstrundialog.h"

#include "launch/programstate.h"

#include "ui_frmfirstrun.h"

#include <QGuiApplication>
#include <QScreen>

frmFirstRun::frmFirstRun(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::frmFirstRun>()) {
    ui_->setupUi(this);
    setWindowTitle(QStringLiteral("Welcome To ") + AppTitle);
    ui_->lblApp->setText(AppTitle);
    // Without a parent neither icon is set here.
    if (parent) {
        setWindowIcon(parent->windowIcon());
        ui_->picIcon->setPixmap(parent->windowIcon().pixmap(32, 32));
    }
    // The text quotes the button's own caption, so renaming the button keeps it right.
    const QString button = ui_->cmdFileTypes->text();
    ui_->txtCredits->setPlainText(
        QStringLiteral("Before you can use Morvane you will first need to set up \n"
                       "your preferred options.\n"
                       "\n"
                       "If you want Morvane to be associated with Quake2 maps, \n"
                       "demos and movies as well as Morvane  profiles then use the \"") +
        button + QStringLiteral("\" button."));
    // The dialog only emits the request; opening the file types dialog is left to the receiver.
    connect(ui_->cmdFileTypes, &QPushButton::clicked, this, &frmFirstRun::fileTypesRequested);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    adjustSize();
    // The size is fixed only after adjustSize has fitted the layout to the text.
    setFixedSize(size());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmFirstRun::~frmFirstRun() = default;

/*
 * A frameless tool dialog used as the modal About box and, with its OK button hidden and shown
 * non-modally, as the start-up splash. The web address label works as a link through an event
 * filter. The dialog is sized to the logo's width and centred on the primary screen.
 */
#include "ui/frmabout.h"

#include "launch/helpers.h"
#include "launch/prompter.h"

#include "ui_frmabout.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

frmAbout::frmAbout(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool), prompter_(prompter),
      ui(new Ui::frmAbout) {
    ui->setupUi(this);
    ui->lblWebSite->setToolTip("Go to " + ui->lblWebSite->text());
    ui->lblWebSite->installEventFilter(this);
    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The width follows the logo pixmap; adjustSize then fits the height to the contents at that
    // width.
    setFixedWidth(ui->imgLogo->pixmap().width());
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmAbout::~frmAbout() {
    delete ui;
}

void frmAbout::ShowAsSplash() {
    ui->cmdOK->hide();
    show();
}

void frmAbout::lblWebSite_Click() {
    // A ShellOpen result of 32 or lower counts as a failure and brings up the error message.
    if (ShellOpen("http://" + ui->lblWebSite->text()) <= 32)
        prompter_.Message(Prompter::Icon::Critical, QStringLiteral("Unable To Open Page"),
                          QStringLiteral("Unable to open web page\r\nPlease check that your "
                                         "browser\r\nis correctly installed."));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->lblWebSite && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lblWebSite_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

/*
 * Dialog for the three flood settings of the launcher options. Each field is filled from the
 * options, and a non-numeric text is put back to the stored value. For two fields that happens
 * when focus leaves them; for the wait delay it happens on every edit. Whatever button closes the
 * dialog, done writes all three fields back, each rounded and clamped to 16 bits.
 */
#include "launch/flooddialog.h"

#include "launch/fieldchecks.h"
#include "launch/leadingnumber.h"

#include "ui_frmflood.h"

#include <QFocusEvent>

#include <algorithm>

namespace {

int FieldValue(const QLineEdit* field) {
    // The leading number is rounded with halves to even and then kept within -32768 to 32767.
    return std::clamp(RoundToEven(LeadingNumber(field->text())), -32768, 32767);
}

// Puts `value` back into the field when its text is not a number.
void KeepNumber(QLineEdit* field, int value) {
    if (!ReadNumber(field->text())) {
        field->setText(QString::number(value));
    }
}

} // namespace

frmFlood::frmFlood(LauncherOptions& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::frmFlood>()), options_(options) {
    ui_->setupUi(this);
    ui_->txtflood_msgs->setText(QString::number(options.flood_msgs));
    ui_->txtflood_persecond->setText(QString::number(options.flood_persecond));
    ui_->txtflood_waitdelay->setText(QString::number(options.flood_waitdelay));
    ui_->txtflood_msgs->installEventFilter(this);
    ui_->txtflood_persecond->installEventFilter(this);
    // This check runs on every change, so clearing the field or typing a lone sign puts the stored
    // value back at once.
    connect(ui_->txtflood_waitdelay, &QLineEdit::textChanged, this,
            [this] { KeepNumber(ui_->txtflood_waitdelay, options_.flood_waitdelay); });
    connect(ui_->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

frmFlood::~frmFlood() = default;

bool frmFlood::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only these reasons count as leaving the field; focus lost to another window or a popup
        // leaves the text as it is.
        const bool leaving = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                             reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason;
        if (leaving && watched == ui_->txtflood_msgs) {
            KeepNumber(ui_->txtflood_msgs, options_.flood_msgs);
        } else if (leaving && watched == ui_->txtflood_persecond) {
            KeepNumber(ui_->txtflood_persecond, options_.flood_persecond);
        }
    }
    // The event is never consumed, so the field still handles its own focus change.
    return QDialog::eventFilter(watched, event);
}

void frmFlood::done(int result) {
    // This runs for every close result, including Escape. A text still not a number at that point
    // goes in as the value LeadingNumber reads from it.
    options_.flood_msgs = FieldValue(ui_->txtflood_msgs);
    options_.flood_persecond = FieldValue(ui_->txtflood_persecond);
    options_.flood_waitdelay = FieldValue(ui_->txtflood_waitdelay);
    QDialog::done(result);
}

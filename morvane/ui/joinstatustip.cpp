/*
 * Keeps the host box's tool tip showing a server's status while Join Game is checked. Edits, and
 * switching to join, restart a single-shot pause timer whose timeout calls AskNow. AskNow records
 * the address in asked_ and sends it to ServerStatusSource, whose Answered signal reaches
 * ShowAnswer. ShowAnswer takes only the answer for asked_ and starts answered_. The event filter
 * on the box asks again on a tool tip event when nothing was asked or the answer is older than
 * StaleMs.
 */
#include "ui/joinstatustip.h"

#include "content/serverstatussource.h"
#include "content/serverstatustext.h"
#include "launch/commandline.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QRadioButton>
#include <QToolTip>

namespace {

// The address a join connects to, without the quotes the command line puts around it.
QString JoinAddress(const QString& hostText, const AddressBook& book) {
    const QString quoted = AddressToUse(hostText, book);
    // Drops the first and last characters: a quoted text of 6 characters, such as "host" with its
    // quotes, becomes mid(1, 4), which is host.
    return quoted.mid(1, quoted.size() - 2);
}

} // namespace

// The box is the QObject parent, so this object is deleted together with the box.
JoinStatusTip::JoinStatusTip(QComboBox* cboHostName, QRadioButton* optJoinGame,
                             const AddressBook& book, ServerStatusSource& serverStatus)
    : QObject(cboHostName), cboHostName_(cboHostName), optJoinGame_(optJoinGame), book_(book),
      serverStatus_(serverStatus) {
    // Because the timer is single-shot and restarted on each edit, only a text that stands
    // unchanged for 700 ms is asked about.
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMs);
    connect(&pause_, &QTimer::timeout, this, &JoinStatusTip::AskNow);
    connect(cboHostName_, &QComboBox::editTextChanged, this, &JoinStatusTip::HostTextChanged);
    connect(optJoinGame_, &QRadioButton::toggled, this, &JoinStatusTip::JoinToggled);
    connect(&serverStatus_, &ServerStatusSource::Answered, this, &JoinStatusTip::ShowAnswer);
    cboHostName_->installEventFilter(this);
}

void JoinStatusTip::HostTextChanged() {
    // Clearing asked_ makes ShowAnswer ignore late answers for the old text, and it lets the next
    // tool tip event ask again.
    asked_.clear();
    cboHostName_->setToolTip(QString());
    if (optJoinGame_->isChecked())
        pause_.start();
}

void JoinStatusTip::JoinToggled(bool join) {
    if (join) {
        pause_.start();
        return;
    }
    pause_.stop();
    asked_.clear();
    cboHostName_->setToolTip(QString());
}

void JoinStatusTip::AskNow() {
    if (!optJoinGame_->isChecked() || !cboHostName_->window()->isVisible())
        return;
    const QString address = JoinAddress(cboHostName_->currentText(), book_);
    if (address.trimmed().isEmpty())
        return;
    asked_ = address;
    // With answered_ invalid, the filter's staleness test stays false, so no new request is sent
    // while this one waits for its answer.
    answered_.invalidate();
    // An empty answer's tool tip serves as a placeholder while waiting; a tip that is already
    // shown stays until the answer replaces it.
    if (cboHostName_->toolTip().isEmpty())
        cboHostName_->setToolTip(StatusToolTip(ServerStatusAnswer{}));
    serverStatus_.Ask(address);
}

void JoinStatusTip::ShowAnswer(const QString& address, const ServerStatusAnswer& answer) {
    if (asked_.isEmpty() || address != asked_)
        return;
    answered_.start();
    const QString tip = StatusToolTip(answer);
    cboHostName_->setToolTip(tip);
    // A tool tip already in view under the mouse is redrawn in place with the new text.
    if (QToolTip::isVisible() && cboHostName_->underMouse())
        QToolTip::showText(QCursor::pos(), tip, cboHostName_);
}

// The tool tip event of the box (or of its text field, which has none of its own).
bool JoinStatusTip::eventFilter(QObject* watched, QEvent* event) {
    // For example, if the answer came at time t and the tool tip event comes at t + 31 s, 31000 >
    // 30000 and the server is asked again.
    if (event->type() == QEvent::ToolTip && optJoinGame_->isChecked() &&
        (asked_.isEmpty() || (answered_.isValid() && answered_.elapsed() > StaleMs)))
        AskNow();
    return QObject::eventFilter(watched, event);
}

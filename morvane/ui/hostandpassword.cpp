/*
 * Holds the host box, its clear button and the server password group; its only state of its own is
 * OldcboHostName_, the name the clear button took away. The constructor connects the check box,
 * the clear button and the host text to their handlers. snapshot and the two apply steps move the
 * controls' values and the kept name in and out of LaunchSettings, and the leave-field checks trim
 * and check what was typed.
 */
#include "ui/hostandpassword.h"

#include "launch/fieldchecks.h"
#include "launch/launchsettings.h"
#include "ui/controlvalues.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

HostAndPassword::HostAndPassword(Controls controls, Prompter& prompter)
    : ui_(controls), prompter_(prompter) {
    // Each connection uses its control as context, so it ends when that control is destroyed.
    QObject::connect(ui_.chkPassword, &QCheckBox::toggled, ui_.chkPassword,
                     [this] { chkPassword_Click(); });
    QObject::connect(ui_.cmdClearHost, &QPushButton::clicked, ui_.cmdClearHost,
                     [this] { cmdClearHost_Click(); });
    QObject::connect(ui_.cboHostName, &QComboBox::editTextChanged, ui_.cboHostName,
                     [this] { cboHostName_Change(); });
}

void HostAndPassword::snapshot(LaunchSettings& s) const {
    s.chkPassword = CheckValue(ui_.chkPassword);
    s.txtPassword = ui_.txtPassword->text();
    s.cboHostName = ui_.cboHostName->currentText();
    s.cboHostNameList = ComboItems(ui_.cboHostName);
    s.OldcboHostName = OldcboHostName_;
}

void HostAndPassword::applyPasswordAndHost(const LaunchSettings& s) {
    SetCheckValue(ui_.chkPassword, s.chkPassword);
    ui_.txtPassword->setText(s.txtPassword);
    // The host list and its text are set together.
    SetComboItems(ui_.cboHostName, s.cboHostNameList, s.cboHostName);
}

void HostAndPassword::applyOldHost(const LaunchSettings& s) {
    OldcboHostName_ = s.OldcboHostName;
    // The kept name changed without any edit of the host text, so the tool tip is refreshed here.
    cboHostName_Change();
}

void HostAndPassword::EnableForMultiPlayer(bool on) {
    ui_.cmdClearHost->setEnabled(on);
    ui_.chkPassword->setEnabled(on);
    ui_.fraPassword->setEnabled(on);
    // The field is enabled only in multiplayer with the box checked; the click area covers it
    // whenever it is disabled.
    ui_.txtPassword->setEnabled(on && ui_.chkPassword->isChecked());
    ui_.lblPasswrdClick->setVisible(!ui_.txtPassword->isEnabled());
}

bool HostAndPassword::txtPassword_LostFocus() {
    const QString password = ui_.txtPassword->text().trimmed();
    ui_.txtPassword->setText(password);
    if (CheckPassword(password, prompter_))
        return true;
    QLineEdit* field = ui_.txtPassword;
    // The focus goes back once the current focus change is over; the lambda uses only the field.
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
    return false;
}

void HostAndPassword::cboHostName_LostFocus() {
    ui_.cboHostName->setEditText(ui_.cboHostName->currentText().trimmed());
    CheckHost();
}

void HostAndPassword::CheckHost() {
    const QString name = ui_.cboHostName->currentText();
    if (name.isEmpty())
        return;
    SetComboList(ui_.cboHostName, ::CheckHost(name, ComboItems(ui_.cboHostName)), name);
}

void HostAndPassword::chkPassword_Click() {
    const bool on = ui_.chkPassword->isChecked();
    ui_.txtPassword->setEnabled(on);
    // The click area lies over the field only while the field cannot take the click itself.
    ui_.lblPasswrdClick->setVisible(!ui_.txtPassword->isEnabled());
}

void HostAndPassword::lblPasswrdClick_Click() {
    // setChecked fires toggled only when the box was unchecked, so the field is enabled and the
    // click area hidden here as well.
    ui_.chkPassword->setChecked(true);
    ui_.txtPassword->setEnabled(true);
    ui_.lblPasswrdClick->setVisible(false);
    ui_.txtPassword->setFocus();
}

void HostAndPassword::cboHostName_Change() {
    ui_.cmdClearHost->setToolTip(ClearHostToolTip(ui_.cboHostName->currentText(), OldcboHostName_));
}

void HostAndPassword::cmdClearHost_Click() {
    const QString text = ui_.cboHostName->currentText();
    // A name is kept and the box emptied; an empty box gets the kept name back.
    if (!text.isEmpty()) {
        OldcboHostName_ = text;
        ui_.cboHostName->setEditText(QString());
    } else {
        ui_.cboHostName->setEditText(OldcboHostName_);
    }
    ui_.cboHostName->setFocus();
}

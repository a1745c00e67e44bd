#pragma once

#include "content/addressbook.h"
#include "content/serverstatus.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QComboBox;
class QRadioButton;
class ServerStatusSource;

// The host box's tool tip while "Join Game" is chosen: the status of the server a join would
// connect to (the book's address for an alias, else the text as typed), as the address book
// shows it. The server is asked once the text has stood still for PauseMs, when "Join Game"
// is chosen, and when the tool tip is about to show without an answer or with one older than
// StaleMs; a tool tip in view follows the answer. Nothing is asked while the launch window is
// hidden. With "Host Game" the box has no tool tip.
class JoinStatusTip : public QObject {
    Q_OBJECT

  public:
    static constexpr int PauseMs = 700;
    static constexpr int StaleMs = 30000;

    JoinStatusTip(QComboBox* cboHostName, QRadioButton* optJoinGame, const AddressBook& book,
                  ServerStatusSource& serverStatus);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void HostTextChanged();
    void JoinToggled(bool join);
    void AskNow();
    void ShowAnswer(const QString& address, const ServerStatusAnswer& answer);

    QComboBox* cboHostName_;
    QRadioButton* optJoinGame_;
    const AddressBook& book_;
    ServerStatusSource& serverStatus_;
    QTimer pause_;
    QString asked_;
    QElapsedTimer answered_;
};

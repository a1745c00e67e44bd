#pragma once

#include "content/serverstatus.h"

#include <QObject>
#include <QString>

// Where the address book and the host box get the status of servers from. Answers come
// later, on the event loop, never while Ask runs; nothing ever waits for them.
class ServerStatusSource : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // Asks the server at `address` (an address as typed, ParseServerAddress) for its status,
    // unless that address is being asked already. Answered follows once, with the same
    // address text: Answered, NoAnswer or UnknownHost.
    virtual void Ask(const QString& address) = 0;
    // Forgets every address asked: no answer comes for them any more.
    virtual void Clear() = 0;

  signals:
    void Answered(const QString& address, const ServerStatusAnswer& answer);
};

// The sources of the address book window and of the host box's tool tip. Each asks through
// its own, since the book forgets what it asked when it closes or asks again.
struct ServerStatusSources {
    ServerStatusSource* addressBook = nullptr;
    ServerStatusSource* hostBox = nullptr;
};

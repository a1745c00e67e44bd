#pragma once

#include <QList>
#include <QString>

// One server of the address book: the name the user gave it and the address to connect to.
struct AddressBookEntry {
    QString alias;
    QString address;

    bool operator==(const AddressBookEntry&) const = default;
};

// The address book in the user's order.
using AddressBook = QList<AddressBookEntry>;

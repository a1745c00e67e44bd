#pragma once

#include "content/addressbook.h"

#include <optional>

class ProgramState;
class Prompter;

// The address book file "Q2LAddress.q2l" in the Quake 2 directory (the current directory),
// found without regard to case.

// The book as start-up read it from the file.
struct AddressBookFile {
    AddressBook book;
    // Why the file was not read whole (not a regular file, too large, unreadable, or holding
    // more than the book keeps, see ParseAddressBook); empty when it was, or when there is no
    // file. A file not read whole is never rewritten or deleted: the book would lose the rest.
    QString notReadWhole;
};

// The largest book file read: far beyond the 127 entries the window adds.
inline constexpr qint64 MaxAddressBookFileSize = 1024 * 1024;

// Reads the book; a missing file gives an empty book without a message. A file not read
// whole is logged with the reason.
AddressBookFile LoadAddressBook(const ProgramState& state);

// Writes the book back when the program closes, only when it differs from the book start-up
// read (`read`). Nothing happens when `read` is empty (the book was not read in this run) or
// the command line holds "/dontsave" or "/go:now": an existing file then stays exactly as it
// is. An empty book removes the file. The file is replaced whole, so a failed write (a full or
// read-only disk) keeps the old file; the failure is logged and reported. A changed book whose
// file was not read whole is not written either, and the user is told so.
void SaveAddressBook(const AddressBook& book, const std::optional<AddressBookFile>& read,
                     const ProgramState& state, Prompter& prompter);

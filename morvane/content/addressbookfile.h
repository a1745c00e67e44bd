#pragma once

#include "content/addressbook.h"

class ProgramState;
class Prompter;

// The address book file "Q2LAddress.q2l" in the Quake 2 directory (the current directory),
// found without regard to case.

// Reads the book; a missing file gives an empty book without a message.
AddressBook LoadAddressBook(const ProgramState& state);

// Writes the book back when the program closes. Nothing happens when `loaded` is false (the
// book was not read in this run) or the command line holds "/dontsave" or "/go:now": an
// existing file then stays exactly as it is. An empty book removes the file. The file is
// replaced whole, so a failed write (a full or read-only disk) keeps the old file; the
// failure is logged and reported.
void SaveAddressBook(const AddressBook& book, bool loaded, const ProgramState& state,
                     Prompter& prompter);

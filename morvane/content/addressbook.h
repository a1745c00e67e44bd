#pragma once

#include "launch/addressbookentry.h"

#include <QByteArray>

// The address book window adds entries only while the book holds fewer than this many.
inline constexpr qsizetype MaxAddressBookEntries = 127;

// The address book file "Q2LAddress.q2l": a count line (" 3 "), then an alias line and an
// address line per entry, CR LF line ends, 8-bit text in the system code page.
//
// Reading takes the count as VB's Val would (blanks anywhere ignored, digits up to the first
// other character, anything else 0) and then up to that many pairs, lines taken whole. Every
// complete pair is kept, also beyond the 127 the window adds; an alias whose address line is
// missing at the end of the file keeps an empty address; lines after the counted pairs are
// ignored. A count of 0 or less gives an empty book. Memory follows the file, never the count.
//
// With `leftOut`, says what of the bytes the book does not hold, so that writing the book back
// would lose it ("its first line is not a number", "it holds lines after the 2 counted
// entries", "it is not valid text in the local encoding"); empty when the book holds it all.
// Empty lines after the counted pairs hold nothing and are not counted as left out.
AddressBook ParseAddressBook(const QByteArray& bytes, QString* leftOut = nullptr);
QByteArray FormatAddressBook(const AddressBook& book);

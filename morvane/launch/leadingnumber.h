#pragma once

#include <QString>

// The number at the start of a text (leading blanks skipped): optional sign, digits with an
// optional decimal point, an optional exponent. 0 when the text does not start with one; a
// number too large for a double comes back as an infinity of its sign.
double LeadingNumber(const QString& text);

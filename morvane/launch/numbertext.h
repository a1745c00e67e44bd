#pragma once

#include <QString>

// Reading numbers typed into text fields.

// Whether the whole text reads as a decimal number: optional sign, digits with an optional
// decimal point, an optional exponent, blanks allowed around it. A number too large for a
// double is not a number.
bool IsNumberText(const QString& text);

// The number at the start of the text (leading blanks skipped), 0 when the text does not
// start with one. A number too large for a double comes back as an infinity of its sign.
double LeadingNumber(const QString& text);

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

#pragma once

#include <QString>

// The text form in which window descriptions hold property values: Booleans and enumerations
// as identifiers, integers in decimal, strings as apostrophe-quoted runs joined with "#NN"
// character codes.
namespace objecttext {

// "True" or "False".
QString BooleanText(bool value);

// The text form of a string: the empty string is ''; every longest run of characters other
// than control characters and the apostrophe stands between apostrophes, every control
// character and apostrophe is "#" and its decimal code ("it's" gives 'it'#39's').
QString StringText(const QString& value);

// The same, for a text form at most `maxLength` characters long: characters are dropped from
// the end of the string until its form fits, so the form always stays a whole string, and a
// character made of a surrogate pair goes whole or not at all.
QString StringText(const QString& value, qsizetype maxLength);

// A value read back from its text form.
struct Value {
    enum class Kind { Identifier, Integer, String };
    Kind kind;
    QString text; // the identifier, or the string's characters
    qlonglong integer = 0;
};

// Reads one value (blanks around it are ignored). A string without its closing apostrophe
// throws FrontEndError("Invalid string constant"); anything else that is not exactly one
// identifier, integer or string throws FrontEndError("Invalid property value").
Value ParseValue(const QString& text);

} // namespace objecttext

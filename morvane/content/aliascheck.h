#pragma once

#include <QString>

#include <optional>

class Prompter;

// The check "Add New Alias" and "Edit Alias" make before the book takes their texts: the
// address book file keeps every alias and address on a line of its own, so a pasted line
// break (or another control character) would shift every later entry on the next read.

enum class AliasField { Alias, Address };

// The first of the two texts that holds a control character, after an error box titled
// "Invalid Character" that names the field and the character; nothing when both can go into
// the book.
std::optional<AliasField> CheckAliasTexts(const QString& alias, const QString& address,
                                          Prompter& prompter);

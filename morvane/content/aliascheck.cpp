/*
 * Refuses alias and address texts that hold a control character. ControlCharacter finds the first
 * such character in a text, and CheckAliasTexts reports the first field that holds one through the
 * prompter.
 */
#include "content/aliascheck.h"

#include "launch/enginetext.h"
#include "launch/prompter.h"

#include <algorithm>

namespace {

// Finds the first character of Unicode category Other_Control, which includes line feed, carriage
// return and tab. It gives nothing for a text without one, and for the empty text.
std::optional<QChar> ControlCharacter(const QString& text) {
    const auto found = std::find_if(text.begin(), text.end(),
                                    [](QChar c) { return c.category() == QChar::Other_Control; });
    return found == text.end() ? std::nullopt : std::optional<QChar>(*found);
}

} // namespace

std::optional<AliasField> CheckAliasTexts(const QString& alias, const QString& address,
                                          Prompter& prompter) {
    // Alias is checked before Address, so when both hold a control character only the alias is
    // named and returned. Each call shows at most one message.
    const struct {
        AliasField field;
        const char* name;
        const QString& text;
    } fields[] = {{AliasField::Alias, "Alias", alias}, {AliasField::Address, "Address", address}};
    for (const auto& field : fields) {
        const std::optional<QChar> control = ControlCharacter(field.text);
        if (!control)
            continue;
        prompter.Message(Prompter::Icon::Critical, QStringLiteral("Invalid Character"),
                         QStringLiteral("'") + QLatin1String(field.name) +
                             QStringLiteral("' holds ") + EngineSeparatorName(*control) +
                             QStringLiteral(".\r\nThe address book keeps every alias and address "
                                            "on a line of its own.\r\nPlease remove it and try "
                                            "again."));
        return field.field;
    }
    return std::nullopt;
}

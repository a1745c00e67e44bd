/*
 * Finds characters that would end a value or a command inside engine text, names them for the user
 * and stops a launch at the first field that holds one. CheckEngineValues picks the plain or the
 * one-word test per value, then uses EngineSeparatorName for both the log line and the error box.
 */
#include "launch/enginetext.h"

std::optional<QChar> EngineSeparator(const QString& value) {
    for (QChar c : value) {
        // The Other_Control category covers line breaks, tabs and the other control codes.
        if (c == QLatin1Char(';') || c == QLatin1Char('"') || c.category() == QChar::Other_Control)
            return c;
    }
    return std::nullopt;
}

std::optional<QChar> EngineNameSeparator(const QString& name) {
    for (QChar c : name) {
        // Each character is also put through the plain test, so a name is refused for everything a
        // value is, plus white space.
        if (c.isSpace() || EngineSeparator(QString(c)))
            return c;
    }
    return std::nullopt;
}

QString EngineSeparatorName(QChar character) {
    switch (character.unicode()) {
    case u';':
        return QStringLiteral("a semicolon (;)");
    case u'"':
        return QStringLiteral("a double quote (\")");
    case u'\r':
    case u'\n':
        return QStringLiteral("a line break");
    default:
        // Only white space from the name test reaches this point without being a control
        // character. A tab is a control character, so it is named "a control character (code 9)".
        if (character.category() != QChar::Other_Control)
            return QStringLiteral("a blank");
        return QStringLiteral("a control character (code %1)").arg(character.unicode());
    }
}

bool CheckEngineValues(const QList<EngineValue>& values, const ProgramState& state,
                       Prompter& prompter) {
    // Checking stops at the first bad value, so later fields are neither logged nor shown.
    for (const EngineValue& item : values) {
        const std::optional<QChar> separator =
            item.oneName ? EngineNameSeparator(item.value) : EngineSeparator(item.value);
        if (!separator)
            continue;
        const QString name = EngineSeparatorName(*separator);
        state.DebugLog(QStringLiteral("\t# ") + item.field + QStringLiteral(" holds ") + name +
                       QStringLiteral(", not passed to Quake2"));
        prompter.Message(Prompter::Icon::Critical, QStringLiteral("Invalid Character"),
                         QStringLiteral("'") + item.field + QStringLiteral("' holds ") + name +
                             QStringLiteral(".\r\nQuake2 would read it as the end of a value or "
                                            "of a command.\r\nPlease remove it and try again."));
        return false;
    }
    return true;
}

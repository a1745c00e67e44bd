/*
 * Reads and writes the object-text value form: strings as quoted runs and #n codes, identifiers,
 * and integers. StringText builds the string form; its bounded overload shortens the source until
 * the form fits. ParseValue trims the text, classifies it by its first character and throws
 * FrontEndError for anything it cannot read.
 */
#include "persist/objecttext.h"

#include "platform/frontenderror.h"

namespace objecttext {

namespace {

// Control characters and the quote become #codes, so the writer never needs the '' escape; for
// example, it's becomes 'it'#39's'.
bool NeedsCode(QChar c) {
    return c.unicode() < 32 || c == '\'';
}

[[noreturn]] void InvalidValue() {
    throw FrontEndError("Invalid property value");
}

bool IsIdentifierStart(QChar c) {
    return c.isLetter() || c == '_';
}

// Reads quoted runs and #codes joined without separators; for example, 'a'#9'b' gives a, a tab and
// b. It stops at the first other character and leaves pos there.
QString ReadString(const QString& text, qsizetype& pos) {
    QString value;
    while (pos < text.size() && (text[pos] == '\'' || text[pos] == '#')) {
        if (text[pos] == '#') {
            const qsizetype start = ++pos;
            while (pos < text.size() && text[pos].isDigit())
                ++pos;
            bool ok = false;
            const uint code = text.mid(start, pos - start).toUInt(&ok);
            // A bare # with no digits, or a code above 0xFFFF, is rejected; each code is one
            // UTF-16 unit.
            if (!ok || code > 0xFFFF)
                InvalidValue();
            value += QChar(char16_t(code));
            continue;
        }
        for (++pos;; ++pos) {
            // An unclosed quote throws its own message.
            if (pos >= text.size())
                throw FrontEndError("Invalid string constant");
            if (text[pos] == '\'') {
                // A doubled quote inside a run stands for one quote.
                if (pos + 1 < text.size() && text[pos + 1] == '\'') {
                    value += '\'';
                    ++pos;
                    continue;
                }
                ++pos;
                break;
            }
            value += text[pos];
        }
    }
    return value;
}

// The text without a last high surrogate whose low half has been cut away, so a cut never
// leaves half a character.
QString WithoutSplitPair(QString text) {
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

} // namespace

QString BooleanText(bool value) {
    return value ? "True" : "False";
}

QString StringText(const QString& value) {
    // An empty value is written as '', which parses back as an empty string.
    if (value.isEmpty())
        return "''";
    QString text;
    bool inRun = false;
    for (const QChar c : value) {
        if (NeedsCode(c)) {
            if (inRun)
                text += '\'';
            inRun = false;
            text += '#' + QString::number(c.unicode());
        } else {
            if (!inRun)
                text += '\'';
            inRun = true;
            text += c;
        }
    }
    if (inRun)
        text += '\'';
    return text;
}

// For example, "abc" with maxLength 4: 'abc' is 5 long, so the cut drops to "ab" and gives 'ab'.
// Below 2 even '' cannot fit, and the loop ends with an empty cut, answering ''.
QString StringText(const QString& value, qsizetype maxLength) {
    // Every character takes at least one character of the form, so no longer prefix fits.
    QString cut = value.left(maxLength);
    QString text = StringText(WithoutSplitPair(cut));
    while (text.size() > maxLength && !cut.isEmpty()) {
        cut.chop(1);
        text = StringText(WithoutSplitPair(cut));
    }
    return text;
}

Value ParseValue(const QString& text) {
    const QString value = text.trimmed();
    if (value.isEmpty())
        InvalidValue();
    const QChar first = value.front();
    if (first == '\'' || first == '#') {
        qsizetype pos = 0;
        Value result{Value::Kind::String, ReadString(value, pos)};
        // Text left after the string, as in 'a'b, is rejected.
        if (pos != value.size())
            InvalidValue();
        return result;
    }
    // An identifier is letters, digits and underscores after a letter or underscore; True and
    // False come back as identifiers.
    if (IsIdentifierStart(first)) {
        for (const QChar c : value) {
            if (!c.isLetterOrNumber() && c != '_')
                InvalidValue();
        }
        return {Value::Kind::Identifier, value};
    }
    bool ok = false;
    // Anything else must be a whole qlonglong with an optional sign, and text out of range fails.
    // The trimmed text is kept beside the number.
    const qlonglong number = value.toLongLong(&ok);
    if (!ok)
        InvalidValue();
    return {Value::Kind::Integer, value, number};
}

} // namespace objecttext

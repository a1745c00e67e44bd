#include "platform/inistore.h"

#include <QByteArrayList>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// The value of a hexadecimal digit; -1 for any other character.
int HexValue(char16_t c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The number that `digits` hexadecimal digits at the start of `bytes` give; nothing when there
// are fewer.
std::optional<uint> HexNumber(QByteArrayView bytes, qsizetype digits) {
    if (bytes.size() < digits)
        return std::nullopt;
    uint number = 0;
    for (qsizetype i = 0; i < digits; ++i) {
        const int digit = HexValue(uchar(bytes[i]));
        if (digit < 0)
            return std::nullopt;
        number = number * 16 + uint(digit);
    }
    return number;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView Trimmed(QByteArrayView bytes) {
    while (!bytes.isEmpty() && IsBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && IsBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

// The backslash escapes QSettings writes for control characters.
constexpr struct {
    char letter;
    char16_t character;
} kEscapes[] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                {'r', '\r'}, {'t', '\t'}, {'v', '\v'}};

// Reads a value as QSettings reads the forms it writes; nothing for any other form (an
// unescaped quote inside, an escape QSettings never writes, a single leading '@').
std::optional<QString> WrittenText(QByteArrayView raw) {
    QByteArrayView body = raw;
    if (body.size() >= 2 && body.front() == '"' && body.back() == '"')
        body = body.sliced(1, body.size() - 2);
    QString text;
    qsizetype plain = 0; // start of the bytes not yet decoded
    const auto flush = [&](qsizetype end) {
        text += QString::fromUtf8(body.sliced(plain, end - plain));
    };
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] == '"')
            return std::nullopt;
        if (body[i] != '\\')
            continue;
        flush(i);
        if (++i == body.size())
            return std::nullopt;
        const char letter = body[i];
        if (letter == '"' || letter == '\\') {
            text += QLatin1Char(letter);
        } else if (letter == 'x') {
            qsizetype digits = 0;
            while (i + 1 + digits < body.size() && HexValue(uchar(body[i + 1 + digits])) >= 0)
                ++digits;
            const std::optional<uint> code =
                digits > 0 && digits <= 4 ? HexNumber(body.sliced(i + 1), digits) : std::nullopt;
            if (!code)
                return std::nullopt;
            text += QChar(char16_t(*code));
            i += digits;
        } else {
            const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                              [letter](auto e) { return e.letter == letter; });
            if (escape == std::end(kEscapes))
                return std::nullopt;
            text += QChar(escape->character);
        }
        plain = i + 1;
    }
    flush(body.size());
    // QSettings marks a text starting with '@' by a second one; '@' alone starts its other
    // value types.
    if (text.startsWith(QLatin1Char('@'))) {
        if (!text.startsWith(QLatin1String("@@")))
            return std::nullopt;
        text.remove(0, 1);
    }
    return text;
}

// A key or section name as QSettings reads it: "%20" and "%U00e9" are characters, '\' is
// the group separator '/'. Other bytes are taken as Latin-1 where QSettings takes them as
// UTF-8, which only a name written by hand could show: every key of the store is ASCII.
QString UnescapedKey(QByteArrayView key) {
    QString name;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '\\') {
            name += QLatin1Char('/');
            continue;
        }
        if (c == '%') {
            const bool wide = i + 1 < key.size() && key[i + 1] == 'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            if (const std::optional<uint> code = HexNumber(key.sliced(first), digits)) {
                name += QChar(char16_t(*code));
                i = first + digits - 1;
                continue;
            }
        }
        name += QLatin1Char(c);
    }
    return name;
}

// The group a "[section]" line opens, with its trailing '/'; "[General]" is the top level.
QString SectionPrefix(QByteArrayView name) {
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QStringLiteral("General/");
    return UnescapedKey(name) + QLatin1Char('/');
}

// Characters QSettings' line reader treats as the end of a line or a quote, wherever they
// stand; a name holding them would not read back as written.
bool HoldsLineSyntax(QByteArrayView name) {
    return name.contains(';') || name.contains('"') || name.endsWith('\\');
}

QByteArrayList Lines(QByteArrayView bytes) {
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines << bytes.sliced(start, i - start).toByteArray();
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines << bytes.sliced(start).toByteArray();
    return lines;
}

// QSettings' own escaping of a text value (QSettingsPrivate::iniEscapedString in Qt 6).
QByteArray IniEscapedValue(const QString& value) {
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && HexValue(c) >= 0) {
            out += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        escapeNextIfDigit = false;
        const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                          [c](auto e) { return e.character == c; });
        if (escape != std::end(kEscapes)) {
            out += '\\';
            out += escape->letter;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            out += "\\x" + QByteArray::number(uint(c), 16);
            escapeNextIfDigit = true;
        } else if (c < 0x80) {
            out += char(c);
        } else {
            // A run at once, so that a surrogate pair becomes one character.
            qsizetype end = i + 1;
            while (end < text.size() && text[end].unicode() >= 0x80)
                ++end;
            out += text.sliced(i, end - i).toUtf8();
            i = end - 1;
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' ')) {
        out.prepend('"');
        out.append('"');
    }
    return out;
}

// A value's text from its bytes as they stand after the '=' (blanks around them removed).
QString IniValueText(QByteArrayView raw) {
    const std::optional<QString> written = WrittenText(raw);
    if (written && IniEscapedValue(*written) == raw)
        return *written;
    return QString::fromUtf8(raw);
}

} // namespace

IniStore ParseIniStore(QByteArrayView bytes) {
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes = bytes.sliced(3);
    IniStore store;
    // The group of the keys that follow; none under a section line that was left out.
    std::optional<QString> prefix = QString();
    for (const QByteArray& line : Lines(bytes)) {
        const QByteArrayView text = Trimmed(line);
        if (text.isEmpty() || text.front() == ';' || text.front() == '#')
            continue;
        if (text.front() == '[') {
            // What follows the ']' is ignored, as QSettings ignores it.
            const qsizetype close = text.indexOf(']');
            const QByteArrayView name = close < 0 ? QByteArrayView() : text.sliced(1, close - 1);
            prefix.reset();
            if (close < 0 || HoldsLineSyntax(name) || name.contains('\0')) {
                store.whole = false;
                continue;
            }
            prefix = SectionPrefix(Trimmed(name));
            store.canonical += '[' + name.toByteArray() + "]\n";
            continue;
        }
        const qsizetype equals = text.indexOf('=');
        const QByteArrayView key = equals < 0 ? QByteArrayView() : Trimmed(text.first(equals));
        if (!prefix || key.isEmpty() || HoldsLineSyntax(key) || text.contains('\0')) {
            store.whole = false;
            continue;
        }
        const QString value = IniValueText(Trimmed(text.sliced(equals + 1)));
        store.values.insert(*prefix + UnescapedKey(key), value);
        store.canonical += key.toByteArray() + '=' + IniEscapedValue(value) + '\n';
    }
    return store;
}

} // namespace platform

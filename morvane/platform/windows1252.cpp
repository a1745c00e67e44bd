/*
 * Converts between bytes of the code page and text, one character per byte. Decoding reads bytes
 * 0x80 to 0x9F from the table and keeps every other byte as its own number. Encoding looks a
 * character up in the table first, then accepts only codes below 0x80 or from 0xA0 to 0xFF, and
 * gives nothing for any other.
 */
#include "platform/windows1252.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The characters of bytes 0x80 to 0x9F; every other byte is the character of its number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString FromWindows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = uchar(c);
        // Byte 0x41 becomes U+0041, while byte 0x85 takes table entry 0x85 - 0x80 = 5.
        text += QChar(byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte));
    }
    return text;
}

std::optional<QByteArray> ToWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // The table is searched before the range test, so a character listed there gets the byte
        // 0x80 plus its index.
        const auto* high = std::find(kHighControls.begin(), kHighControls.end(), code);
        if (high != kHighControls.end())
            bytes += char(0x80 + (high - kHighControls.begin()));
        else if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
            bytes += char(code);
        else
            return std::nullopt;
    }
    return bytes;
}

} // namespace platform

/*
 * Checks whether raw name bytes decode cleanly in the local 8-bit encoding, and turns any bytes
 * into printable ASCII for log lines.
 */
#include "platform/localtext.h"

#include <QStringDecoder>

#include <algorithm>

namespace platform {

bool IsLocalText(QByteArrayView bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; })) {
        return true;
    }
    // Stateless, so bytes cut off at the end are judged in this one call rather than kept for a
    // later one.
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    // The decoder only learns of an error while it produces the text.
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

QString EscapedBytes(QByteArrayView bytes) {
    QString text;
    for (char c : bytes) {
        const auto byte = uchar(c);
        if (byte >= 0x20 && byte < 0x7f) {
            text += QLatin1Char(c);
        } else {
            // Always two upper-case hex digits, padded with a zero: byte 0x0a becomes "\x0A", byte
            // 0xe9 becomes "\xE9".
            text += QStringLiteral("\\x") +
                    QString::number(byte, 16).rightJustified(2, QLatin1Char('0')).toUpper();
        }
    }
    return text;
}

} // namespace platform

/*
 * Parses a typed server address into a host and an optional port. The text is trimmed and rejected
 * if any whitespace or control character is left inside. The port is then split off either by the
 * bracket form or by a single colon. Text with two or more colons and no brackets is taken whole
 * as the host, so a bare IPv6 address keeps DefaultServerPort.
 */
#include "content/serveraddress.h"

namespace {

std::optional<quint16> Port(QStringView text) {
    // At most five digits keeps the int well in range before the range check. For example, "08080"
    // gives 8080, while "0" and "65536" are rejected.
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    int port = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        port = port * 10 + (c.unicode() - u'0');
    }
    if (port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

} // namespace

std::optional<ServerAddress> ParseServerAddress(const QString& text) {
    const QString address = text.trimmed();
    for (QChar c : address) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    QStringView host = address;
    std::optional<QStringView> port; // when the address names one
    if (address.startsWith(u'[')) {
        const qsizetype close = address.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        // The brackets are dropped. "[]" leaves an empty host, which is rejected below.
        host = QStringView(address).sliced(1, close - 1);
        const QStringView rest = QStringView(address).sliced(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':'))
                return std::nullopt;
            // "[::1]:" leaves an empty port text, which Port rejects.
            port = rest.sliced(1);
        }
    } else if (address.count(u':') == 1) {
        const qsizetype colon = address.indexOf(u':');
        host = QStringView(address).first(colon);
        port = QStringView(address).sliced(colon + 1);
    }
    if (host.isEmpty())
        return std::nullopt;
    ServerAddress result{host.toString()};
    if (port) {
        const std::optional<quint16> number = Port(*port);
        if (!number)
            return std::nullopt;
        result.port = *number;
    }
    return result;
}

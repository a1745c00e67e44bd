/*
 * Decodes a server's status reply datagram into a ServerStatus. The datagram is cut to
 * StatusReplyBound, checked for the fixed header and split into lines by NextLine. The first line
 * goes to ReadInfoLine, which walks the key/value pairs as views and keeps the first of each of
 * four known keys. Every later line is tried as a player line: it is counted when it parses and
 * listed up to MaxListedPlayers. All text the server sent passes through ServerText, which decodes
 * it, bounds its length and replaces characters that could hide or move text.
 */
#include "content/serverstatus.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

const QByteArrayView StatusReplyHeader("\xff\xff\xff\xffprint\n");

// The line that starts at `pos` (without its line end); `pos` moves past the line end.
QByteArrayView NextLine(QByteArrayView text, qsizetype& pos) {
    const qsizetype start = pos;
    // With no line end left, the line runs to the end. For body "ab" at pos 0, the result is "ab"
    // and pos becomes 3, past the size, which ends the caller's loop.
    qsizetype end = text.indexOf('\n', start);
    if (end < 0)
        end = text.size();
    pos = end + 1;
    return text.sliced(start, end - start);
}

// A decimal number with an optional sign at `pos`; saturates instead of overflowing. None
// when no digit stands there.
std::optional<int> NumberAt(QByteArrayView text, qsizetype& pos) {
    bool negative = false;
    // pos moves past a lone '-' even when no digit follows.
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    const qsizetype digitsStart = pos;
    qint64 value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = std::min<qint64>(value * 10 + (text[pos] - '0'), std::numeric_limits<int>::max());
    if (pos == digitsStart)
        return std::nullopt;
    return int(negative ? -value : value);
}

void SkipBlanks(QByteArrayView text, qsizetype& pos) {
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
}

// "score ping \"name\"": a missing closing quote ends the name at the end of the line.
std::optional<ServerPlayer> ReadPlayerLine(QByteArrayView line) {
    qsizetype pos = 0;
    SkipBlanks(line, pos);
    const std::optional<int> score = NumberAt(line, pos);
    SkipBlanks(line, pos);
    const std::optional<int> ping = NumberAt(line, pos);
    SkipBlanks(line, pos);
    // Score, ping and an opening quote are all required. "5 40 \"bob\"" gives 5, 40, "bob"; "5 40
    // bob" gives none.
    if (!score || !ping || pos >= line.size() || line[pos] != '"')
        return std::nullopt;
    QByteArrayView name = line.sliced(pos + 1);
    const qsizetype quote = name.indexOf('"');
    if (quote >= 0)
        name = name.first(quote);
    return ServerPlayer{*score, *ping, ServerText(name)};
}

// The "\key\value\key\value" line: the values of the keys the status shows, each the first
// of its key.
void ReadInfoLine(QByteArrayView info, ServerStatus& status) {
    // A leading backslash is dropped so that the first key starts at 0.
    if (info.startsWith('\\'))
        info = info.sliced(1);
    bool hostname = false, mapname = false, maxclients = false, needpass = false;
    qsizetype pos = 0;
    while (pos < info.size()) {
        qsizetype keyEnd = info.indexOf('\\', pos);
        if (keyEnd < 0)
            keyEnd = info.size();
        const QByteArrayView key = info.sliced(pos, keyEnd - pos);
        // A key with no backslash after it gets the empty value. "\hostname\Frags\mapname" gives
        // hostname "Frags" and mapname "".
        qsizetype valueEnd = keyEnd < info.size() ? info.indexOf('\\', keyEnd + 1) : keyEnd;
        if (valueEnd < 0)
            valueEnd = info.size();
        const QByteArrayView value = keyEnd < info.size()
                                         ? info.sliced(keyEnd + 1, valueEnd - keyEnd - 1)
                                         : QByteArrayView();
        // pos moves past the backslash that ends the value, or past the end.
        pos = valueEnd + 1;
        qsizetype numberPos = 0;
        // std::exchange returns the old flag and sets it, so a repeated key falls through and is
        // ignored.
        if (key == "hostname" && !std::exchange(hostname, true)) {
            status.hostname = ServerText(value);
        } else if (key == "mapname" && !std::exchange(mapname, true)) {
            status.mapname = ServerText(value);
        } else if (key == "maxclients" && !std::exchange(maxclients, true)) {
            // Missing or negative numbers give 0.
            status.maxclients = std::max(0, NumberAt(value, numberPos).value_or(0));
        } else if (key == "needpass" && !std::exchange(needpass, true)) {
            // Only the low bit counts: "3" gives true and "2" gives false.
            status.needpass = (NumberAt(value, numberPos).value_or(0) & 1) != 0;
        }
    }
}

bool Unsafe(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString ServerText(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // If the bytes are not valid UTF-8, each byte is mapped to a 7-bit Latin-1 character. For
    // example, 0xC1 & 0x7f is 0x41, which is 'A'.
    if (utf8.hasError()) {
        text.clear();
        for (char byte : bytes)
            text.append(QLatin1Char(char(byte & 0x7f)));
    }
    // If the last kept character would be a high surrogate, one character less is kept, so no lone
    // half is left at the cut.
    if (text.size() > MaxStatusText)
        text.truncate(text.at(MaxStatusText - 1).isHighSurrogate() ? MaxStatusText - 1
                                                                   : MaxStatusText);
    // Characters outside the basic plane come as whole pairs of surrogates (the decoder makes
    // no lone halves), which are left as they are.
    for (QChar& c : text) {
        if (Unsafe(c))
            c = QChar::ReplacementCharacter;
    }
    return text;
}

std::optional<ServerStatus> ReadStatusReply(QByteArrayView datagram) {
    // The datagram is cut before the header check, so no more than StatusReplyBound bytes are ever
    // examined.
    datagram = datagram.first(std::min(datagram.size(), StatusReplyBound));
    if (!datagram.startsWith(StatusReplyHeader))
        return std::nullopt;
    const QByteArrayView body = datagram.sliced(StatusReplyHeader.size());
    ServerStatus status;
    qsizetype pos = 0;
    ReadInfoLine(NextLine(body, pos), status);
    while (pos < body.size()) {
        const std::optional<ServerPlayer> player = ReadPlayerLine(NextLine(body, pos));
        // Empty lines and other non-player lines are neither counted nor listed.
        if (!player)
            continue;
        // Players beyond MaxListedPlayers still raise playerCount.
        ++status.playerCount;
        if (status.players.size() < MaxListedPlayers)
            status.players.append(*player);
    }
    return status;
}

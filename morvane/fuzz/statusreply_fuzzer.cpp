// Feeds arbitrary bytes to the reader of Quake 2 status replies as if a server had sent them:
// it must never crash, hang or keep more than its bounds, never look past StatusReplyBound,
// give only texts that are safe to show, and its tool tip must escape all of them. The same
// bytes go to the address reader as if typed.
#include "content/serveraddress.h"
#include "content/serverstatus.h"
#include "content/serverstatustext.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool Shown(const QString& text) {
    if (text.size() > MaxStatusText)
        return false;
    for (QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<ServerStatus> status = ReadStatusReply(bytes);
    Check(status == ReadStatusReply(bytes.first(std::min(bytes.size(), StatusReplyBound))));
    if (status) {
        Check(status->players.size() <= MaxListedPlayers);
        Check(status->players.size() <= status->playerCount);
        // A player line takes at least five bytes: `0 0 "`.
        Check(status->playerCount <= qsizetype(size) / 5 + 1);
        Check(Shown(status->hostname) && Shown(status->mapname));
        for (const ServerPlayer& player : status->players)
            Check(Shown(player.name));
        QString tip = StatusToolTip({ServerStatusAnswer::State::Answered, *status, 1});
        for (const char* own : {"<p style=\"white-space:pre\">", "<br>", "</p>"})
            tip.remove(QLatin1String(own));
        Check(!tip.contains(QLatin1Char('<')));
    }

    const std::optional<ServerAddress> address =
        ParseServerAddress(QString::fromUtf8(bytes.data(), bytes.size()));
    if (address) {
        Check(!address->host.isEmpty() && address->port != 0);
        for (QChar c : address->host)
            Check(!c.isSpace() && c.category() != QChar::Other_Control);
    }
    return 0;
}

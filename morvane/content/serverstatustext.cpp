/*
 * Turns a ServerStatusAnswer into display text. StatusLine gives one plain line. StatusToolTip
 * HTML-escapes that line inside a paragraph that keeps white space, and for an answered server it
 * adds the player names below.
 */
#include "content/serverstatustext.h"

#include <QStringList>

#include <algorithm>

QString StatusLine(const ServerStatusAnswer& answer) {
    switch (answer.state) {
    case ServerStatusAnswer::State::Asking:
        return QStringLiteral("asking...");
    case ServerStatusAnswer::State::NoAnswer:
        return QStringLiteral("no answer");
    case ServerStatusAnswer::State::UnknownHost:
        return QStringLiteral("unknown host");
    case ServerStatusAnswer::State::Answered:
        // Only Answered falls out of the switch to build the detailed line.
        break;
    }
    const ServerStatus& status = answer.status;
    QStringList parts;
    if (!status.hostname.isEmpty())
        parts << status.hostname;
    if (!status.mapname.isEmpty())
        parts << status.mapname;
    // With maxclients 16 and 2 players this gives "2/16"; with maxclients 0 it gives just "2".
    parts << (status.maxclients > 0
                  ? QStringLiteral("%1/%2").arg(status.playerCount).arg(status.maxclients)
                  : QString::number(status.playerCount));
    if (status.needpass)
        parts << QStringLiteral("password");
    parts << QStringLiteral("%1 ms").arg(answer.roundTripMs);
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString StatusToolTip(const ServerStatusAnswer& answer) {
    QString tip =
        QStringLiteral("<p style=\"white-space:pre\">") + StatusLine(answer).toHtmlEscaped();
    if (answer.state == ServerStatusAnswer::State::Answered) {
        const QList<ServerPlayer>& players = answer.status.players;
        // Remaining players are counted from playerCount, which can exceed the listed players. For
        // example, 300 players with 256 listed show 32 names and "and 268 more".
        const qsizetype shown = std::min(players.size(), MaxToolTipPlayers);
        for (qsizetype i = 0; i < shown; ++i)
            tip += QStringLiteral("<br>") + players[i].name.toHtmlEscaped();
        if (answer.status.playerCount > shown)
            tip += QStringLiteral("<br>and %1 more").arg(answer.status.playerCount - shown);
    }
    return tip + QStringLiteral("</p>");
}

#pragma once

#include "content/serverstatus.h"

#include <QString>

// One line for a server: "asking...", "no answer", "unknown host", or what it answered:
// host name, map, players/maximum, "password" where one is needed, and the round trip
// ("Friday Frags · q2dm1 · 2/16 · 23 ms"). Plain text.
QString StatusLine(const ServerStatusAnswer& answer);

// The status line and, under it, the players by name (at most MaxToolTipPlayers, then how
// many more), as rich text in which everything the server sent is escaped, so a tool tip
// shows it as it stands and never as markup.
inline constexpr qsizetype MaxToolTipPlayers = 32;
QString StatusToolTip(const ServerStatusAnswer& answer);

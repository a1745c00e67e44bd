#pragma once

#include <QString>

#include <optional>

// The port of a Quake 2 server when its address names none.
inline constexpr quint16 DefaultServerPort = 27910;

// Where a status query goes: a host name or an IP address, and a port.
struct ServerAddress {
    QString host;
    quint16 port = DefaultServerPort;

    bool operator==(const ServerAddress&) const = default;
};

// Reads an address as a player types it: "host", "host:port", an IPv6 address alone or in
// brackets ("[::1]:27911"); blanks at both ends are ignored. None when there is no host, the
// port is no number from 1 to 65535, or the text holds a blank or control character inside.
std::optional<ServerAddress> ParseServerAddress(const QString& text);

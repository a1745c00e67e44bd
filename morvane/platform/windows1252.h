#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Windows-1252, the code page in which the launcher's Windows users wrote their files. Bytes
// 0x80 to 0x9F hold typographic characters (the euro sign, quotes, dashes); the five that
// name none map to the control characters of the same number, as Windows maps them, so
// every byte reads and writes back unchanged.
namespace platform {

QString FromWindows1252(QByteArrayView bytes);

// Nothing when the text holds a character that has no place in the code page.
std::optional<QByteArray> ToWindows1252(const QString& text);

} // namespace platform

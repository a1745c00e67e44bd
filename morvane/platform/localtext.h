#pragma once

#include <QByteArrayView>
#include <QString>

// Names read as bytes (directory entries on POSIX, pack entries) turned into text.
namespace platform {

// Whether the bytes are valid text in the local 8-bit encoding (UTF-8 on POSIX). Bytes that
// are not decode to replacement characters, a name that exists nowhere on disk.
bool IsLocalText(QByteArrayView bytes);

// The bytes for a log line: printable ASCII as it stands, every other byte as \xNN.
QString EscapedBytes(QByteArrayView bytes);

} // namespace platform

#pragma once

#include <QByteArray>
#include <QString>

// Reading a small file of the user's (the settings store, a profile) without trusting what
// stands at its path: a FIFO would block the program in open() or read(), a link to a device
// such as /dev/zero would never end, a huge file would be read whole into memory. Only a
// regular file (a link is followed) up to a bound is read.
namespace platform {

// What stands at a path, a link followed.
enum class EntryKind {
    Missing, // nothing, or a link to nothing
    Regular,
    Special, // a FIFO, a device, a socket or a directory
    Unknown, // the path cannot be looked at (no permission, a loop of links)
};
EntryKind KindOfEntry(const QString& hostPath);

struct RegularFileRead {
    enum class Outcome {
        Read,
        Missing,
        Special,  // not a regular file: not opened at all
        TooLarge, // larger than the bound: not read
        Failed,   // could not be opened or read
    };
    Outcome outcome = Outcome::Failed;
    QByteArray bytes; // the whole file when Read, else empty
};

// Reads the file at `hostPath` when it is a regular file of at most `maxBytes`. The file is
// opened without blocking and checked again once open, so a FIFO put in its place meanwhile
// is not waited on either.
RegularFileRead ReadRegularFile(const QString& hostPath, qint64 maxBytes);

} // namespace platform

// Feeds arbitrary bytes to the profile-file reader as a Pelm.ini and writes the section it read
// back: reading must never crash, the written section must read back to what was written
// (after the reader's own trimming and unquoting), and the other sections must stay as they
// read before.
#include "inputfile.h"
#include "platform/profilefile.h"

#include <cstdint>
#include <cstdlib>

namespace {

// What the reader makes of a value written as it stands.
QString ReadBack(const QString& value) {
    const QString trimmed = value.trimmed();
    if (trimmed.size() >= 2 && (trimmed.front() == u'\'' || trimmed.front() == u'"') &&
        trimmed.back() == trimmed.front())
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

} // namespace

// Input: the bytes of the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = WriteInputFile(data, size, QStringLiteral("Pelm.ini"));
    const QList<platform::ProfilePair> settings =
        platform::ReadProfileSection(path, QStringLiteral("settings"));
    const QList<platform::ProfilePair> other =
        platform::ReadProfileSection(path, QStringLiteral("other"));
    if (!platform::ReplaceProfileSection(path, QStringLiteral("settings"), settings))
        std::abort();

    QList<platform::ProfilePair> expected;
    for (const platform::ProfilePair& pair : settings)
        expected.append({pair.first, ReadBack(pair.second)});
    if (platform::ReadProfileSection(path, QStringLiteral("settings")) != expected ||
        platform::ReadProfileSection(path, QStringLiteral("other")) != other)
        std::abort();
    return 0;
}

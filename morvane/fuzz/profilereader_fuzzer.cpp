// Feeds arbitrary bytes to the profile reader as if they were a profile file: it must never
// crash, hang or leak, whatever the fields, quotes and line ends, and a profile it writes
// from what it read must read back to the same settings.
#include "persist/profilefile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ProfileData profile;
    if (!ReadProfile(bytes, profile))
        return 0;
    const std::optional<QByteArray> written = WriteProfile(profile);
    // Windows-1252 bytes that happen to form valid UTF-8 (once what made the input invalid
    // UTF-8 is left behind, such as fields past the last record) read back as UTF-8: the
    // file cannot say which it is, so only a file read the same way must give the same.
    if (!written || ProfileEncodingOf(*written) != profile.encoding)
        return 0;
    ProfileData again;
    if (!ReadProfile(*written, again) || !(again.settings == profile.settings) ||
        !(again.options == profile.options))
        std::abort();
    return 0;
}

// Writes a small seed corpus for pakreader_fuzzer: well-formed packs and the broken headers
// the reader has to survive.
#include "support/pakfixture.h"

#include <QDir>

#include <cstdio>

// Writes each seed as a file named after its key into the directory given as the only argument. It
// returns 2 on wrong usage, 1 when a file cannot be written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pakreader_seeds <corpus directory>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // These two entries are reused after several headers, so the same entries are read under
    // differing header values.
    const QByteArray twoMaps = PakEntry("maps/base1.bsp") + PakEntry("maps/q2dm1.bsp");
    // Besides well-formed packs from PakFile, the seeds pair raw headers from PakHeader with
    // entries, and include one text file that is no pack at all.
    const QList<QPair<QString, QByteArray>> seeds = {
        {"maps", PakFile({"maps/base1.bsp", "sound/x.wav", "MAPS/Q2DM1.BSP", "maps/sub/t.bsp",
                          "pics/maps.pcx", "maps.bsp"})},
        {"nul_padding",
         PakFile({QByteArray("maps/base1.bsp\0junk.bsp", 23), QByteArray("maps\0/x.bsp", 11)})},
        {"blanks", PakFile({QByteArray(56, ' ').replace(0, 14, "maps/ b1.bsp  ")})},
        {"length_100", PakHeader(12, 100) + twoMaps},
        {"length_0", PakHeader(12, 0) + twoMaps},
        {"directory_at_end", PakHeader(76, 64) + PakEntry("pics/x.pcx") + PakEntry("maps/e.bsp")},
        {"directory_outside", PakHeader(4096, 128) + twoMaps},
        {"length_absurd", PakHeader(12, 0x7fffffff) + twoMaps},
        {"not_a_pack", QByteArray("This is not a pack file at all.\r\n")},
    };
    // Writing stops at the first failure; files written before it remain.
    for (const auto& [name, bytes] : seeds) {
        if (!WriteBytes(QDir(dir).filePath(name), bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}

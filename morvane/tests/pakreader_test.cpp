/*
 * Feeds hand-built pack files through ReadPakMaps by way of a read-only QBuffer, and checks both
 * the map texts it appends and the success flag it returns. PakCases pairs each input with its
 * expected texts. The bytes come from PakFile, PakHeader and PakEntry, and PakHeader takes a
 * directory offset and a directory length. The list handed to ReadPakMaps already holds "kept", so
 * every case also shows that entries are appended. AppendPakMapNames is then checked on its own,
 * as the step that turns those texts into map names.
 */
#include "content/pakreader.h"
#include "support/pakfixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

struct PakCase {
    const char* what;
    QByteArray bytes;
    bool result;
    QStringList texts;
};

// Pads a name to the 56-byte name field of a pack entry with fill and no NUL, so the reader has to
// find the end of the name without a terminator.
QByteArray Padded(QByteArray name, char fill) {
    name.append(56 - name.size(), fill);
    return name;
}

std::vector<PakCase> PakCases() {
    const QByteArray twoMaps = PakEntry("maps/base1.bsp") + PakEntry("maps/base2.bsp");
    // The expectations set the rules. Any entry beginning with "maps" loses its first five
    // characters, so "mapsfoo.bsp" gives "oo.bsp", while "pics/maps.pcx" is skipped. Only whole
    // 64-byte entries are read, so a length of 100 reads one. Offset 12 is right after the header,
    // and 76 = 12 + 64 skips the first entry. An offset outside the file fails with nothing read.
    // A length running past the end fails, yet keeps the whole entries inside.
    return {
        {"map entries among other files",
         PakFile({"maps/base1.bsp", "sound/x.wav", "pics/maps.pcx", "maps/Q2DM1.bsp",
                  "maps/sub/test.bsp", "mapsfoo.bsp"}),
         true,
         {"base1.bsp", "Q2DM1.bsp", "sub/test.bsp", "oo.bsp"}},
        {"upper-case entry keeps its case", PakFile({"MAPS/BASE1.BSP"}), true, {"BASE1.BSP"}},
        {"bytes after the terminating NUL are ignored",
         PakFile({QByteArray("maps/base1.bsp\0garbage.bsp", 26)}),
         true,
         {"base1.bsp"}},
        {"NUL-free name loses blanks at both ends",
         PakFile({Padded("maps/  base2.bsp", ' ')}),
         true,
         {"base2.bsp"}},
        {"NUL-ended name keeps its trailing blanks",
         PakFile({QByteArray("maps/ x.bsp  \0", 14)}),
         true,
         {"x.bsp  "}},
        {"NUL right after maps gives an empty text",
         PakFile({QByteArray("maps\0/x.bsp", 11)}),
         true,
         {""}},
        {"directory length 100 reads one entry", PakHeader(12, 100) + twoMaps, true, {"base1.bsp"}},
        {"directory length 0 reads none", PakHeader(12, 0) + twoMaps, true, {}},
        {"negative directory length reads none", PakHeader(12, -64) + twoMaps, true, {}},
        {"directory elsewhere in the file",
         PakHeader(76, 64) + PakEntry("maps/skipped.bsp") + PakEntry("maps/there.bsp"),
         true,
         {"there.bsp"}},
        {"directory past the end is skipped", PakHeader(1000, 64) + twoMaps, false, {}},
        {"negative directory offset is skipped", PakHeader(-64, 64) + twoMaps, false, {}},
        {"absurd directory length lists the entries inside the file",
         PakHeader(12, 0x7fffffff) + twoMaps,
         false,
         {"base1.bsp", "base2.bsp"}},
        {"directory running past the end lists the whole entries inside",
         PakHeader(12, 192) + twoMaps + PakEntry("maps/cut.bsp").left(40),
         false,
         {"base1.bsp", "base2.bsp"}},
        {"truncated header", QByteArray("PACK\x0c\0", 6), false, {}},
        {"empty file", QByteArray(), false, {}},
        {"text file read as a pack",
         QByteArray("This is not a pack file at all, really.\r\n"),
         false,
         {}},
    };
}

TEST(PakReader, ReadsMapEntriesOfTheDirectory) {
    for (const PakCase& c : PakCases()) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        // The list starts non-empty, so a case that fails must still keep "kept" and the entries
        // read before the failure.
        QStringList texts{"kept"};
        EXPECT_EQ(ReadPakMaps(buffer, texts), c.result);
        EXPECT_EQ(texts, QStringList{"kept"} + c.texts);
    }
}

TEST(PakReader, NamesNotValidInTheLocalEncodingAreLeftOutAndReported) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the local encoding is UTF-8 here; Windows' ANSI code page takes every byte";
#else
    // The second name is not valid in the local encoding. It is left out of texts, the read still
    // succeeds, and it is reported in undecodable as its full entry name with the bad byte
    // escaped. A control character decodes and is kept.
    QByteArray bytes = PakFile({"maps/caf\xc3\xa9.bsp", "maps/caf\xe9.bsp", "maps/\x01x.bsp"});
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QStringList texts;
    QStringList undecodable;
    EXPECT_TRUE(ReadPakMaps(buffer, texts, &undecodable));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("café.bsp"), "\x01x.bsp"}));
    EXPECT_EQ(undecodable, QStringList{"maps/caf\\xE9.bsp"});
#endif
}

TEST(PakReader, MapNamesDropTheExtensionAndSkipTooShortTexts) {
    QStringList maps{"kept"};
    // Texts too short to hold a name, here "bsp" and "", are skipped. The extension is removed
    // whatever its case, and a subfolder stays in the name.
    AppendPakMapNames({"base1.bsp", "bsp", "", "Q2DM1.BSP", "sub/test.bsp"}, maps);
    EXPECT_EQ(maps, (QStringList{"kept", "base1", "Q2DM1", "sub/test"}));
}

} // namespace

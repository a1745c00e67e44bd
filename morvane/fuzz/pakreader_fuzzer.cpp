// Feeds arbitrary bytes to the pack-file reader as if they were a pak file: it must never
// crash, hang, leak, read outside the input or list more entries than the input can hold.
#include "content/pakreader.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QStringList texts;
    ReadPakMaps(file, texts);
    if (texts.size() > qsizetype(size / 64))
        std::abort();
    QStringList maps;
    AppendPakMapNames(texts, maps);
    return 0;
}

// Feeds arbitrary bytes to the address-book reader as if they were Q2LAddress.q2l: it must
// never crash, hang or allocate what the count line claims, never invent more entries than the
// input has lines for, and read back exactly what it writes, whole (a file the launcher wrote
// itself is never one it refuses to rewrite).
#include "content/addressbook.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const AddressBook book = ParseAddressBook(bytes);
    if (book.size() > qsizetype(size / 2))
        std::abort();
    // Lines never hold a line end, so whatever was read is written and read back unchanged.
    QString leftOut;
    if (ParseAddressBook(FormatAddressBook(book), &leftOut) != book || !leftOut.isEmpty())
        std::abort();
    return 0;
}

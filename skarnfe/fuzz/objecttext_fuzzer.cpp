// Feeds arbitrary texts to the object-text value parser and string writer: parsing gives a
// value or FrontEndError and nothing else, a parsed value written again parses to the same
// value, and a string written within a length fits it and reads back as a prefix.
#include "persist/objecttext.h"
#include "platform/frontenderror.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

// Input: one byte of the maximum length, then the text (UTF-8).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const qsizetype maxLength = data[0];
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    using Kind = objecttext::Value::Kind;
    try {
        const objecttext::Value value = objecttext::ParseValue(text);
        QString written;
        switch (value.kind) {
        case Kind::String:
            written = objecttext::StringText(value.text);
            break;
        case Kind::Integer:
            written = QString::number(value.integer);
            break;
        case Kind::Identifier:
            written = value.text;
            break;
        }
        const objecttext::Value again = objecttext::ParseValue(written);
        Check(again.kind == value.kind && again.integer == value.integer &&
              (value.kind == Kind::Integer || again.text == value.text));
    } catch (const FrontEndError&) {
    }

    const QString form = objecttext::StringText(text, maxLength);
    if (maxLength >= 2)
        Check(form.size() <= maxLength);
    try {
        const objecttext::Value back = objecttext::ParseValue(form);
        Check(back.kind == Kind::String && text.startsWith(back.text));
    } catch (const FrontEndError&) {
        Check(false);
    }
    return 0;
}

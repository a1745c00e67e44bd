/*
 * Tests the reader and writer of object-text values. StringText turns a QString into quoted runs
 * joined with #code characters, and can cut the result to a length. ParseValue reads such a text
 * back into a Value that holds a kind, a text and an integer. Each round-trip case checks both
 * directions at once. A failed read is expected as a FrontEndError carrying an exact message.
 */
#include "persist/objecttext.h"
#include "platform/frontenderror.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using objecttext::ParseValue;
using objecttext::StringText;
using Kind = objecttext::Value::Kind;

TEST(ObjectText, StringsBothWays) {
    // An apostrophe, tab, CR or LF leaves the quoted run as a #code, so "it's" becomes 'it' #39
    // 's'; the empty string is a bare pair of quotes.
    const std::pair<QString, QString> cases[] = {
        {"", "''"},
        {"Ranger", "'Ranger'"},
        {"it's", "'it'#39's'"},
        {"'quoted'", "#39'quoted'#39"},
        {"''", "#39#39"},
        {"a\tb\r\n", "'a'#9'b'#13#10"},
        {"objector", "'objector'"},
        {" -zone 512 ", "' -zone 512 '"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(StringText(value), text) << value.toStdString();
        const objecttext::Value parsed = ParseValue(text);
        EXPECT_EQ(parsed.kind, Kind::String);
        EXPECT_EQ(parsed.text, value) << text.toStdString();
    }
}

TEST(ObjectText, ReadsDoubledApostrophesAndBlanksAround) {
    EXPECT_EQ(ParseValue(" 'it''s' ").text, "it's");
    EXPECT_EQ(ParseValue("#65'b'#67").text, "AbC");
}

TEST(ObjectText, CutStringStaysWhole) {
    // A cut drops whole pieces only: 'it'#39 is 7 characters, and adding s with its quotes would
    // pass 8. At 6 even #39 goes, so the text never ends inside a code or an open quote.
    EXPECT_EQ(StringText("it's a name", 8), "'it'#39");
    EXPECT_EQ(ParseValue(StringText("it's a name", 8)).text, "it'");
    EXPECT_EQ(StringText("it's a name", 6), "'it'");
    EXPECT_EQ(StringText(QString(300, 'x'), 255).size(), 255);
}

// A cut near the limit takes a character of two UTF-16 units whole or not at all.
TEST(ObjectText, CutNeverSplitsASurrogatePair) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The expected bound counts two quotes and the pair's two units. With before 251, the quote,
    // 251 x, 2 units and the quote come to exactly 255, so the emoji stays. From 252 up it is
    // dropped whole.
    for (qsizetype before = 248; before <= 253; ++before) {
        const QString value = QString(before, 'x') + emoji + "y";
        const QString parsed = ParseValue(StringText(value, 255)).text;
        const QString expected =
            before + 2 + 2 <= 255 ? value.left(before + 2) : value.left(before);
        EXPECT_EQ(parsed.left(before + 2), expected) << before;
        // A kept high surrogate without its low one would end the read text.
        EXPECT_FALSE(parsed.back().isHighSurrogate()) << before;
    }
}

TEST(ObjectText, IdentifiersAndIntegers) {
    EXPECT_EQ(ParseValue("True").kind, Kind::Identifier);
    EXPECT_EQ(ParseValue("Maybe").text, "Maybe");
    const objecttext::Value number = ParseValue("-218");
    EXPECT_EQ(number.kind, Kind::Integer);
    EXPECT_EQ(number.integer, -218);
}

TEST(ObjectText, UnreadableValues) {
    const std::pair<QString, QString> cases[] = {
        {"'open", "Invalid string constant"},     {"'a'b", "Invalid property value"},
        {"True False", "Invalid property value"}, {"12ab", "Invalid property value"},
        {"#", "Invalid property value"},          {"[x]", "Invalid property value"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseValue(text);
            ADD_FAILURE() << "read " << text.toStdString();
        } catch (const FrontEndError& error) {
            // Messages are compared word for word, so the unclosed quote is told apart from the
            // other bad values.
            EXPECT_EQ(error.message(), message) << text.toStdString();
        }
    }
}

} // namespace

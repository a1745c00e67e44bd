/*
 * Checks the guard that keeps values passed to Quake2 from holding a character the engine would
 * treat as the end of a value or a command. EngineSeparator finds the first such character,
 * EngineSeparatorName words it, and CheckEngineValues applies both to labelled values, reporting
 * through the prompter and the debug log.
 */
#include "launch/enginetext.h"

#include "support/scriptedprompter.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Semicolons, double quotes, line breaks, tabs and other control codes, including 0x7f and 0x85,
// are refused. Other punctuation and non-ASCII letters pass, and for CR LF the first character,
// CR, is returned.
TEST(EngineSeparatorTest, FindsWhatEndsAValueOrACommand) {
    const struct {
        QString value;
        std::optional<QChar> separator;
    } cases[] = {
        {"x;exec evil", QChar(';')},
        {"Bob's \"Best\"", QChar('"')},
        {"two\r\nlines", QChar('\r')},
        {"line\nbreak", QChar('\n')},
        {"tab\there", QChar('\t')},
        {QStringLiteral("bell\x07"), QChar(7)},
        {QStringLiteral("del\x7f"), QChar(0x7f)},
        {QString(QChar(0x85)), QChar(0x85)},
        {"", std::nullopt},
        {R"(Friday Frags +set \maps/x-1.bsp 'quoted' {}[]$%&)", std::nullopt},
        {QStringLiteral("Ünïcødé ✓"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EngineSeparator(c.value), c.separator) << c.value.toStdString();
}

TEST(EngineSeparatorTest, NamesTheCharacter) {
    EXPECT_EQ(EngineSeparatorName(';'), "a semicolon (;)");
    EXPECT_EQ(EngineSeparatorName('"'), "a double quote (\")");
    EXPECT_EQ(EngineSeparatorName('\r'), "a line break");
    EXPECT_EQ(EngineSeparatorName('\n'), "a line break");
    EXPECT_EQ(EngineSeparatorName('\t'), "a control character (code 9)");
    EXPECT_EQ(EngineSeparatorName(' '), "a blank");
}

TEST(CheckEngineValuesTest, StopsAtTheFirstRefusedValueWithOneBoxAndALogLine) {
    ProgramState state("/debug");
    state.DebugMode = true;
    ScriptedPrompter prompter;
    prompter.answer(Prompter::Answer::Ok);
    // Checking stops at Map, so the newline in Hostname is never reported. Only one box is shown,
    // and with DebugMode on, one line is logged.
    EXPECT_FALSE(CheckEngineValues(
        {{"Game dir", "ctf"}, {"Map", "x;exec evil"}, {"Hostname", "a\nb"}}, state, prompter));
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Critical);
    EXPECT_EQ(prompter.calls()[0].title, "Invalid Character");
    EXPECT_EQ(prompter.calls()[0].text, "'Map' holds a semicolon (;).\r\n"
                                        "Quake2 would read it as the end of a value or of a "
                                        "command.\r\nPlease remove it and try again.");
    QFile log(ProgramState::DebugLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().endsWith("\t# Map holds a semicolon (;), not passed to Quake2\r\n"));

    // A blank is refused only in a value that must stay one word.
    EXPECT_TRUE(CheckEngineValues({{"Game dir", "ctf", true}, {"Map", "my map"}}, state, prompter));
    EXPECT_EQ(prompter.calls().size(), 1);
    prompter.answer(Prompter::Answer::Ok);
    EXPECT_FALSE(CheckEngineValues({{"Game dir", "my mod", true}}, state, prompter));
    EXPECT_EQ(prompter.calls().last().text, "'Game dir' holds a blank.\r\n"
                                            "Quake2 would read it as the end of a value or of a "
                                            "command.\r\nPlease remove it and try again.");
}

} // namespace

/*
 * Checks the number parsing, rounding and range rules behind the launch window's numeric fields,
 * plus the password check and the host and command histories. Each field check returns the text to
 * put back and an optional scroll value. A message box appears only when a value is out of range,
 * and plain garbage is silently replaced by a default.
 */
#include "launch/fieldchecks.h"

#include "support/scriptedprompter.h"

#include <gtest/gtest.h>

namespace {

struct LimitCase {
    const char* text;
    const char* expectedText;
    std::optional<int> expectedScroll;
    const char* expectedTitle; // nullptr: no message
};

// An answer is queued only when a box is expected, so the prompter must show exactly one call or
// none.
void CheckCase(FieldCheck (*check)(const QString&, Prompter&), const LimitCase& c) {
    SCOPED_TRACE(c.text);
    ScriptedPrompter prompter;
    if (c.expectedTitle)
        prompter.answer(Prompter::Answer::Ok);
    FieldCheck result = check(QString::fromUtf8(c.text), prompter);
    EXPECT_EQ(result.text, QString::fromUtf8(c.expectedText));
    EXPECT_EQ(result.scrollValue, c.expectedScroll);
    if (c.expectedTitle) {
        ASSERT_EQ(prompter.calls().size(), 1);
        EXPECT_EQ(prompter.calls()[0].title, QString::fromUtf8(c.expectedTitle));
        EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Information);
    } else {
        EXPECT_TRUE(prompter.calls().isEmpty());
    }
}

} // namespace

// Unlike the extra dmflags field, the whole text must be a number: trailing letters or a second
// number make it fail, while surrounding blanks are allowed.
TEST(ReadNumberTest, AcceptsDecimalFormsOnly) {
    const std::pair<const char*, std::optional<double>> cases[] = {{"12", 12},
                                                                   {" 7.6 ", 7.6},
                                                                   {"-3", -3},
                                                                   {"+4.", 4},
                                                                   {".5", 0.5},
                                                                   {"1e3", 1000},
                                                                   {"2E-1", 0.2},
                                                                   {"", std::nullopt},
                                                                   {"abc", std::nullopt},
                                                                   {"12abc", std::nullopt},
                                                                   {"1e", std::nullopt},
                                                                   {"1 2", std::nullopt},
                                                                   {"-", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReadNumber(QString::fromLatin1(text)), expected) << text;
}

TEST(RoundToEvenTest, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundToEven(0.5), 0);
    EXPECT_EQ(RoundToEven(1.5), 2);
    EXPECT_EQ(RoundToEven(2.5), 2);
    EXPECT_EQ(RoundToEven(7.6), 8);
    EXPECT_EQ(RoundToEven(-2.5), -2);
    // Results beyond the int32 range are clamped: 1e12 gives 2147483647.
    EXPECT_EQ(RoundToEven(1e12), 2147483647);
}

// 1.5 is neither 1 nor at least 2, so it takes the no-players message. 7.6 keeps its text while
// the scroll bar gets the rounded 8.
TEST(FieldChecksTest, MaxPlayers) {
    const LimitCase cases[] = {
        {"abc", "8", 8, nullptr},
        {"1", "2", 2, "Multiplayer With One Person?"},
        {"0", "2", 2, "Multiplayer With No Players?"},
        {"1.5", "2", 2, "Multiplayer With No Players?"},
        {"-4", "2", 2, "Multiplayer With No Players?"},
        {"300", "256", 256, "Max Players is 256"},
        {"7.6", "7.6", 8, nullptr},
        {"256", "256", 256, nullptr},
    };
    for (const LimitCase& c : cases)
        CheckCase(&CheckMaxPlayers, c);
}

TEST(FieldChecksTest, MaxPlayersMessagesAreExact) {
    ScriptedPrompter prompter;
    prompter.answer(Prompter::Answer::Ok).answer(Prompter::Answer::Ok).answer(Prompter::Answer::Ok);
    CheckMaxPlayers("1", prompter);
    CheckMaxPlayers("0", prompter);
    CheckMaxPlayers("999", prompter);
    EXPECT_EQ(prompter.calls()[0].text,
              "Don't be a fool, you can't have a multiplayer game of \r\nQuake2 by yourself");
    EXPECT_EQ(prompter.calls()[1].text, "Don't be a fool, you can't have a multiplayer game of "
                                        "\r\nQuake2 without any players");
    EXPECT_EQ(prompter.calls()[2].text, "Sorry, you can't have more that 256 players on Quake2");
}

TEST(FieldChecksTest, FragAndTimeLimits) {
    // Values above 32767 are cut to 32767 with no scroll value. "00" keeps its text and scrolls to
    // 0.
    const LimitCase frag[] = {
        {"x", "0", 0, nullptr},
        {"-1", "0", 0, "Fraglimint must be positive"},
        {"40000", "32767", std::nullopt, nullptr},
        {"20", "20", 20, nullptr},
        {"00", "00", 0, nullptr},
    };
    for (const LimitCase& c : frag)
        CheckCase(&CheckFragLimit, c);
    CheckCase(&CheckTimeLimit, {"-5", "0", 0, "Only use positive time limits"});
    CheckCase(&CheckTimeLimit, {"32768", "32767", std::nullopt, nullptr});

    ScriptedPrompter prompter;
    prompter.answer(Prompter::Answer::Ok).answer(Prompter::Answer::Ok);
    CheckFragLimit("-1", prompter);
    CheckTimeLimit("-1", prompter);
    EXPECT_EQ(prompter.calls()[0].text, "With a negative fraglimit, the first player\r\n on a "
                                        "level will atomaticly win \r\nand you don't want that");
    EXPECT_EQ(prompter.calls()[1].text, "If the time limit is negative then \r\nthe levels will "
                                        "just cycle with no time for a\r\ngame in between");
}

TEST(FieldChecksTest, ArmourFields) {
    // The team size check yields text only, while the number of teams sets only the scroll value,
    // defaulting to 20.
    EXPECT_EQ(CheckArmourMaxTeamSize("x").text, "20");
    EXPECT_EQ(CheckArmourMaxTeamSize("7").text, "7");
    EXPECT_FALSE(CheckArmourMaxTeamSize("7").scrollValue);
    EXPECT_EQ(CheckArmourMaxNumTeams("x").scrollValue, 20);
    EXPECT_EQ(CheckArmourMaxNumTeams("9").scrollValue, 9);
    const LimitCase runes[] = {
        {"x", "20", 20, nullptr},
        {"101", "100", 100, "Limit is 100"},
        {"-1", "0", 0, "Must Be A Positive Value"},
        {"50", "50", 50, nullptr},
    };
    for (const LimitCase& c : runes)
        CheckCase(&CheckMaxRunes, c);
}

TEST(FieldChecksTest, PasswordRefusesBlanksAndFileNameCharacters) {
    // Blanks, ';' and '*' are refused, and so is a value made only of blanks. The box repeats the
    // value, while an empty password passes.
    for (const char* bad : {"a b", "a;b", "pass*", "  "}) {
        ScriptedPrompter prompter;
        prompter.answer(Prompter::Answer::Ok);
        EXPECT_FALSE(CheckPassword(QString::fromLatin1(bad), prompter)) << bad;
        ASSERT_EQ(prompter.calls().size(), 1);
        EXPECT_EQ(prompter.calls()[0].title, "Not A Valid Password!");
        EXPECT_EQ(prompter.calls()[0].text, QString::fromLatin1(bad) + " is not a valid password!");
    }
    ScriptedPrompter prompter;
    EXPECT_TRUE(CheckPassword("secret", prompter));
    EXPECT_TRUE(CheckPassword("", prompter));
}

TEST(HistoryTest, HostHistoryKeepsFiveNewestFirstWithoutDuplicates) {
    const QStringList five{"a", "b", "c", "d", "e"};
    // A new host goes first and the list keeps five. A case-insensitive repeat moves to the front,
    // empty text leaves the list as it is, and empty entries are dropped.
    EXPECT_EQ(CheckHost("f", five), (QStringList{"f", "a", "b", "c", "d"}));
    EXPECT_EQ(CheckHost("C", five), (QStringList{"C", "a", "b", "d", "e"}));
    EXPECT_EQ(CheckHost("", five), five);
    EXPECT_EQ(CheckHost("x", QStringList{"", "y"}), (QStringList{"x", "y"}));
}

TEST(HistoryTest, CommandHistoryIgnoresKnownCommands) {
    const QStringList five{"+a", "+b", "+c", "+d", "+e"};
    // A command already known in any case leaves the list unchanged rather than moving to the
    // front.
    EXPECT_EQ(CheckPatchName("+B", five), five);
    EXPECT_EQ(CheckPatchName("+f", five), (QStringList{"+f", "+a", "+b", "+c", "+d"}));
    EXPECT_EQ(CheckPatchName("", five), five);
}

TEST(HistoryTest, ClearHostToolTip) {
    // With text present the tip offers to clear it. When the field is empty it offers the previous
    // name, and with no previous name the tip is empty.
    EXPECT_EQ(ClearHostToolTip("srv", "old"), "Clear the host name");
    EXPECT_EQ(ClearHostToolTip("", "old"), "Restore the host name to 'old'");
    EXPECT_EQ(ClearHostToolTip("", ""), "");
}

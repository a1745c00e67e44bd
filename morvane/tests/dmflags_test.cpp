/*
 * Checks how the launch settings' tick boxes and the extra field add up to the standard and
 * mod-specific dmflags values, and how a number is turned back into the standard boxes. DMFlags
 * gives only the standard sum; PatchDMFlags adds the values of whichever mod page is active.
 * SetDMFlags writes only chkDMFlag. ApplyTeamBoxRule keeps the two team boxes apart, and the round
 * trip through the boxes relies on that. Any message box goes through the prompter, and most cases
 * expect no calls at all.
 */
#include "launch/dmflags.h"

#include "support/scriptedprompter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Setup = std::function<void(LaunchSettings&)>;

// One table row. setup changes default settings, and the two doubles are the expected DMFlags and
// PatchDMFlags results.
struct ValueCase {
    const char* name;
    Setup setup;
    double dmflags;
    double patchDMFlags;
};

class DMFlagsValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(DMFlagsValueTest, Sums) {
    LaunchSettings settings;
    GetParam().setup(settings);
    ScriptedPrompter prompter;
    EXPECT_EQ(DMFlags(settings, prompter), GetParam().dmflags);
    EXPECT_EQ(PatchDMFlags(settings, prompter), GetParam().patchDMFlags);
    EXPECT_TRUE(prompter.calls().isEmpty());
}

void AllMADBoxes(LaunchSettings& s) {
    s.chkMADDMFlags = {1, 1, 1, 1, 1};
    s.chkMADCTFDMFlags = {1, 1, 1, 1};
}

// Bits 1, 2, 8, 256 and 2048 (2315) are set when their box is unticked, and the others are set
// when it is ticked. So default settings sum to 16, and ticking every box gives 65535 minus 2315.
const ValueCase kValueCases[] = {
    {"FirstStart", [](LaunchSettings&) {}, 16, 16},
    {"AllUncheckedSetsTheInvertedBits", [](LaunchSettings& s) { s.chkDMFlag.fill(0); }, 2315, 2315},
    {"AllChecked", [](LaunchSettings& s) { s.chkDMFlag.fill(1); }, 65535 - 2315, 65535 - 2315},
    // Quake 2's bit 256 forbids friendly fire: unticking "Freindly Fire" sets it.
    {"NoFriendlyFireSetsItsBit", [](LaunchSettings& s) { s.chkDMFlag[8] = 0; }, 272, 272},
    {"ExtraLeadingNumber",
     [](LaunchSettings& s) {
         // Only the leading number of the field is read: 16 + 12 = 28.
         s.chkExtraDMFlag = 1;
         s.txtExtraDMFlag = "12abc";
     },
     28, 28},
    {"ExtraIgnoredWhileBoxUnchecked", [](LaunchSettings& s) { s.txtExtraDMFlag = "12"; }, 16, 16},
    {"ExtraNotANumberAddsNothing",
     [](LaunchSettings& s) {
         s.chkExtraDMFlag = 1;
         s.txtExtraDMFlag = "abc";
     },
     16, 16},
    {"ExtraFractionAndSignKept",
     [](LaunchSettings& s) {
         // Leading blanks are skipped, and sign, fraction and exponent are read up to the stray x,
         // giving -25; 16 - 25 = -9.
         s.chkExtraDMFlag = 1;
         s.txtExtraDMFlag = " -2.5e1x";
     },
     -9, -9},
    {"MADActiveCTFOffAddsNoCTFValues",
     [](LaunchSettings& s) {
         // With the MAD page active and CTF off, the five MAD boxes add bits 20 to 24, and the
         // ticked CTF boxes add nothing.
         s.cboPatchName = "mad";
         AllMADBoxes(s);
     },
     16, 16 + 1048576 + 2097152 + 4194304 + 8388608 + 16777216},
    {"MADActiveCTFOnWeaponsStayAddsNothing",
     [](LaunchSettings& s) {
         // With CTF on, three ticked CTF boxes yield only two values, 131072 and 524288.
         s.cboPatchName = "mad";
         s.chkMADCTF = 1;
         s.chkMADCTFDMFlags = {1, 0, 1, 1};
     },
     16, 16 + 131072 + 524288},
    {"MADInactiveAddsNothing",
     [](LaunchSettings& s) {
         s.cboPatchName = "mad";
         // Unticking chkMADGame turns the MAD page off even though its game dir is chosen and all
         // its boxes are ticked.
         s.chkMADGame = 0;
         AllMADBoxes(s);
     },
     16, 16},
    {"ArmourWinsOverMADOnOneGameDir",
     [](LaunchSettings& s) {
         // The patch name selects Armour, so only the ticked Armour boxes 0 and 2 count (65536 +
         // 262144), and the ticked MAD boxes are ignored.
         s.cboPatchName = "Armour";
         s.cboMADGame = "armour";
         AllMADBoxes(s);
         s.chkArmourBackDMFlags = {1, 0, 1};
     },
     16, 16 + 65536 + 262144},
    {"EntitiesRandomMaps",
     [](LaunchSettings& s) {
         s.cboPatchName = "Flame";
         s.chkEntRandomMaps = 1;
     },
     16, 16 + 65536},
};

INSTANTIATE_TEST_SUITE_P(Values, DMFlagsValueTest, testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 1e400 overflows a double, so the field is reset to "0" after one information box and adds
// nothing. The later DMFlags call then reads "0" without asking again.
TEST(DMFlagsTest, ExtraValueTooBigShowsBoxAndResetsField) {
    LaunchSettings settings;
    settings.chkExtraDMFlag = 1;
    settings.txtExtraDMFlag = "1e400";
    ScriptedPrompter prompter;
    prompter.answer(Prompter::Answer::Ok);
    EXPECT_EQ(PatchDMFlags(settings, prompter), 16);
    EXPECT_EQ(settings.txtExtraDMFlag, "0");
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Information);
    EXPECT_EQ(prompter.calls()[0].title, "Value To Big");
    EXPECT_EQ(prompter.calls()[0].text,
              "The value entered exeeds the maximum allowed by Morvane, but because this value"
              "\r\nis far larger than the maximum for Quake2 then there should you be no reason "
              "to do this");
    // The reset value no longer asks.
    EXPECT_EQ(DMFlags(settings, prompter), 16);
}

struct SetCase {
    const char* name;
    double value;
    std::array<int, 16> boxes;
};

class SetDMFlagsTest : public testing::TestWithParam<SetCase> {};

TEST_P(SetDMFlagsTest, SetsTheStandardBoxes) {
    LaunchSettings settings;
    settings.chkDMFlag.fill(0);
    settings.chkDMFlag[6] = 1;
    settings.chkExtraDMFlag = 1;
    settings.txtExtraDMFlag = "5";
    settings.chkMADDMFlags = {1, 0, 1, 0, 1};
    // Everything except chkDMFlag must come out unchanged, including the ticked extra field and
    // the MAD boxes.
    LaunchSettings expected = settings;
    expected.chkDMFlag = GetParam().boxes;

    ASSERT_TRUE(SetDMFlags(settings, GetParam().value));
    EXPECT_EQ(settings, expected);
}

// 17.5 rounds to 18, which sets the inverted bit 2, so box 1 is cleared. -1 sets all sixteen low
// bits, and because the team rule keeps bit 128, box 6 ends up clear.
const SetCase kSetCases[] = {
    {"FirstStartValue", 16, {1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
    {"NoFriendlyFire", 272, {1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"AllInvertedBits", 2315, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"BothTeamBitsLeaveModelTeams",
     16 + 64 + 128,
     {1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0}},
    {"BitsAbove32768Ignored",
     65536 + 131072 + 16,
     {1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
    {"HalfRoundsToEvenDown", 16.5, {1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
    {"HalfRoundsToEvenUp", 17.5, {1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
    {"NegativeIsTwosComplement", -1, {0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1}},
    {"LargestInt32", 2147483647.0, {0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1}},
};

INSTANTIATE_TEST_SUITE_P(Values, SetDMFlagsTest, testing::ValuesIn(kSetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetDMFlagsOutOfRange, LeavesBoxesAsTheyAre) {
    // 2147483647.5 + 1 is still above the int32 range after rounding. Every value here is refused
    // and leaves the settings as they were, while -2147483648 is still accepted.
    for (double value : {2147483647.5 + 1, -2147483648.0 - 1, 1e300, qInf(), qQNaN()}) {
        LaunchSettings settings;
        settings.chkDMFlag[8] = 0;
        const LaunchSettings before = settings;
        EXPECT_FALSE(SetDMFlags(settings, value)) << value;
        EXPECT_EQ(settings, before) << value;
    }
    LaunchSettings settings;
    EXPECT_TRUE(SetDMFlags(settings, -2147483648.0));
}

TEST(DMFlagsTest, RoundTripsThroughTheBoxes) {
    for (int value = 0; value < 65536; value += 37) {
        // SetDMFlags clears box 6 when bit 128 is also set, so such values could not come back
        // unchanged.
        if ((value & 64) && (value & 128)) {
            continue; // the team boxes exclude each other
        }
        LaunchSettings settings;
        ASSERT_TRUE(SetDMFlags(settings, value));
        ScriptedPrompter prompter;
        EXPECT_EQ(DMFlags(settings, prompter), value);
    }
}

TEST(DMFlagsTest, TeamBoxesExcludeEachOther) {
    LaunchSettings settings;
    settings.chkDMFlag[7] = 1;
    settings.chkDMFlag[6] = 1;
    // Applying the rule to a ticked box clears the other team box.
    ApplyTeamBoxRule(settings, 6);
    EXPECT_EQ(settings.chkDMFlag[6], 1);
    EXPECT_EQ(settings.chkDMFlag[7], 0);
    settings.chkDMFlag[7] = 1;
    ApplyTeamBoxRule(settings, 7);
    EXPECT_EQ(settings.chkDMFlag[6], 0);
    EXPECT_EQ(settings.chkDMFlag[7], 1);
    // Unchecking a team box leaves the other one alone.
    settings.chkDMFlag[6] = 1;
    settings.chkDMFlag[7] = 0;
    ApplyTeamBoxRule(settings, 7);
    EXPECT_EQ(settings.chkDMFlag[6], 1);
}

TEST(DMFlagsTest, Captions) {
    LaunchSettings settings;
    settings.cboPatchName = "ctf"; // no mod page active
    settings.chkMADDMFlags[0] = 1;
    settings.chkArmourBackDMFlags[2] = 1;
    settings.chkExtraDMFlag = 1;
    settings.txtExtraDMFlag = "0.5";
    ScriptedPrompter prompter;
    // Every caption is computed even though the "ctf" patch leaves no mod page active. The extra
    // 0.5 shows in each caption: 16.5, then 16.5 + 1048576 and 16.5 + 262144.
    const DMFlagCaptions captions = RefreshDMFlags(settings, prompter);
    EXPECT_EQ(captions.deathmatch, "Deathmatch Flags : 16.5");
    EXPECT_EQ(captions.mad, "MAD DMFlags : 1048592.5");
    EXPECT_EQ(captions.armour, "Armour Back DMFlags : 262160.5");
    EXPECT_EQ(ExtraDMFlagCaption(settings, prompter), "Deathmatch Flags :16.5");
    // Values above the int32 range are printed as whole digits, without an exponent.
    EXPECT_EQ(FormatFlagValue(4294967296.0 * 4), "17179869184");
}

} // namespace

/*
 * Drives BatchLine with RunSettings changed one case at a time and compares the whole line, so
 * each case pins both a token's text and its place. The expected strings fix the order: program
 * and mode word, skill, name, color, general switches, game kind, server kind, limits, network,
 * memory, GLQuake options, video, the extra text, then -game skarn +map and the map name.
 */
#include "launch/commandline.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// One case: a name for the test, an edit applied to default settings, and the exact line expected.
struct LineCase {
    const char* name;
    std::function<void(RunSettings&)> change;
    const char* line;
};

// Lets gtest print a failing case by its name instead of by its raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(BatchLineTest, BuildsTheLine) {
    RunSettings settings;
    GetParam().change(settings);
    EXPECT_EQ(BatchLine(settings).toStdString(), GetParam().line);
}

// The line from untouched settings: quake.exe, every numeric box at 1 and an empty quoted name.
const char* const FirstStart =
    "quake.exe +skill 1 +name \"\" +color 1 1 +deathmatch 1 -game skarn +map ";

INSTANTIATE_TEST_SUITE_P(
    Tokens, BatchLineTest,
    testing::Values(
        LineCase{"FirstStart", [](RunSettings&) {}, FirstStart},
        LineCase{"WorkedExample",
                 [](RunSettings& s) {
                     // Worked example: CheckBox21 turns the program into glquake.exe and lets
                     // CheckBox18 add -width 800 -height 600 -bpp 16 and CheckBox22 add +r_shadows
                     // 1; CheckBox4 with the listen server puts 8 after -listen.
                     s.CheckBox21 = s.CheckBox18 = s.CheckBox22 = true;
                     s.IntEdit11 = "800";
                     s.IntEdit12 = "600";
                     s.IntEdit13 = "16";
                     s.IntEdit1 = "2";
                     s.Edit1 = "Ranger";
                     s.IntEdit2 = "4";
                     s.IntEdit3 = "12";
                     s.CheckBox6 = true;
                     s.IntEdit4 = "1";
                     s.RadioButton3 = s.CheckBox4 = true;
                     s.IntEdit8 = "8";
                     s.CheckBox2 = s.CheckBox3 = true;
                     s.IntEdit6 = "15";
                     s.IntEdit7 = "20";
                     // The extra text is appended exactly as typed, so its own leading blank is
                     // what separates it from the token before it.
                     s.editExtra = " -zone 512";
                     s.lblMapName = "e1m1";
                 },
                 "glquake.exe +skill 2 +name \"Ranger\" +color 4 12 -nocdaudio +deathmatch 1 "
                 "-listen 8 +timelimit 15 +fraglimit 20 -width 800 -height 600 -bpp 16 "
                 "+r_shadows 1 -zone 512 -game skarn +map e1m1"},
        LineCase{"WinQuakeFast",
                 [](RunSettings& s) {
                     s.CheckBox16 = true;
                     s.RadioButton8 = false;
                     // With WinQuake on, RadioButton9 puts the word fast between wq.bat and
                     // +skill.
                     s.RadioButton9 = true;
                 },
                 "wq.bat fast +skill 1 +name \"\" +color 1 1 +deathmatch 1 -game skarn +map "},
        LineCase{"WinQuakeModes",
                 [](RunSettings& s) {
                     s.CheckBox16 = true;
                     s.RadioButton8 = false;
                     s.RadioButton13 = true;
                     s.RadioButton11 = true;
                 },
                 "wq.bat fastsnd +skill 1 +name \"\" +color 1 1 +deathmatch 1 -game skarn +map "},
        LineCase{"WinQuakeNoModeSelected",
                 [](RunSettings& s) {
                     // WinQuake with every mode button off writes no mode word at all.
                     s.CheckBox16 = true;
                     s.RadioButton8 = false;
                 },
                 "wq.bat +skill 1 +name \"\" +color 1 1 +deathmatch 1 -game skarn +map "},
        LineCase{"ModeIgnoredWithoutWinQuake",
                 [](RunSettings& s) {
                     // Mode buttons count only with CheckBox16, so here the line stays the
                     // first-start one.
                     s.RadioButton8 = false;
                     s.RadioButton12 = true;
                 },
                 FirstStart},
        LineCase{"BothEnginesGLQuakeWinsWithModeWord",
                 [](RunSettings& s) { s.CheckBox21 = s.CheckBox16 = true; },
                 "glquake.exe max +skill 1 +name \"\" +color 1 1 +deathmatch 1 -game skarn +map "},
        LineCase{"EmptyBoxesKeepTheirTokens",
                 [](RunSettings& s) {
                     // Cleared boxes still write their token, which leaves two blanks in a row, as
                     // in +skill  +name and +color  1.
                     s.IntEdit1.clear();
                     s.IntEdit2.clear();
                     s.IntEdit4.clear();
                 },
                 "quake.exe +skill  +name \"\" +color  1 +deathmatch  -game skarn +map "},
        LineCase{"GeneralSwitches",
                 [](RunSettings& s) {
                     s.CheckBox6 = s.CheckBox7 = s.CheckBox8 = s.CheckBox9 = true;
                     // Quotes inside the name are not escaped; the name is only wrapped in one
                     // more pair.
                     s.Edit1 = "Say \"hi\"";
                 },
                 "quake.exe +skill 1 +name \"Say \"hi\"\" +color 1 1 -nocdaudio -nojoy -nosound "
                 "-stdvid +deathmatch 1 -game skarn +map "},
        LineCase{"CoopDedicatedWithoutMaxPlayers",
                 [](RunSettings& s) {
                     // Co-op (RadioButton2) uses IntEdit4 as the +coop value, and dedicated writes
                     // its player count only with CheckBox4, so IntEdit8 = 9 is left out.
                     s.RadioButton1 = false;
                     s.RadioButton2 = s.RadioButton4 = true;
                     s.IntEdit4 = "3";
                     s.IntEdit8 = "9";
                 },
                 "quake.exe +skill 1 +name \"\" +color 1 1 +coop 3 -dedicated -game skarn +map "},
        LineCase{"DedicatedWithMaxPlayersAndLimits",
                 [](RunSettings& s) {
                     // With CheckBox4 the dedicated token carries IntEdit8 (16); CheckBox1 adds
                     // +teamplay from IntEdit5 and CheckBox5 adds +noexit 1.
                     s.RadioButton4 = s.CheckBox4 = s.CheckBox1 = s.CheckBox5 = true;
                     s.IntEdit8 = "16";
                     s.IntEdit5 = "2";
                 },
                 "quake.exe +skill 1 +name \"\" +color 1 1 +deathmatch 1 -dedicated 16 "
                 "+teamplay 2 +noexit 1 -game skarn +map "},
        LineCase{"MaxPlayersWithoutServerKind", [](RunSettings& s) { s.CheckBox4 = true; },
                 FirstStart},
        LineCase{"NetworkTokensAfterNoLan",
                 [](RunSettings& s) {
                     // CheckBox10 to 13 give -nolan, -noudp, -noipx and -noserial in that order,
                     // followed by -udpport from IntEdit9 and the quoted host name from Edit2.
                     s.CheckBox10 = s.CheckBox11 = s.CheckBox12 = s.CheckBox13 = true;
                     s.CheckBox14 = s.CheckBox15 = true;
                     s.IntEdit9 = "26001";
                     s.Edit2 = "Skarn Hall";
                 },
                 "quake.exe +skill 1 +name \"\" +color 1 1 +deathmatch 1 -nolan -noudp -noipx "
                 "-noserial -udpport 26001 +hostname \"Skarn Hall\" -game skarn +map "},
        LineCase{"EmptyHostName", [](RunSettings& s) { s.CheckBox15 = true; },
                 "quake.exe +skill 1 +name \"\" +color 1 1 +deathmatch 1 +hostname \"\" -game "
                 "skarn +map "},
        LineCase{"WinmemAndLock",
                 [](RunSettings& s) {
                     // -winmem needs CheckBox17, and RadioButton7 adds -winlockunlock after it.
                     s.CheckBox17 = true;
                     s.IntEdit10 = "24";
                     s.RadioButton7 = true;
                 },
                 "quake.exe +skill 1 +name \"\" +color 1 1 +deathmatch 1 -winmem 24 "
                 "-winlockunlock -game skarn +map "},
        LineCase{"LockWithoutWinmem", [](RunSettings& s) { s.RadioButton6 = true; },
                 "quake.exe +skill 1 +name \"\" +color 1 1 +deathmatch 1 -winlock -game skarn "
                 "+map "},
        LineCase{"GLQuakeOptions",
                 [](RunSettings& s) { s.CheckBox21 = s.CheckBox19 = s.CheckBox20 = true; },
                 "glquake.exe +skill 1 +name \"\" +color 1 1 +deathmatch 1 +gl_polyblend 0 "
                 "+gl_flashblend 0 -game skarn +map "},
        LineCase{"GLQuakeOptionsNeedGLQuake",
                 [](RunSettings& s) {
                     // The GLQuake-only boxes, the video one included, add nothing while
                     // CheckBox21 is off.
                     s.CheckBox18 = s.CheckBox19 = s.CheckBox20 = s.CheckBox22 = true;
                 },
                 FirstStart},
        LineCase{"ExtraWithoutBlankJoinsPreviousToken",
                 [](RunSettings& s) {
                     // Without a leading blank the extra text fuses with the previous token, which
                     // gives 20-zone.
                     s.CheckBox3 = true;
                     s.IntEdit7 = "20";
                     s.editExtra = "-zone 512";
                     s.lblMapName = "skdm1";
                 },
                 "quake.exe +skill 1 +name \"\" +color 1 1 +deathmatch 1 +fraglimit 20-zone 512 "
                 "-game skarn +map skdm1"}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

} // namespace

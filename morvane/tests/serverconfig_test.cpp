/*
 * Tests how the dedicated server's config file is built. ServerConfigLines turns launch settings
 * and launcher options into text lines. MakeServerConfig writes those lines with CRLF endings to
 * the path it is given, which the tree resolves to baseq2/MvnServer.cfg. A ScriptedPrompter
 * records any box shown, so a test can check that none appeared or what one said. The
 * parameterised cases share a fixed middle block for downloads and flood control, so each case
 * only spells out the lines around it.
 */
#include "launch/serverconfig.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/temptree.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The map name is written lower-cased and quoted, so Q2DM1 becomes "q2dm1". A listip.cfg in baseq2
// adds the ban list exec after the map line, and the file ends with that line's CRLF.
TEST(MakeServerConfigTest, WorkedExampleByteForByte) {
    FakeQuakeTree tree;
    tree.write("baseq2/listip.cfg", "set filterban 1\r\n\r\n");
    LaunchSettings settings;
    settings.cboHostName = "Friday Frags";
    settings.txtFrag = "20";
    settings.cboMapName = "Q2DM1";
    ScriptedPrompter prompter;

    MakeServerConfig(ServerConfigPath, settings, LauncherOptions(), ProgramState(), prompter);

    EXPECT_EQ(ReadTestFile(tree.file("baseq2/MvnServer.cfg")),
              QByteArray("//Server Settings\r\n"
                         "set hostname \"Friday Frags\"\r\n"
                         "set fraglimit 20\r\n"
                         "dmflags 16\r\n"
                         "\r\n"
                         "//Allow donwloads settings\r\n"
                         "set allow_download 1\r\n"
                         "set allow_download_players 1\r\n"
                         "set allow_download_models 1\r\n"
                         "set allow_download_sounds 1\r\n"
                         "set allow_download_maps 1\r\n"
                         "\r\n"
                         "//mesage flood settings\r\n"
                         "set flood_msgs 10\r\n"
                         "set flood_persecond 1\r\n"
                         "set flood_waitdelay 0\r\n"
                         "\r\n"
                         "map \"q2dm1\"\r\n"
                         "\r\n"
                         "//exec ip ban list\r\n"
                         "exec listip.cfg\r\n"));
    EXPECT_TRUE(prompter.calls().isEmpty());
}

// The old 5000-byte file is longer than the new text, so finding no 'x' shows the file is
// truncated rather than overwritten in place.
TEST(MakeServerConfigTest, ReplacesTheOldFile) {
    FakeQuakeTree tree;
    tree.write("baseq2/MvnServer.cfg", QByteArray(5000, 'x'));
    LaunchSettings settings;
    ScriptedPrompter prompter;
    MakeServerConfig(ServerConfigPath, settings, LauncherOptions(), ProgramState(), prompter);
    const QByteArray written = ReadTestFile(tree.file("baseq2/MvnServer.cfg"));
    EXPECT_TRUE(written.startsWith("//Server Settings\r\n"));
    EXPECT_FALSE(written.contains('x'));
}

// The path's directory does not exist in the tree, so the write fails. The queued Ok answers the
// single information box, whose text keeps the path exactly as it was given, backslash included.
TEST(MakeServerConfigTest, WriteFailureShowsBoxAndStopsTheLaunch) {
    FakeQuakeTree tree;
    LaunchSettings settings;
    ScriptedPrompter prompter;
    prompter.answer(Prompter::Answer::Ok);
    EXPECT_EQ(MakeServerConfig("nodir\\MvnServer.cfg", settings, LauncherOptions(), ProgramState(),
                               prompter),
              ServerConfigWrite::Failed);
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Information);
    EXPECT_EQ(prompter.calls()[0].title, "Error Writing Settings File");
    EXPECT_EQ(prompter.calls()[0].text, "Error writing server config file nodir\\MvnServer.cfg\r\n"
                                        "Some settings may be incorrect");
}

// One parameterised case: a name for the test, a setup that changes the defaults, and the exact
// lines ServerConfigLines must return.
struct LinesCase {
    const char* name;
    std::function<void(LaunchSettings&, LauncherOptions&, const FakeQuakeTree&)> setup;
    QStringList expected;
};

class ServerConfigLinesTest : public testing::TestWithParam<LinesCase> {};

// ServerConfigLines returns the lines alone, so these cases check content without writing any
// file.
TEST_P(ServerConfigLinesTest, Lines) {
    FakeQuakeTree tree;
    LaunchSettings settings;
    LauncherOptions options;
    GetParam().setup(settings, options, tree);
    ScriptedPrompter prompter;
    EXPECT_EQ(ServerConfigLines(settings, options, prompter), GetParam().expected);
}

// The download and flood block as it comes out with default options, framed by blank lines.
// OptionValues spells the block out in full because its options change it.
const QStringList kDefaultMiddle = {"",
                                    "//Allow donwloads settings",
                                    "set allow_download 1",
                                    "set allow_download_players 1",
                                    "set allow_download_models 1",
                                    "set allow_download_sounds 1",
                                    "set allow_download_maps 1",
                                    "",
                                    "//mesage flood settings",
                                    "set flood_msgs 10",
                                    "set flood_persecond 1",
                                    "set flood_waitdelay 0",
                                    ""};

// Joins a case's own lines before and after the default middle block.
QStringList Lines(const QStringList& head, const QStringList& tail) {
    return head + kDefaultMiddle + tail;
}

const LinesCase kLinesCases[] = {
    {"EmptyHostNameIsUnnamed", [](LaunchSettings&, LauncherOptions&, const FakeQuakeTree&) {},
     Lines({"//Server Settings", "set hostname \"Unnamed Morvane - Sarrow Edition Server\"",
            "dmflags 16"},
           {})},
    {"LimitsWrittenAsTypedUnlessExactlyZero",
     [](LaunchSettings& s, LauncherOptions&, const FakeQuakeTree&) {
         s.cboHostName = "h";
         // The limits are copied as typed: "00" stays "00", and " 15" keeps its space, giving two
         // spaces after timelimit. Neither value counts as exactly zero, so both lines are
         // written.
         s.txtFrag = "00";
         s.txtTime = " 15";
     },
     Lines({"//Server Settings", "set hostname \"h\"", "set fraglimit 00", "set timelimit  15",
            "dmflags 16"},
           {})},
    {"PasswordOnlyWhileChecked",
     [](LaunchSettings& s, LauncherOptions&, const FakeQuakeTree&) {
         s.cboHostName = "h";
         // The password line comes after dmflags, and only while chkPassword is set.
         s.chkPassword = 1;
         s.txtPassword = "secret";
     },
     Lines({"//Server Settings", "set hostname \"h\"", "dmflags 16", "set password secret"}, {})},
    {"OptionValues",
     [](LaunchSettings& s, LauncherOptions& o, const FakeQuakeTree&) {
         s.cboHostName = "h";
         // Options are written as plain integers, so -3 and 32767 appear unchanged, and each
         // cleared download switch becomes 0.
         o.allow_download = 0;
         o.allow_download_sounds = 0;
         o.flood_msgs = -3;
         o.flood_waitdelay = 32767;
     },
     QStringList{
         "//Server Settings", "set hostname \"h\"", "dmflags 16", "", "//Allow donwloads settings",
         "set allow_download 0", "set allow_download_players 1", "set allow_download_models 1",
         "set allow_download_sounds 0", "set allow_download_maps 1", "", "//mesage flood settings",
         "set flood_msgs -3", "set flood_persecond 1", "set flood_waitdelay 32767", ""}},
    {"BanListOnlyInGameDir",
     [](LaunchSettings& s, LauncherOptions&, const FakeQuakeTree& t) {
         s.cboHostName = "h";
         s.cboPatchName = "ctf";
         // This listip.cfg sits in the chosen game directory and is found even though it is
         // written as CTF, so the exec lines follow the map line.
         t.write("CTF/listip.cfg", "");
         s.cboMapName = "q2ctf1";
     },
     Lines({"//Server Settings", "set hostname \"h\"", "dmflags 16"},
           {"map \"q2ctf1\"", "", "//exec ip ban list", "exec listip.cfg"})},
    {"BanListOnlyInBaseq2WithGameDir",
     [](LaunchSettings& s, LauncherOptions&, const FakeQuakeTree& t) {
         s.cboHostName = "h";
         s.cboPatchName = "ctf";
         // With a game directory chosen but listip.cfg only in baseq2, the exec lines still
         // appear, now followed by a blank line. With no map name, no map line is written.
         t.write("baseq2/listip.cfg", "");
     },
     Lines({"//Server Settings", "set hostname \"h\"", "dmflags 16"},
           {"//exec ip ban list", "exec listip.cfg", ""})},
    {"ArmourActiveAddsFlagsAndLinesBeforeMap",
     [](LaunchSettings& s, LauncherOptions&, const FakeQuakeTree&) {
         s.cboHostName = "h";
         s.cboPatchName = "armour";
         // With armour as both the game directory and the MAD game, the checked flag boxes raise
         // dmflags above the default 16. The Armour Back lines then come directly before the map
         // line, with no blank line between.
         s.cboMADGame = "armour";
         s.chkMADDMFlags[0] = 1;
         s.chkArmourBackDMFlags[1] = 1;
         s.txtMaxRunes = "7";
         s.txtArmourMaxNumTeams = "4";
         s.txtArmourMaxTeamSize = "6";
         s.cboMapName = "Arena1";
     },
     Lines({"//Server Settings", "set hostname \"h\"", "dmflags 131088"},
           {"//Armour Back Settings", "set maxrunes 7", "set numteams 4", "set teamsize 6",
            "map \"arena1\""})},
    {"MADActiveHasFlagsButNoLines",
     [](LaunchSettings& s, LauncherOptions&, const FakeQuakeTree&) {
         s.cboHostName = "h";
         s.cboPatchName = "mad";
         // With mad as the game directory, a checked flag still changes dmflags, but no extra
         // lines are written.
         s.chkMADDMFlags[4] = 1;
     },
     Lines({"//Server Settings", "set hostname \"h\"", "dmflags 16777232"}, {})},
};

// The case names become the test names, so each must be a unique valid identifier.
INSTANTIATE_TEST_SUITE_P(Cases, ServerConfigLinesTest, testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Tests ComString, which builds the engine command line from launch settings, launcher options, an
 * address book and the Quake directory, and returns std::nullopt when it refuses. Each
 * parameterized case fills a fresh LaunchSettings and LauncherOptions through a setup lambda and
 * runs ComString inside a FakeQuakeTree. It then checks the exact line, the boxes shown through
 * ScriptedPrompter, and whether baseq2/MvnServer.cfg was written. The refusal cases expect one
 * "Invalid Character" box naming the field, and no config. Further tests cover cddir detection,
 * quoting of paths with blanks, on-disk spelling of game directories and maps, a failing server
 * config, and clamping of Max Clients.
 */
#include "launch/commandline.h"
#include "launch/enginenames.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/temptree.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Passed as the Quake directory. Single-player lines carry it after +set basedir without quotes,
// because it holds no blank.
const QString kQuakeDir = QStringLiteral("C:\\Quake2");

// name becomes the gtest instance name, setup changes the default settings, and expected is the
// whole line, compared character for character.
struct LineCase {
    const char* name;
    std::function<void(LaunchSettings&, LauncherOptions&)> setup;
    QString expected;
};

// A multiplayer host of the first-start settings on the "Standard" page.
void Host(LaunchSettings& s) {
    s.chkMPOptions = 1;
    // optHost holds the two choices "Host" and "Join". Host selects the first and Join selects the
    // second.
    s.optHost = {true, false};
}

// Puts the typed host text into cboHostName. ComString resolves it through the address book, or
// passes it quoted as typed.
void Join(LaunchSettings& s, const QString& host) {
    s.chkMPOptions = 1;
    s.optHost = {false, true};
    s.cboHostName = host;
}

// "myserver" and "MYSERVER" differ only in case, so a lookup of "MyServer" shows that the first
// matching entry wins. "other" comes first to show that the match is made by name, not by
// position. "shared" holds a line break, so looking it up is refused as "Address of shared".
const AddressBook kBook = {{QStringLiteral("other"), QStringLiteral("10.9.9.9")},
                           {QStringLiteral("myserver"), QStringLiteral("192.168.0.5")},
                           {QStringLiteral("MYSERVER"), QStringLiteral("10.0.0.2")},
                           {QStringLiteral("shared"), QStringLiteral("10.0.0.3\n+quit")}};

class ComStringTest : public testing::TestWithParam<LineCase> {};

TEST_P(ComStringTest, BuildsTheLine) {
    // The tree must outlive the call, because the server config is looked up inside it afterwards.
    FakeQuakeTree tree;
    LaunchSettings settings;
    LauncherOptions options;
    GetParam().setup(settings, options);
    ScriptedPrompter prompter;
    EXPECT_EQ(ComString(settings, options, kBook, kQuakeDir, ProgramState(), prompter),
              GetParam().expected);
    // No successful line asks the user anything, and no answers are scripted here, so any box
    // would show up as a recorded call.
    EXPECT_TRUE(prompter.calls().isEmpty());
    // The server config is written exactly while "Host Game" is selected.
    EXPECT_EQ(QFileInfo::exists(tree.file("baseq2/MvnServer.cfg")), settings.Hosting());
}

// Token order, as the worked hosted game shows: exe, game dir, additional parameters, always-exec
// file, deathmatch, maxclients, listen or dedicated, mod tokens, and +exec MvnServer.cfg last.
const LineCase kLineCases[] = {
    {"WorkedHostedGame",
     [](LaunchSettings& s, LauncherOptions& o) {
         // With game dir "mad", the MAD page's default fields add file_motd "motd" and file_maps
         // "maps" after listen.
         s.cboPatchName = "mad";
         s.cboAddidCommand = "+set logfile 1";
         o.AlwaysExecCFG = "custom.cfg";
         Host(s);
         // Replaces the default of 32 that the other hosted lines show.
         s.txtMaxPlayers = "16";
     },
     R"(Quake2.exe +set game "mad" +set logfile 1 +exec custom.cfg +set deathmatch 1 )"
     R"(+set maxclients 16 +set listen 1 +set file_motd "motd" +set file_maps "maps" )"
     R"(+exec MvnServer.cfg)"},
    {"WorkedJoinedGame",
     [](LaunchSettings& s, LauncherOptions& o) {
         // "[none]" adds no +exec token, just as an empty field does further down.
         o.AlwaysExecCFG = "[none]";
         Join(s, "myserver");
     },
     R"(Quake2.exe +connect "192.168.0.5")"},
    {"AliasInOtherCaseUsesFirstMatchingEntry",
     [](LaunchSettings& s, LauncherOptions&) { Join(s, "MyServer"); },
     R"(Quake2.exe +connect "192.168.0.5")"},
    {"HostTextNotInBookGoesQuotedAndUnchanged",
     [](LaunchSettings& s, LauncherOptions&) { Join(s, "Quake.Example.net:27911"); },
     R"(Quake2.exe +connect "Quake.Example.net:27911")"},
    {"JoinWithoutHostOpensJoinMenu", [](LaunchSettings& s, LauncherOptions&) { Join(s, ""); },
     "Quake2.exe +menu_joinserver"},
    {"EmptyAlwaysExecLikeNone",
     [](LaunchSettings& s, LauncherOptions& o) {
         o.AlwaysExecCFG = "";
         Join(s, "");
     },
     "Quake2.exe +menu_joinserver"},
    {"DedicatedServer",
     [](LaunchSettings& s, LauncherOptions&) {
         Host(s);
         s.ListenServer = false;
         // A dedicated server gives "+set dedicated 1" in place of listen. The map name goes only
         // to the server config, so the line carries none.
         s.DedicatedServer = true;
         s.cboMapName = "Q2DM1";
     },
     "Quake2.exe +set deathmatch 1 +set maxclients 32 +set dedicated 1 +exec MvnServer.cfg"},
    {"HostWithoutServerType",
     [](LaunchSettings& s, LauncherOptions&) {
         Host(s);
         // With neither server type set, neither listen nor dedicated appears.
         s.ListenServer = false;
     },
     "Quake2.exe +set deathmatch 1 +set maxclients 32 +exec MvnServer.cfg"},
    {"ArmourCaptureWinsOverArena",
     [](LaunchSettings& s, LauncherOptions&) {
         Host(s);
         s.cboPatchName = "armour";
         s.chkArmourCapture = 1;
         // With both boxes on, only the capture token appears, and the arena token is dropped.
         s.chkArmourArena = 1;
     },
     R"(Quake2.exe +set game "armour" +set deathmatch 1 +set maxclients 32 +set listen 1 )"
     R"(+set captrue 1 +exec MvnServer.cfg)"},
    {"ArmourArena",
     [](LaunchSettings& s, LauncherOptions&) {
         Host(s);
         // The patch name in another case is still taken as the armour mod, and +set game keeps
         // the case as typed.
         s.cboPatchName = "Armour";
         s.chkArmourCapture = 0;
         s.chkArmourArena = 1;
     },
     R"(Quake2.exe +set game "Armour" +set deathmatch 1 +set maxclients 32 +set listen 1 )"
     R"(+set arena 1 +exec MvnServer.cfg)"},
    {"ArmourUseBoxOff",
     [](LaunchSettings& s, LauncherOptions&) {
         Host(s);
         s.cboPatchName = "Armour";
         // With the use box off, the Armour page adds no tokens at all.
         s.chkArmourGame = 0;
     },
     R"(Quake2.exe +set game "Armour" +set deathmatch 1 +set maxclients 32 +set listen 1 )"
     R"(+exec MvnServer.cfg)"},
    {"MADWithCTF",
     [](LaunchSettings& s, LauncherOptions&) {
         Host(s);
         s.cboPatchName = "MAD";
         // CTF adds its capture token after file_maps, and the motd file comes from the field.
         s.chkMADCTF = 1;
         s.txtMAD_MOTD = "motd.txt";
     },
     R"(Quake2.exe +set game "MAD" +set deathmatch 1 +set maxclients 32 +set listen 1 )"
     R"(+set file_motd "motd.txt" +set file_maps "maps" +set captrue 1 +exec MvnServer.cfg)"},
    {"EntitiesPage",
     [](LaunchSettings& s, LauncherOptions&) {
         Join(s, "");
         s.cboPatchName = "flame";
         // The page's game name is trimmed and matched against the game dir without regard to
         // case. On a joined line the mod tokens follow +menu_joinserver.
         s.cboEntitiesGame = " Flame ";
     },
     R"(Quake2.exe +set game "flame" +menu_joinserver +set file_motd "motd" )"
     R"(+set file_maps "maps")"},
    {"TwoPagesOnOneGameDirArmourFirst",
     [](LaunchSettings& s, LauncherOptions&) {
         Join(s, "");
         s.cboPatchName = "Armour";
         // When two pages name the same game dir, both apply: Armour's tokens come first, then
         // MAD's.
         s.cboMADGame = "armour";
     },
     R"(Quake2.exe +set game "Armour" +menu_joinserver +set captrue 1 +set file_motd "motd" )"
     R"(+set file_maps "maps")"},
    {"NoGameDirMeansBaseq2ForModPages",
     [](LaunchSettings& s, LauncherOptions&) {
         Join(s, "");
         // A page set to baseq2 applies when no game dir is chosen, and the line gets no +set game
         // token.
         s.cboMADGame = "baseq2";
     },
     R"(Quake2.exe +menu_joinserver +set file_motd "motd" +set file_maps "maps")"},
    {"SinglePlayerMapLowerCaseGameDirKeepsCase",
     [](LaunchSettings& s, LauncherOptions&) {
         s.chkMPOptions = 0;
         s.optHost = {false, true};
         s.cboPatchName = "MyMod";
         // The map is lower-cased to "base1" while the game dir keeps "MyMod" as typed. "+set
         // basedir" comes before "+map".
         s.cboMapName = "Base1";
     },
     R"(Quake2.exe +set game "MyMod" +set basedir C:\Quake2 +map "base1")"},
    {"SinglePlayerWhileHostSelectedHasNoServerTokens",
     [](LaunchSettings& s, LauncherOptions&) {
         s.chkMPOptions = 0;
         // The whole map path is lower-cased, folder and extension included, and no deathmatch
         // tokens appear even though Host stays selected.
         s.cboMapName = "demos/Intro.DM2";
     },
     R"(Quake2.exe +set basedir C:\Quake2 +map "demos/intro.dm2")"},
    {"AdditionalParametersMayCarryCommands",
     [](LaunchSettings& s, LauncherOptions&) {
         Join(s, "");
         // Additional parameters go on the line as typed, quotes and semicolons included, and come
         // before the join token.
         s.cboAddidCommand = R"(+set a "b c"; +exec x.cfg)";
     },
     R"(Quake2.exe +set a "b c"; +exec x.cfg +menu_joinserver)"},
    {"RunsOfBlanksBecomeOne",
     [](LaunchSettings& s, LauncherOptions& o) {
         s.chkMPOptions = 0;
         s.optHost = {false, true};
         s.cboAddidCommand = "  +set  logfile   1  ";
         o.AlwaysExecCFG = "my.cfg";
         // Runs of blanks collapse everywhere on the line, including inside the quoted map name:
         // "my   map" becomes "my map".
         s.cboMapName = "my   map";
     },
     R"(Quake2.exe +set logfile 1 +exec my.cfg +set basedir C:\Quake2 +map "my map")"},
};

// Names each instance after its case. gtest needs these names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ComStringTest, testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// field is the caption that the refusal message must quote at its start.
struct RefusedCase {
    const char* name;
    std::function<void(LaunchSettings&, LauncherOptions&)> setup;
    QString field;
};

class ComStringRefusesTest : public testing::TestWithParam<RefusedCase> {};

// A value that would end a value or a command in the engine gives no line and no server
// config, after one box naming the field.
TEST_P(ComStringRefusesTest, NoLineNoConfig) {
    FakeQuakeTree tree;
    LaunchSettings settings;
    LauncherOptions options;
    GetParam().setup(settings, options);
    ScriptedPrompter prompter;
    // One Ok is scripted for the single box. A second box would find no answer, and the size
    // assertion below would catch it.
    prompter.answer(Prompter::Answer::Ok);
    EXPECT_EQ(ComString(settings, options, kBook, kQuakeDir, ProgramState(), prompter),
              std::nullopt);
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].title, "Invalid Character");
    // Only the start of the message is fixed. On failure the full text is printed.
    EXPECT_TRUE(prompter.calls()[0].text.startsWith("'" + GetParam().field + "' holds "))
        << prompter.calls()[0].text.toStdString();
    // The value is refused before the server config is written, so even hosted cases leave no file
    // behind.
    EXPECT_FALSE(QFileInfo::exists(tree.file("baseq2/MvnServer.cfg")));
}

void SinglePlayer(LaunchSettings& s) {
    s.chkMPOptions = 0;
    s.optHost = {false, true};
}

const RefusedCase kRefusedCases[] = {
    {"SinglePlayerMap",
     [](LaunchSettings& s, LauncherOptions&) {
         SinglePlayer(s);
         // A semicolon in the single-player map is refused, because the engine would treat the
         // rest as a new command.
         s.cboMapName = "x;exec evil";
     },
     "Map"},
    {"GameDir", [](LaunchSettings& s, LauncherOptions&) { s.cboPatchName = "ctf\"+quit"; },
     "Game dir"},
    // "+set game" comes back to the engine without its quotes: "my mod" would quietly be baseq2.
    {"GameDirWithABlank", [](LaunchSettings& s, LauncherOptions&) { s.cboPatchName = "my mod"; },
     "Game dir"},
    {"AlwaysExecFile", [](LaunchSettings&, LauncherOptions& o) { o.AlwaysExecCFG = "my.cfg;quit"; },
     "When running Quake always execute this file"},
    // One name: a blank would end it, and the rest would be commands of their own.
    {"AlwaysExecFileIsOneName",
     [](LaunchSettings&, LauncherOptions& o) {
         o.AlwaysExecCFG = "my.cfg +set rcon_password pwned";
     },
     "When running Quake always execute this file"},
    {"JoinedHost", [](LaunchSettings& s, LauncherOptions&) { Join(s, "10.0.0.1;quit"); },
     "Hostname"},
    {"AddressFromTheBook", [](LaunchSettings& s, LauncherOptions&) { Join(s, "Shared"); },
     "Address of shared"},
    {"MADFile",
     [](LaunchSettings& s, LauncherOptions&) {
         Join(s, "");
         s.cboPatchName = "mad";
         // A carriage return in the MAD map cycle file is refused even on a joined line, where the
         // MAD tokens still go on the line.
         s.txtMAD_MapFile = "maps\rquit";
     },
     "MAD Map Cycle File"},
    {"ServerConfigHostName",
     [](LaunchSettings& s, LauncherOptions&) { s.cboHostName = "Friday\nFrags"; }, "Hostname"},
    {"ServerConfigPassword",
     [](LaunchSettings& s, LauncherOptions&) {
         s.chkPassword = 1;
         // The password is checked with the password box on; a double quote would end the quoted
         // value.
         s.txtPassword = "a\"b";
     },
     "Password"},
    {"ServerConfigArmour",
     [](LaunchSettings& s, LauncherOptions&) {
         s.cboPatchName = "armour";
         // With the armour game dir, Max Number of Powerups goes into the server config and is
         // checked.
         s.txtMaxRunes = "5;quit";
     },
     "Max Number of Powerups"},
    {"ServerConfigMap", [](LaunchSettings& s, LauncherOptions&) { s.cboMapName = "q2dm1;quit"; },
     "Map"},
    // The config is written whenever "Host Game" is selected, so it is checked then too.
    {"ServerConfigAlsoInSinglePlayer",
     [](LaunchSettings& s, LauncherOptions&) {
         s.chkMPOptions = 0;
         s.txtFrag = "5;quit";
     },
     "Frag Limit"},
};

INSTANTIATE_TEST_SUITE_P(Values, ComStringRefusesTest, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// CDLetter is padded with blanks to show that it is trimmed. cddir is added only once
// <CDLetter>\install\data exists.
TEST(ComStringCdDir, CdDirOnlyWhenTheCdDataDirectoryExists) {
    FakeQuakeTree tree;
    LaunchSettings settings;
    settings.chkMPOptions = 0;
    settings.cboMapName = "Base1";
    LauncherOptions options;
    ScriptedPrompter prompter;
    options.CDLetter = " " + tree.file("cd") + " ";

    EXPECT_EQ(ComString(settings, options, {}, kQuakeDir, ProgramState(), prompter),
              R"(Quake2.exe +set basedir C:\Quake2 +map "base1")");

    // The same settings give a different line once the directory exists, so the check happens on
    // each call.
    QDir().mkpath(tree.file("cd/install/data"));
    EXPECT_EQ(ComString(settings, options, {}, kQuakeDir, ProgramState(), prompter),
              "Quake2.exe +set cddir " + tree.file("cd") +
                  R"(\install\data +set basedir C:\Quake2 +map "base1")");
}

// A directory holding a blank stays one argument of the engine.
TEST(ComStringCdDir, DirectoriesWithBlanksAreQuoted) {
    FakeQuakeTree tree;
    // The blank in "my cd" makes the whole cddir value quoted, \install\data included.
    QDir().mkpath(tree.file("my cd/install/data"));
    LaunchSettings settings;
    settings.chkMPOptions = 0;
    settings.cboMapName = "base1";
    LauncherOptions options;
    options.CDLetter = tree.file("my cd");
    ScriptedPrompter prompter;
    // A Quake directory holding a blank is quoted after +set basedir.
    EXPECT_EQ(ComString(settings, options, {}, "/home/ann/Games/Quake 2", ProgramState(), prompter),
              "Quake2.exe +set cddir \"" + tree.file("my cd") +
                  R"(\install\data" +set basedir "/home/ann/Games/Quake 2" +map "base1")");
}

#ifndef Q_OS_WIN
// Only on file systems where case matters. An existing "Rogue" directory turns "rogue" into
// "Rogue", while "xatrix" has no directory and stays as typed.
TEST(ComStringGameDir, GameDirSpelledAsOnDisk) {
    FakeQuakeTree tree;
    QDir().mkpath(tree.file("Rogue"));
    LaunchSettings settings;
    settings.chkMPOptions = 0;
    ScriptedPrompter prompter;
    settings.cboPatchName = "rogue";
    EXPECT_EQ(ComString(settings, {}, {}, kQuakeDir, ProgramState(), prompter),
              R"(Quake2.exe +set game "Rogue" +set basedir C:\Quake2)");
    settings.cboPatchName = "xatrix";
    EXPECT_EQ(ComString(settings, {}, {}, kQuakeDir, ProgramState(), prompter),
              R"(Quake2.exe +set game "xatrix" +set basedir C:\Quake2)");
}

TEST(EngineMapNameTest, LooseFilesSpelledAsOnDisk) {
    FakeQuakeTree tree;
    tree.write("baseq2/maps/DM_Arena.bsp");
    tree.write("baseq2/maps/base1.bsp");
    // Case twins can only both exist where case matters, which is why this test is limited to
    // those systems.
    tree.write("baseq2/maps/Base1.bsp");
    tree.write("baseq2/maps/Q2CTF1.bsp");
    tree.write("ctf/maps/Q2Ctf1.bsp");
    tree.write("baseq2/demos/MyDemo.dm2");
    tree.write("baseq2/video/Intro.cin");
    // A map in a subfolder of maps is not matched, so "sub/deep" keeps the given text.
    tree.write("baseq2/maps/sub/Deep.bsp");
    const struct {
        QString map;
        QString patchName;
        QString expected;
    } cases[] = {
        {"dm_arena", "baseq2", "DM_Arena"},
        {"DM_ARENA", "ctf", "DM_Arena"}, // not in the game directory: baseq2's
        {"Base1", "baseq2", "Base1"},    // of case twins, the one spelt as the text
        {"BASE1", "baseq2", "base1"},    // else the exact lower-case name wins
        {"q2ctf1", "ctf", "Q2Ctf1"},     // the game directory before baseq2
        {"Q2DM1", "baseq2", "q2dm1"},    // in no maps directory: as always
        {"mydemo.dm2", "baseq2", "MyDemo.dm2"},
        {"INTRO.CIN", "ctf", "Intro.cin"},
        {"sub/deep", "baseq2", "sub/deep"},
    };
    // The map text is printed on failure to tell the cases apart.
    for (const auto& c : cases)
        EXPECT_EQ(EngineMapName(c.map, c.patchName), c.expected) << c.map.toStdString();

    // The line and the server config both carry that spelling.
    LaunchSettings settings;
    // With Host selected, the line carries no map. The server config ends with the on-disk
    // spelling, and lines end in CRLF.
    settings.cboMapName = "dm_arena";
    ScriptedPrompter prompter;
    EXPECT_EQ(ComString(settings, {}, {}, kQuakeDir, ProgramState(), prompter),
              "Quake2.exe +set deathmatch 1 +set maxclients 32 +set listen 1 +exec MvnServer.cfg");
    EXPECT_TRUE(ReadTestFile(tree.file("baseq2/MvnServer.cfg")).endsWith("map \"DM_Arena\"\r\n"));
    // On the single-player line the on-disk spelling replaces the usual lower-casing: "DM_Arena",
    // not "dm_arena".
    SinglePlayer(settings);
    EXPECT_EQ(ComString(settings, {}, {}, kQuakeDir, ProgramState(), prompter),
              R"(Quake2.exe +set basedir C:\Quake2 +map "DM_Arena")");
}
#endif

// A game started without its server config would run without the map, password and ban
// list the user set.
TEST(ComStringServerConfig, FailingServerConfigGivesNoLine) {
    FakeQuakeTree tree;
    // Without baseq2 there is nowhere to write MvnServer.cfg.
    QDir(tree.path()).rmdir("baseq2");
    LaunchSettings settings;
    ScriptedPrompter prompter;
    prompter.answer(Prompter::Answer::Ok);
    // The default settings host a game, whose line executes the config, so the failure gives no
    // line.
    EXPECT_EQ(ComString(settings, {}, {}, kQuakeDir, ProgramState(), prompter), std::nullopt);
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].title, "Error Writing Settings File");
}

// A single-player line refers to no server config: with "Host Game" still selected the file
// is written as always, and a failure is reported, but the game starts.
TEST(ComStringServerConfig, FailingServerConfigStillGivesASinglePlayerLine) {
    FakeQuakeTree tree;
    QDir(tree.path()).rmdir("baseq2");
    LaunchSettings settings;
    settings.chkMPOptions = 0;
    ScriptedPrompter prompter;
    prompter.answer(Prompter::Answer::Ok);
    // The line is still returned, with exactly one error box.
    EXPECT_EQ(ComString(settings, {}, {}, kQuakeDir, ProgramState(), prompter),
              R"(Quake2.exe +set basedir C:\Quake2)");
    EXPECT_EQ(prompter.titles(), QStringList{"Error Writing Settings File"});
}

// Max Clients goes on the line as a number within its limits, as leaving the field makes it,
// whatever a profile, a switch or the store put into the field.
TEST(ComStringMaxClients, ANumberWithinTheLimits) {
    // Every case hosts by default, so the tree gives the server config a place to be written.
    FakeQuakeTree tree;
    const struct {
        const char* field;
        const char* value;
    } cases[] = {
        {"8 +exec evil.cfg +set rcon_password pwned", "8"},
        {"8;quit", "8"},
        {"", "8"},
        {"300", "256"},
        {"1", "2"},
        {"-5", "2"},
        {" 16 ", "16"},
        {"7.6", "7.6"},
    };
    for (const auto& c : cases) {
        LaunchSettings settings;
        settings.txtMaxPlayers = c.field;
        ScriptedPrompter prompter;
        EXPECT_EQ(ComString(settings, {}, {}, kQuakeDir, ProgramState(), prompter),
                  QStringLiteral("Quake2.exe +set deathmatch 1 +set maxclients %1 +set listen 1 "
                                 "+exec MvnServer.cfg")
                      .arg(c.value))
            << c.field;
        // None of these values raises a box; they are corrected, not refused.
        EXPECT_TRUE(prompter.calls().isEmpty()) << c.field;
    }
}

} // namespace

/*
 * Checks how command-line switches are read and acted on. ProgramState splits the line into
 * arguments. WaitDelay and FileTypeDir derive values from them, and MapToUse resolves a map value
 * to a name, copying a downloaded file into baseq2/maps when needed. ProcessCommandLine applies
 * every switch through SwitchActions callbacks, which the fixture points at its own fields, so
 * each test checks the settings, the runs, the waits and the close that result. A ScriptedPrompter
 * answers each box from a queue, in order, and records every call for the checks.
 */
#include "launch/programstate.h"
#include "persist/programswitches.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/temptree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Answer = Prompter::Answer;
using GoMode = ProgramState::GoMode;

#ifndef Q_OS_WIN
// A switch counts only at the start of an argument. For example, "/end" is not found in
// "/map:/home/ann/endgame.bsp", because that argument starts with "/map:".
TEST(SwitchRuleTest, ASwitchCountsOnlyAtTheStartOfAnArgument) {
    const struct {
        QStringList arguments;
        const char* sw;
        bool present;
        const char* value; // as read with the path case kept
    } cases[] = {
        {{"/map:/home/ann/endgame.bsp"}, "/end", false, ""},
        {{"/map:/home/ann/debug/x.bsp"}, "/debug", false, ""},
        {{"/map:/srv/q2/Maps/X.bsp"}, "/map:", true, "/srv/q2/Maps/X.bsp"},
        {{"/MAP:Base1", "/End"}, "/end", true, ""},
        {{"/go:wait", "5", "/end"}, "/go:", true, "wait"},
        {{"/map:\"my maps/x.bsp\"", "/nomap"}, "/map:", true, "my maps/x.bsp"},
        {{"/map:/home/ann/my maps/x /debug.bsp", "/go:now"}, "/debug", false, ""},
        {{"/map:/home/ann/my maps/x /debug.bsp", "/go:now"},
         "/map:",
         true,
         "/home/ann/my maps/x /debug.bsp"},
        {{"/map:/tmp/a\" /end.bsp", "/go:now"}, "/end", false, ""},
        {{"/map:/tmp/a\" /end.bsp", "/go:now"}, "/go:", true, "now"},
        {{"/mod:\"\"", "/go:now"}, "/mod:", true, ""},
        // A value is its whole argument, as it stands: a double quote that does not enclose
        // all of it stays, so the file name checks see it, and blanks at the ends are kept.
        {{"/map:dl/q y/b\"c.bsp", "/delfile"}, "/map:", true, "dl/q y/b\"c.bsp"},
        {{"/map:\"dl/q y\"/b.bsp"}, "/map:", true, "\"dl/q y\"/b.bsp"},
        {{"/map:/tmp/x.bsp "}, "/map:", true, "/tmp/x.bsp "},
        {{"/go:wait 3", "/end"}, "/go:", true, "wait 3"},
        {{"/go:", "now", "/end"}, "/go:", true, "now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(" | ").toStdString() + " " + c.sw);
        const ProgramState state = ProgramState::FromArguments(c.arguments);
        EXPECT_EQ(state.SwitchPresent(c.sw), c.present);
        EXPECT_EQ(state.SwitchValue(c.sw, ProgramState::ValueCase::Path), c.value);
    }
    // A line given as one text splits at blanks outside double quotes.
    const ProgramState line("/map:\"/home/a b/endgame.bsp\" /HostName:Snow");
    // After the split at blanks outside quotes, "/home/a b/endgame.bsp" is part of the /map:
    // argument, so no argument starts with /end.
    EXPECT_FALSE(line.SwitchPresent("/end"));
    EXPECT_EQ(line.SwitchValue("/hostname:"), "snow");
    // Quotes that enclose the whole value are dropped here, unlike the partly quoted values in the
    // table above.
    EXPECT_EQ(line.SwitchValue("/map:", ProgramState::ValueCase::Path), "/home/a b/endgame.bsp");
}
#endif

// The whole word after /go: decides the mode, ignoring case. "nowhere" is Unknown, not Now, and a
// line without /go: gives None.
TEST(SwitchRuleTest, GoModeIsTheValueOfGo) {
    const struct {
        const char* line;
        GoMode mode;
    } cases[] = {
        {"", GoMode::None},
        {"/go:now /end", GoMode::Now},
        {"/GO:NOW", GoMode::Now},
        {"/go:ask /hostname:snowfall", GoMode::Ask},
        {"/go:wait 5", GoMode::Wait},
        {"/go:later", GoMode::Unknown},
        {"/go:nowhere", GoMode::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramState(c.line).Go(), c.mode) << c.line;
}

#ifndef Q_OS_WIN
// The delay is found either after a blank inside the /go: argument or in the next argument; both
// forms give 3.
TEST(SwitchRuleTest, WaitAsOneArgumentOrTwo) {
    for (const QStringList& arguments :
         {QStringList{"/go:wait 3", "/end"}, QStringList{"/go:wait", "3", "/end"}}) {
        const ProgramState state = ProgramState::FromArguments(arguments);
        EXPECT_EQ(state.Go(), GoMode::Wait) << arguments.join('|').toStdString();
        EXPECT_EQ(WaitDelay(state), 3) << arguments.join('|').toStdString();
    }
}
#endif

// Fractions round ("2.6" gives 3). Negative values, words, values above 32767 and values too large
// to read ("1e999") all give 0. With no number at all, or one glued to "wait", the result is
// nullopt, which ProcessCommandLine handles differently from 0.
TEST(SwitchRuleTest, WaitDelay) {
    const struct {
        const char* line;
        std::optional<int> delay;
    } cases[] = {
        {"/go:wait 5 /end", 5},      {"/go:wait   2.6", 3}, {"/go:wait 0", 0},
        {"/go:wait -3", 0},          {"/go:wait x", 0},     {"/go:wait 32767", 32767},
        {"/go:wait 32768", 0},       {"/go:wait 1e999", 0}, {"/go:wait", std::nullopt},
        {"/go:wait5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WaitDelay(ProgramState(c.line)), c.delay) << c.line;
}

// The extension decides the directory, ignoring case, and the result keeps backslashes on every
// platform. A name without an extension, or with an unknown one, gets an empty text.
TEST(FileTypeDirTest, Table) {
    const char* cases[][2] = {{"x.bsp", "maps\\"},  {"C:\\a\\X.BSP", "maps\\"},
                              {"d.Dm2", "demos\\"}, {"intro.cin", "video\\"},
                              {"p.mvnse", ""},      {"bsp", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FileTypeDir(c[0]), c[1]) << c[0];
}

// MapToUse on a temporary Quake 2 tree with a downloads directory outside it.
class MapToUseTest : public testing::Test {
  protected:
    // "current" is the proposal that MapToUse passes to the map requester. The line supplies
    // switches such as /delfile.
    std::optional<QString> Use(const QString& value, const QString& line = QString(),
                               const QString& patch = "baseq2") {
        const ProgramState state(line);
        return MapToUse(value, "current", patch, state, prompter);
    }
    // Writes "BSP" into the named file under the downloads directory and returns that file's path.
    QString Download(const QString& name) { return WriteTestFile(downloads.path(), name, "BSP"); }

    FakeQuakeTree tree;
    QTemporaryDir downloads;
    // Queued answers are used up across all calls in a test, so each "?" below takes the next text
    // answer.
    ScriptedPrompter prompter;
};

// ".bsp" is dropped with its case ignored, and the name keeps its own case. A demo keeps its
// extension. An empty answer to the requester gives nullopt.
TEST_F(MapToUseTest, NamesAndTheMapRequester) {
    EXPECT_EQ(Use("q2dm1"), "q2dm1");
    EXPECT_EQ(Use("Q2DM1.BSP"), "Q2DM1");
    EXPECT_EQ(Use("demo1.dm2"), "demo1.dm2");
    prompter.answerText("Base2.bsp").answerText("");
    EXPECT_EQ(Use("?"), "Base2");
    EXPECT_EQ(Use("?"), std::nullopt);
    ASSERT_EQ(prompter.calls().size(), 2);
    EXPECT_EQ(prompter.calls()[0].title, "Enter The Map Name");
    EXPECT_EQ(prompter.calls()[0].text, "Enter the name of the map");
    EXPECT_EQ(prompter.calls()[0].proposal, "current");
}

#ifndef Q_OS_WIN
// A slash names a map in a folder under "maps" unless the value is rooted or a file.
TEST_F(MapToUseTest, MapsInFoldersUnderMapsAreNames) {
    // arena exists only in a folder under maps. new.bsp is a real file outside baseq2.
    tree.write("baseq2/maps/dm/arena.bsp");
    tree.write("incoming/new.bsp", "BSP");
    // "incoming/new.bsp" names an existing file, so it is copied into baseq2/maps and used as
    // "new". The other values stay names that include their folder.
    const char* cases[][2] = {
        {"dm/arena", "dm/arena"},
        {"dm/arena.bsp", "dm/arena"},
        {"ctf/inpak", "ctf/inpak"}, // only in a pack file, or nowhere: a name, as on Windows
        {"incoming/new.bsp", "new"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Use(c[0]), c[1]) << c[0];
    EXPECT_TRUE(prompter.calls().isEmpty());
    // The copy lands directly in maps, and nothing is copied for a map that was only named.
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/maps/new.bsp")), "BSP");
    EXPECT_FALSE(QFile::exists(tree.file("baseq2/maps/arena.bsp")));
}
#endif

TEST_F(MapToUseTest, CopiesIntoBaseq2CreatingTheDirectoryAndDeletesOnlyAfterACopy) {
    // The source lies in a subfolder of downloads, and its extension is in upper case.
    const QString source = Download("Sub/Arena.BSP");
    // The copy keeps the source's file name, "Arena.BSP", while the map name drops the extension.
    // /delfile removes the source once the copy has succeeded.
    EXPECT_EQ(Use(source, "/delfile"), "Arena");
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/maps/Arena.BSP")), "BSP");
    EXPECT_FALSE(QFile::exists(source));

    // Already in baseq2 (any case): nothing copied, the source stays.
    const QString again = Download("arena.bsp");
    EXPECT_EQ(Use(again, "/delfile"), "arena");
    EXPECT_TRUE(QFile::exists(again));

    // Found in the game directory: not copied either.
    tree.write("ctf/demos/d1.dm2");
    const QString demo = Download("d1.dm2");
    // With patch "ctf", the demo is found in ctf/demos, so no baseq2/demos directory appears.
    EXPECT_EQ(Use(demo, "/delfile", "ctf"), "d1.dm2");
    EXPECT_TRUE(QFile::exists(demo));
    EXPECT_FALSE(QFile::exists(tree.file("baseq2/demos")));
    // None of the three cases above asks anything.
    EXPECT_TRUE(prompter.calls().isEmpty());
}

TEST_F(MapToUseTest, AFailedCopyClosesWithItsBox) {
    const QString missing = downloads.filePath("gone.bsp");
    // The Ok answers the copy error box. The result is still nullopt.
    prompter.answer(Answer::Ok);
    EXPECT_EQ(Use(missing), std::nullopt);
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].title, "Can't Copy 'gone.bsp'");
    // The target in the host's own separators only.
    EXPECT_EQ(prompter.calls()[0].text,
              "Error copying '" + missing + "'\r\nto '" +
                  QDir::toNativeSeparators(QDir::currentPath() + "/baseq2/maps/gone.bsp") + "'");
}

TEST_F(MapToUseTest, FileNamesThatCouldReachTheEngineAreRefusedBeforeAnyCopy) {
    // Each name holds a character such as ;, ", a line break, a tab, *, : or |. Each is refused
    // with a critical box before any copy, and its source stays even with /delfile.
    for (const char* name :
         {"a;quit.bsp", "a\"b.bsp", "a\nb.bsp", "a\tb.bsp", "a*b.bsp", "a:b.bsp", "a|b.dm2"}) {
        SCOPED_TRACE(name);
        const QString source = Download(QString::fromLatin1(name));
        // A fresh prompter for each name lets each case expect exactly one call.
        ScriptedPrompter local;
        local.answer(Answer::Ok);
        const ProgramState state("/delfile");
        EXPECT_EQ(MapToUse(source, "", "baseq2", state, local), std::nullopt);
        ASSERT_EQ(local.calls().size(), 1);
        EXPECT_EQ(local.calls()[0].icon, Prompter::Icon::Critical);
        EXPECT_TRUE(QFile::exists(source));
    }
    // No refused name reached baseq2/maps.
    EXPECT_TRUE(QDir(tree.file("baseq2/maps")).isEmpty());
}

// ProcessCommandLine against a fake window.
class ProcessCommandLineTest : public testing::Test {
  protected:
    // The text is split at blanks outside double quotes, as ProgramState does for a single line.
    void Run(const QString& line) { Run(ProgramState(line)); }
    // Each Run replaces the state from the previous one, but settings, runs, waits and ended carry
    // over. Tests therefore reset ended by hand where a later check needs it.
    void Run(ProgramState given) {
        state = std::make_unique<ProgramState>(std::move(given));
        SwitchActions actions;
        // Setting the host name shows whether a later /hostname: switch overrides the loaded
        // profile.
        actions.LoadProfile = [this](const QString& path) {
            loaded << path;
            settings.cboHostName = "from profile";
        };
        // ReadSettings and ApplySettings both use the fixture's settings, so every change a switch
        // makes lands in that field.
        actions.ReadSettings = [this] { return settings; };
        actions.ApplySettings = [this](const LaunchSettings& s) { settings = s; };
        actions.RunQuake = [this] { ++runs; };
        actions.Wait = [this](int seconds) { waits << seconds; };
        // Close sets the flag that Ended reports, which lets ProcessCommandLine see that the
        // window has gone.
        actions.Close = [this] { ended = true; };
        actions.Ended = [this] { return ended; };
        ProcessCommandLine(*state, prompter, actions);
    }

    FakeQuakeTree tree;
    ScriptedPrompter prompter;
    std::unique_ptr<ProgramState> state;
    LaunchSettings settings;
    QStringList loaded;
    int runs = 0;
    QList<int> waits;
    bool ended = false;
};

TEST_F(ProcessCommandLineTest, ValuesSetTheirControls) {
    // The directory is in upper case, yet /mod:ctf finds it without a prompt and sets the patch to
    // "ctf".
    QDir().mkpath(tree.file("CTF"));
    // Starting from 0 shows that /joingame turns the multiplayer options on.
    settings.chkMPOptions = 0;
    Run("/FragLimit:20 /timelimit:15 /maxclients:8 /HOSTNAME:Snowfall /joingame "
        "/addcom:\"+set logfile 1\" /dmflag:17abc /mod:ctf /map:Q2DM1");
    EXPECT_EQ(settings.txtFrag, "20");
    EXPECT_EQ(settings.txtTime, "15");
    EXPECT_EQ(settings.txtMaxPlayers, "8");
    // Host and map names are lowercased. /dmflag:17abc is read as 17.
    EXPECT_EQ(settings.cboHostName, "snowfall");
    EXPECT_TRUE(settings.Joining());
    EXPECT_EQ(settings.chkMPOptions, 1);
    EXPECT_EQ(settings.cboAddidCommand, "+set logfile 1");
    // 17: bits 1 and 16; boxes 0 and 1 show their bits inverted.
    EXPECT_EQ(settings.chkDMFlag[0], 0);
    EXPECT_EQ(settings.chkDMFlag[1], 1);
    EXPECT_EQ(settings.chkDMFlag[4], 1);
    EXPECT_EQ(settings.cboPatchName, "ctf");
    EXPECT_EQ(settings.cboMapName, "q2dm1");
    // Without /go:, nothing runs and nothing closes.
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(prompter.calls().isEmpty());

    // Within one line, the later switch wins, so /hostgame replaces /joingame. /multi:off clears
    // the options, and an empty /mod: clears the patch.
    Run("/joingame /hostgame /multi:off /mod:\"\"");
    EXPECT_TRUE(settings.Hosting());
    EXPECT_EQ(settings.chkMPOptions, 0);
    EXPECT_EQ(settings.cboPatchName, "");
}

#ifndef Q_OS_WIN
// A file manager's path is one argument: a blank before a double quote neither cuts it short
// (to another file that would be copied and deleted) nor lets it through.
TEST_F(ProcessCommandLineTest, AMapPathIsItsWholeArgument) {
    QTemporaryDir downloads;
    // "dl/q" is the text before the blank in the map path, so a path cut at that blank would reach
    // this file.
    const QString other = WriteTestFile(downloads.path(), "dl/q", "other file");
    prompter.answer(Answer::Ok);
    Run(ProgramState::FromArguments(
        {"/map:" + downloads.path() + "/dl/q y/b\"c.bsp", "/delfile", "/go:now", "/end"}));
    // The refusal box closes the window, because the line has /go:now and /end, and Quake never
    // runs.
    EXPECT_TRUE(ended);
    EXPECT_EQ(runs, 0);
    // The title names only the file, with its double quote.
    EXPECT_EQ(prompter.titles(), QStringList{"Can't Use 'b\"c.bsp'"});
    EXPECT_EQ(ReadTestFile(other), "other file");
    EXPECT_FALSE(QFile::exists(tree.file("baseq2/q")));

    // The map exists under a folder in upper case, and the value resolves to "dm/arena".
    tree.write("baseq2/maps/DM/Arena.bsp");
    ended = false;
    Run(ProgramState::FromArguments({"/map:DM/Arena", "/go:wait 2"}));
    EXPECT_FALSE(ended);
    EXPECT_EQ(settings.cboMapName, "dm/arena");
    EXPECT_EQ(waits, QList<int>{2});
    // The count is still 1, so /go:wait 2 asked nothing further.
    EXPECT_EQ(prompter.calls().size(), 1);
}
#endif

TEST_F(ProcessCommandLineTest, UseLoadsTheProfileWithMvnAddedAndSwitchesOverrideIt) {
    // /use: is given without an extension, and ".mvn" is added to find the file.
    const QString profile = tree.write("Tonight.mvn");
    Run("/use:" + tree.file("Tonight") + " /hostname:late");
    EXPECT_EQ(loaded, QStringList{profile});
    // The profile loads before the other switches, which then override it.
    EXPECT_EQ(settings.cboHostName, "late");

    // One answer for each "Settings File Does Not Exist" box below.
    prompter.answer(Answer::Ok).answer(Answer::Cancel);
    Run("/use:nothere /hostname:x");
    EXPECT_FALSE(ended);
    // Without /go:, the box leaves the window open and the later switch still applies.
    EXPECT_EQ(settings.cboHostName, "x");
    Run("/use:nothere /hostname:y /go:now");
    // Here the box is answered Cancel and the line has /go:now. The window closes without a run,
    // and /hostname:y is not applied.
    EXPECT_TRUE(ended);
    EXPECT_EQ(settings.cboHostName, "x"); // nothing after the close
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(prompter.titles(),
              QStringList({"Settings File Does Not Exist", "Settings File Does Not Exist"}));
    EXPECT_EQ(prompter.calls()[0].text, "The Morvane settings file specified in the command "
                                        "line\r\ndoes not exist (nothere.mvn).");
}

TEST_F(ProcessCommandLineTest, ModNotFound) {
    prompter.answer(Answer::Ok).answer(Answer::Cancel);
    Run("/mod:nomod /map:x");
    // The map after the unknown mod still applies, since the window stays open.
    EXPECT_EQ(settings.cboMapName, "x");
    EXPECT_FALSE(ended);
    Run("/mod:nomod /map:y /go:now");
    EXPECT_TRUE(ended);
    // With /go:now, the window closes after the box, so /map:y never takes effect.
    EXPECT_EQ(settings.cboMapName, "x");
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(prompter.calls()[0].text,
              "The 'nomod' mod specified in the command line was not found\r\nin the Quake "
              "directory.");
}

TEST_F(ProcessCommandLineTest, GoModes) {
    Run("/go:now /end");
    // /go:now runs once, and /end then closes the window.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ended);

    ended = false;
    // The first "Start Now?" box is answered No, which skips both the run and the /end close. The
    // second is answered Yes, which runs, but without /end the window stays open.
    prompter.answer(Answer::No).answer(Answer::Yes);
    Run("/go:ask /end");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(ended);
    Run("/go:ask /hostname:snowfall");
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(ended);
    EXPECT_EQ(prompter.titles(), QStringList({"Start Now?", "Start Now?"}));

    // A wait passes its seconds to Wait and neither runs nor closes.
    Run("/go:wait 3");
    EXPECT_EQ(waits, QList<int>{3});
    EXPECT_FALSE(ended);
}

TEST_F(ProcessCommandLineTest, WaitsThatCannotBeAWaitAndUnknownModes) {
    // One Ok for each of the three boxes.
    prompter.answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
    Run("/go:wait 0");
    // 40000 is over 32767, so WaitDelay gives 0 here as well, and the same "/go:wait x Failed!"
    // box appears as for 0.
    Run("/go:wait 40000");
    EXPECT_FALSE(ended);
    Run("/go:sometime");
    EXPECT_FALSE(ended);
    EXPECT_TRUE(waits.isEmpty());
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(prompter.calls().size(), 3);
    EXPECT_EQ(prompter.calls()[0].title, "/go:wait x Failed!");
    EXPECT_EQ(prompter.calls()[0].text,
              "/go:wait x failed: unable to detremin delay\r\nNote x MUST be at least 1");
    // The box for an unknown mode has no icon and no title.
    EXPECT_EQ(prompter.calls()[2].icon, Prompter::Icon::None);
    EXPECT_EQ(prompter.calls()[2].title, "");
    EXPECT_EQ(prompter.calls()[2].text,
              "/go: command line option not understood. /go: usage is :\r\n"
              "/go:<now|ask|wait x>\r\nWhere x is the number of seconds to wait");

    prompter.answer(Answer::Ok);
    // With no number at all, WaitDelay gives nullopt. After its box, the window closes, unlike the
    // failed waits above.
    Run("/go:wait");
    EXPECT_TRUE(ended);
}

} // namespace

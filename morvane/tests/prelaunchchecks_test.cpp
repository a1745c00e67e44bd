/*
 * Checks CheckOKRun, the set of questions asked before the game is started, against a fake Quake
 * tree and a scripted prompter. The fixture's Check builds a fresh ProgramState from an optional
 * command line and wires up both actions. The log-found action records the game directory it is
 * given and sets LaunchAllowed from logDialogAllows, standing in for the user's choice in that
 * dialog. The password action counts focus requests. Settings, options and the prompter live in
 * the fixture, so a test can change them between calls, and queued answers are used in order
 * across calls.
 */
#include "launch/prelaunchchecks.h"
#include "launch/programstate.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"

#include <gtest/gtest.h>

namespace {

using Answer = Prompter::Answer;

class CheckOKRunTest : public testing::Test {
  protected:
    // With no line, the state gets an empty command line. The lambda holds state by reference,
    // which stays valid only while CheckOKRun runs inside this call.
    bool Check(const QString& line = QString()) {
        ProgramState state(line);
        CheckActions actions;
        actions.ShowLogFound = [this, &state](const QString& dir) {
            logDirs << dir;
            state.LaunchAllowed = logDialogAllows;
        };
        actions.FocusPassword = [this] { ++passwordFocus; };
        return CheckOKRun(settings, options, state, prompter, actions);
    }

    FakeQuakeTree tree;
    ScriptedPrompter prompter;
    LaunchSettings settings; // hosting a listen server, no map
    LauncherOptions options;
    QStringList logDirs;
    bool logDialogAllows = true;
    int passwordFocus = 0;
};

TEST_F(CheckOKRunTest, SkippedWhenOffOrNocheck) {
    tree.write("baseq2/qconsole.log");
    settings.cboAddidCommand = "+set logfile 1 +demomap x.dm2";
    settings.cboMapName = "q2dm1";
    settings.chkPassword = 1;
    // Each setting above would raise a question or the log dialog on its own. With /NoCheck on the
    // command line, or with CheckAllErrors off, none of them does.
    EXPECT_TRUE(Check("/NoCheck"));
    options.CheckAllErrors = false;
    EXPECT_TRUE(Check());
    EXPECT_TRUE(prompter.calls().isEmpty());
    EXPECT_TRUE(logDirs.isEmpty());
}

TEST_F(CheckOKRunTest, DemoWithAMap) {
    settings.cboAddidCommand = "+DemoMap x.dm2";
    settings.cboMapName = "q2dm1";
    prompter.answer(Answer::Cancel);
    // Cancel stops the launch and leaves the map alone; the later Yes clears the map and lets the
    // launch go on.
    EXPECT_FALSE(Check());
    EXPECT_EQ(settings.cboMapName, "q2dm1");
    prompter.answer(Answer::Yes);
    EXPECT_TRUE(Check());
    EXPECT_EQ(settings.cboMapName, ""); // cleared; the empty map then asks nothing more
    EXPECT_EQ(prompter.titles(), QStringList({"Clear Map Name?", "Clear Map Name?"}));
    EXPECT_EQ(prompter.calls()[0].buttons, Prompter::Buttons::YesNoCancel);
    EXPECT_EQ(prompter.calls()[0].text, "You have chosen to play a demo.\r\n"
                                        "But you have also chosen a map.\r\n"
                                        "Quake2 will start on the map and not play the demo.\r\n"
                                        "Do you want to clear the map name?");
}

TEST_F(CheckOKRunTest, JoiningWithADemoAskedAlsoWithMultiplayerOff) {
    // optHost selects joining, and the demo question is still asked with chkMPOptions off.
    settings.optHost = {false, true};
    settings.chkMPOptions = 0;
    // The map name ending in .DM2 is what makes this a demo.
    settings.cboMapName = "Demo1.DM2";
    prompter.answer(Answer::No).answer(Answer::Yes);
    EXPECT_FALSE(Check());
    EXPECT_TRUE(Check());
    EXPECT_EQ(prompter.titles(), QStringList({"Join Game And Playdemo, Continue?",
                                              "Join Game And Playdemo, Continue?"}));
    EXPECT_EQ(prompter.calls()[0].text,
              "You have selected to join a game, but\r\nyou are also attempting to play a "
              "demo.Continue running Quake2?");
}

TEST_F(CheckOKRunTest, OldConsoleLogOpensTheDialogForTheGameDirectory) {
    settings.cboMapName = "q2dm1";
    tree.write("baseq2/qconsole.log");
    tree.write("ctf/qconsole.log");
    // The dialog opens only when logfile is set to a non-zero value and the chosen game directory
    // holds a qconsole.log. An empty patch means baseq2, so "+set logfile 2" with ctf opens it,
    // while "mod" has no log.
    const struct {
        const char* extra;
        const char* patch;
        bool opens;
    } cases[] = {
        {"+set logfile 1", "", true},
        {"+set logfile 0", "", false},
        {"+set logfile 2", "ctf", true},
        {"+set logfile 1", "mod", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra + std::string(" in ") + c.patch);
        logDirs.clear();
        settings.cboAddidCommand = c.extra;
        settings.cboPatchName = c.patch;
        EXPECT_TRUE(Check());
        EXPECT_EQ(logDirs.size(), c.opens ? 1 : 0);
    }
    settings.cboPatchName = "ctf";
    settings.cboAddidCommand = "+set logfile 1";
    logDirs.clear();
    // When the dialog refuses, the launch stops without any prompt, and the dialog was given ctf.
    logDialogAllows = false;
    EXPECT_FALSE(Check());
    EXPECT_EQ(logDirs, QStringList{"ctf"});
    EXPECT_TRUE(prompter.calls().isEmpty());
}

TEST_F(CheckOKRunTest, NoMapAskedOnlyForAHostedMultiplayerGame) {
    prompter.answer(Answer::No);
    // A map name of blanks only counts as no map.
    settings.cboMapName = "   ";
    EXPECT_FALSE(Check());
    EXPECT_EQ(prompter.titles(), QStringList{"No Map, Continue?"});
    EXPECT_EQ(prompter.calls()[0].text, "No map selected!\r\nAre you sure you want to continue?");
    settings.optHost = {false, true};
    EXPECT_TRUE(Check());
    settings.optHost = {true, false};
    settings.chkMPOptions = 0;
    EXPECT_TRUE(Check());
    // Only hosting with multiplayer on asks. Joining, or hosting with chkMPOptions at 0, goes on
    // silently, so the prompter saw just the first question.
    EXPECT_EQ(prompter.calls().size(), 1);
}

TEST_F(CheckOKRunTest, Password) {
    settings.cboMapName = "q2dm1";
    settings.chkPassword = 1;
    const struct {
        const char* password;
        const char* title;
        const char* text;
    } cases[] = {
        {"", "No Password!", "You must enter a password or disable the password option"},
        {"  ", "Not A Valid Password!", "   is not a valid password!"},
        {"a;b", "Not A Valid Password!", "a;b is not a valid password!"},
    };
    for (const auto& c : cases) {
        // A prompter per case keeps each case's calls apart, while passwordFocus keeps counting
        // across all of them.
        ScriptedPrompter local;
        local.answer(Answer::Ok);
        settings.txtPassword = c.password;
        ProgramState state;
        // Actions built in place: the log action does nothing and the password action counts focus
        // requests. An empty password, a blank-only one and one holding a semicolon are each
        // refused with an information box that quotes the password as entered.
        EXPECT_FALSE(CheckOKRun(settings, options, state, local,
                                {[](const QString&) {}, [this] { ++passwordFocus; }}));
        ASSERT_EQ(local.calls().size(), 1);
        EXPECT_EQ(local.calls()[0].icon, Prompter::Icon::Information);
        EXPECT_EQ(local.calls()[0].title, c.title);
        EXPECT_EQ(local.calls()[0].text, c.text);
    }
    // Three refusals gave three focus requests.
    EXPECT_EQ(passwordFocus, 3);
    settings.txtPassword = "secret";
    EXPECT_TRUE(Check());
}

} // namespace

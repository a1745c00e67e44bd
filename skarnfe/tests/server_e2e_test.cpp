/*
 * Checks that BatchLine's output means to a real Quake 1 server what the settings ask for. Each
 * test fills a RunSettings, builds the line and compares the server's reported values in query
 * order, so adding or moving a query changes every expectation. SetUp skips every test when the
 * server or an unshared network namespace is unavailable, since Console needs both.
 */
#include "launch/commandline.h"
#include "platform/commandlinesplit.h"

#include "support/printers.h"
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Hands the arguments of a Skarn.bat line to Debian's darkplaces-server, a Quake 1 server that
// runs without game data, in an empty network namespace, and returns what its console says.
// Before the line the GLQuake variables are created with the opposite values, so only the
// line's own commands can set them; after it the console is asked for every value.
class QuakeServerTest : public testing::Test {
  protected:
    void SetUp() override {
        server = QStandardPaths::findExecutable("darkplaces-server");
        // /usr/games is searched as well because it is often outside PATH.
        if (server.isEmpty())
            server = QStandardPaths::findExecutable("darkplaces-server", {"/usr/games"});
        if (server.isEmpty())
            GTEST_SKIP() << "Quake 1 server test skipped: darkplaces-server is not installed "
                            "(tools/deps.sh installs it)";
        // Every Console call runs the server under unshare -n, so a namespace that cannot be made
        // skips the test instead of failing it.
        QProcess probe;
        probe.start("unshare", {"-n", "true"});
        if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0)
            GTEST_SKIP() << "Quake 1 server test skipped: unshare -n cannot run here";
    }

    QStringList Console(const QString& batchLine) {
        // Each call gets a new base with empty id1 and skarn directories, removed when the call
        // returns.
        QTemporaryDir base;
        QDir(base.path()).mkpath("id1");
        QDir(base.path()).mkpath("skarn");
        QStringList arguments = platform::SplitCommandLine(batchLine);
        // The first word is the program the line would start; the server takes its place.
        arguments.removeFirst();
        QStringList queries;
        for (const char* name :
             {"skill", "deathmatch", "coop", "teamplay", "timelimit", "fraglimit", "hostname",
              "maxplayers", "gamedir", "r_shadows", "gl_polyblend", "gl_flashblend"})
            queries << QString("+") + name;
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The presets come first and the queries after the line's arguments, so each reported
        // value is the one left once the line has run; +quit then ends the server.
        process.start("unshare", QStringList{"-n", server, "-basedir", base.path(), "-nohome",
                                             "+set", "r_shadows", "0", "+set", "gl_polyblend", "1",
                                             "+set", "gl_flashblend", "1"} +
                                     arguments + queries + QStringList{"+quit"});
        // A server still running after 30 seconds is killed and the test fails, though whatever it
        // printed is still returned.
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "the server did not quit";
        }
        return QString::fromLocal8Bit(process.readAll()).split('\n');
    }

    // The console lines that report a variable ("skill" is "2" ["1"]) or the game directory.
    static QStringList Reports(const QStringList& console) {
        QStringList reports;
        for (const QString& line : console) {
            if (line.startsWith('"'))
                reports << line.section(" [", 0, 0);
            else if (line.startsWith("gamedirs active:"))
                reports << line.trimmed();
        }
        return reports;
    }

    QString server;
};

TEST_F(QuakeServerTest, WorkedExampleLine) {
    RunSettings s;
    s.CheckBox21 = s.CheckBox18 = s.CheckBox22 = true;
    s.IntEdit11 = "800";
    s.IntEdit12 = "600";
    s.IntEdit1 = "2";
    s.Edit1 = "Ranger";
    s.IntEdit2 = "4";
    s.IntEdit3 = "12";
    s.CheckBox6 = true;
    s.RadioButton3 = true;
    s.CheckBox4 = true;
    s.IntEdit8 = "8";
    s.CheckBox2 = true;
    s.IntEdit6 = "15";
    s.CheckBox3 = true;
    s.IntEdit7 = "20";
    s.editExtra = " -zone 512";
    s.lblMapName = "e1m1";
    // This is the same line the end-to-end run test expects in Skarn.bat.
    const QString line = BatchLine(s);
    ASSERT_EQ(line, "glquake.exe +skill 2 +name \"Ranger\" +color 4 12 -nocdaudio +deathmatch 1 "
                    "-listen 8 +timelimit 15 +fraglimit 20 -width 800 -height 600 -bpp 16 "
                    "+r_shadows 1 -zone 512 -game skarn +map e1m1");
    // hostname keeps the server's UNNAMED because the line names none, maxplayers 8 comes from
    // -listen 8, and gl_polyblend and gl_flashblend stay at their preset 1.
    EXPECT_EQ(
        Reports(Console(line)),
        QStringList({"\"skill\" is \"2\"", "\"deathmatch\" is \"1\"", "\"coop\" is \"0\"",
                     "\"teamplay\" is \"0\"", "\"timelimit\" is \"15\"", "\"fraglimit\" is \"20\"",
                     "\"hostname\" is \"UNNAMED\"", "\"maxplayers\" is \"8\"",
                     "gamedirs active: skarn", "\"r_shadows\" is \"1\"",
                     "\"gl_polyblend\" is \"1\"", "\"gl_flashblend\" is \"1\""}));
}

TEST_F(QuakeServerTest, CooperativeDedicatedLine) {
    RunSettings s;
    s.RadioButton1 = false;
    s.RadioButton2 = true;
    s.IntEdit4 = "1";
    s.RadioButton4 = true;
    s.CheckBox4 = true;
    s.IntEdit8 = "4";
    s.CheckBox1 = true;
    s.IntEdit5 = "1";
    s.IntEdit1 = "3";
    s.CheckBox15 = true;
    s.Edit2 = "Skarn Coop";
    s.CheckBox21 = s.CheckBox19 = s.CheckBox20 = true;
    s.lblMapName = "skstart";
    // The line sets no deathmatch; a dedicated server holds its own until a map starts.
    const QStringList reports =
        Reports(Console(BatchLine(s))).filter(QRegularExpression("^(?!\"deathmatch\")"));
    // Here gl_polyblend and gl_flashblend report 0 against their preset 1, so this line sets both,
    // while r_shadows keeps its preset 0.
    EXPECT_EQ(reports,
              QStringList({"\"skill\" is \"3\"", "\"coop\" is \"1\"", "\"teamplay\" is \"1\"",
                           "\"timelimit\" is \"0\"", "\"fraglimit\" is \"0\"",
                           "\"hostname\" is \"Skarn Coop\"", "\"maxplayers\" is \"4\"",
                           "gamedirs active: skarn", "\"r_shadows\" is \"0\"",
                           "\"gl_polyblend\" is \"0\"", "\"gl_flashblend\" is \"0\""}));
}

} // namespace

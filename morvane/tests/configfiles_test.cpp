/*
 * Tests the config-file helpers: FindConf picks the main config in baseq2, ConfigSearch lists a
 * game directory's configs by group, SafeExecName and AlreadyInCommandLine guard inserted
 * commands, and NewConfig creates a config and offers its exec line to autoexec.cfg. The fixture
 * works in a fresh temporary directory that it makes current, so relative paths such as "baseq2"
 * and "mod" resolve inside it. Dialogs run through ScriptedPrompter, whose recorded calls are
 * checked for title, text and proposal.
 */
#include "content/configfiles.h"
#include "content/insertcommand.h"

#include "support/scriptedprompter.h"
#include "support/temptree.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ConfigFilesTest : public ::testing::Test {
  protected:
    // Writes a file under the temporary directory, empty by default, and returns WriteTestFile's
    // result.
    QString write(const QString& relative, const QByteArray& content = {}) {
        return WriteTestFile(dir_.path(), relative, content);
    }
    QByteArray read(const QString& relative) { return ReadTestFile(dir_.filePath(relative)); }

    // dir_ is declared before cwd_, so the directory exists when it is made current and is removed
    // only after cwd_ has been destroyed.
    QTemporaryDir dir_;
    CurrentDirectoryScope cwd_{dir_.path()};
};

QStringList Captions(const QList<ConfigFile>& configs) {
    QStringList captions;
    for (const ConfigFile& c : configs)
        captions.push_back(c.caption);
    return captions;
}

// The first line NewConfig writes: today's date in the system locale's short format, in the local
// 8-bit encoding, ending in CRLF.
QByteArray CreatedLine() {
    return "//created on " +
           QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toLocal8Bit() +
           "\r\n";
}

} // namespace

// The result is in upper case. Each newly written file takes over, so custom.cfg is preferred over
// autoexec.cfg, which is preferred over server.cfg.
TEST_F(ConfigFilesTest, FindConfTakesTheFirstPatternThatFindsAFile) {
    EXPECT_EQ(FindConf(), "");
    write("baseq2/server.cfg");
    EXPECT_EQ(FindConf(), "SERVER.CFG");
    write("baseq2/autoexec.cfg");
    EXPECT_EQ(FindConf(), "AUTOEXEC.CFG");
    write("baseq2/Custom.cfg");
    EXPECT_EQ(FindConf(), "CUSTOM.CFG");
}

// Every group in its order, the main config left out everywhere, custom.cfg (not the main
// config here) found twice, the folder prefixes written as given whatever the disk says, and
// on Linux the exec name spelled as on disk.
TEST_F(ConfigFilesTest, SearchListsEveryGroupInOrder) {
    write("mod/a.cfg");
    write("mod/custom.cfg");
    write("mod/b.scr");
    write("mod/user.txt");
    // USER.CFG is passed as the main config below. It and macro/user.cfg are both left out,
    // whatever their case.
    write("mod/USER.CFG");
    write("mod/CONFIGS/bots.cfg");
    write("mod/config/c.cfg");
    write("mod/scripts/s.cfg");
    write("mod/Macros/m.cfg");
    write("mod/macro/n.cfg");
    write("mod/macro/user.cfg");
    // A .txt file inside a folder is not listed; only the top level lists .txt.
    write("mod/scripts/notacfg.txt");

    const QList<ConfigFile> found = ConfigSearch("mod", "USER.CFG");
    QStringList captions = Captions(found);
    // Listing order within a group is the file system's: compare the groups as sets.
    auto take = [&captions](qsizetype n) {
        QStringList group = captions.mid(0, n);
        captions.remove(0, std::min(n, captions.size()));
        group.sort();
        return group;
    };
    // Groups in order: *.cfg, *.scr, custom.cfg again, *.txt, then the folders Configs, Config,
    // Scripts, Macros and Macro.
    EXPECT_EQ(take(2), (QStringList{"a.cfg", "custom.cfg"}));
    EXPECT_EQ(take(1), QStringList{"b.scr"});
    EXPECT_EQ(take(1), QStringList{"custom.cfg"});
    EXPECT_EQ(take(1), QStringList{"user.txt"});
    EXPECT_EQ(captions, (QStringList{"Configs\\bots.cfg", "Config\\c.cfg", "Scripts\\s.cfg",
                                     "Macros\\m.cfg", "Macro\\n.cfg"}));
    // The fifth from last is the first folder entry, bots.cfg.
    const ConfigFile bots = found[found.size() - 5];
#ifdef Q_OS_WIN
    EXPECT_EQ(bots.execName, "Configs\\bots.cfg");
#else
    // Elsewhere the exec name uses the folder as spelt on disk, with a forward slash, while the
    // caption keeps "Configs\".
    EXPECT_EQ(bots.execName, "CONFIGS/bots.cfg");
    EXPECT_EQ(found[found.size() - 2].execName, "Macros/m.cfg");
#endif
    // A missing directory gives an empty list.
    EXPECT_TRUE(ConfigSearch("missing", QString()).isEmpty());
}

TEST(ExecNameTest, NamesTheEngineWouldSplitAreUnsafe) {
    EXPECT_TRUE(SafeExecName("configs/my_bots.cfg"));
    // A semicolon, quote, line break, tab or blank refuses a name; slashes and underscores pass.
    for (const char* name : {"a;quit.cfg", "a\"b.cfg", "a\nb.cfg", "a\tb.cfg", "my bots.cfg"})
        EXPECT_FALSE(SafeExecName(QString::fromLatin1(name))) << name;
}

// The command acts as a case-insensitive pattern matched anywhere in the text: "+set cheats 1" is
// found inside "+set cheats 10". '#' matches a digit and a closed "[...]" matches one listed
// character. An unclosed or backward bracket is matched as literal text.
TEST(AlreadyInCommandLineTest, PatternsKeepTheirMeaningAndMalformedOnesAreText) {
    struct Case {
        const char* text;
        const char* command;
        bool found;
    } cases[] = {
        {"+SET CHEATS 1", "+set cheats 1", true},
        {"+set cheats 10", "+set cheats 1", true},
        {"+set logfile 1", "+set cheats 1", false},
        {"+exec bots1.cfg", "+exec bots#.cfg", true}, // '#' stays a digit
        {"+exec [clan.cfg", "+exec [clan.cfg", true}, // unclosed '['
        {"+exec [Clan.cfg", "+exec [clan.cfg", true},
        {"+exec clan.cfg", "+exec [clan.cfg", false},
        {"bind [z-a] x", "[z-a]", true}, // backward range
        {"bind a x", "[z-a]", false},
        {"+exec c.cfg", "+exec [abc].cfg", true}, // well-formed list
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlreadyInCommandLine(QString::fromLatin1(c.text), QString::fromLatin1(c.command)),
                  c.found)
            << c.text << " / " << c.command;
}

TEST_F(ConfigFilesTest, NewAutoexecHoldsTheDateAndTheAlwaysIncludedCommand) {
    write("baseq2/pak0.pak");
    ScriptedPrompter prompter;
    // The answer has no extension, so ".cfg" is appended.
    prompter.answerText("autoexec");
    QStringList opened;
    // The last argument receives the path of the new file to open, given below as
    // "baseq2\autoexec.cfg".
    NewConfig("baseq2", "baseq2", "+set vid_gamma 1", prompter,
              [&opened](const QString& p) { opened.push_back(p); });
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].title, "Enter Config Name");
    EXPECT_EQ(prompter.calls()[0].text, "Enter the filename of the new config (*.cfg)");
    EXPECT_EQ(prompter.calls()[0].proposal, "autoexec.cfg");
    EXPECT_EQ(read("baseq2/autoexec.cfg"), CreatedLine() + "+set vid_gamma 1\r\n");
    EXPECT_EQ(opened, QStringList{"baseq2\\autoexec.cfg"});
}

// A config of the mod's own name proposed in baseq2, the exec line appended after a last
// line without a line end, and a name holding a blank quoted in that line.
TEST_F(ConfigFilesTest, NewConfigOffersItsExecLineToTheAutoexec) {
    // The last line has no line end, so NewConfig must add one before the exec line.
    write("baseq2/autoexec.cfg", "bind x quit");
    ScriptedPrompter prompter;
    prompter.answerText("MAD.cfg").answer(Prompter::Answer::Yes);
    NewConfig("baseq2", "MAD", "+set never 1", prompter, [](const QString&) {});
    ASSERT_EQ(prompter.calls().size(), 2);
    EXPECT_EQ(prompter.calls()[0].proposal, "MAD.cfg");
    EXPECT_EQ(prompter.calls()[1].title, "Add To Autoexec.cfg");
    EXPECT_EQ(prompter.calls()[1].text,
              "Do you want 'exec MAD.cfg' added to the autoexec.cfg\r\nin baseq2?");
    EXPECT_EQ(read("baseq2/MAD.cfg"), CreatedLine());
    // A CRLF completes the old last line, then the exec line and an empty line follow.
    EXPECT_EQ(read("baseq2/autoexec.cfg"), "bind x quit\r\nexec MAD.cfg\r\n\r\n");

    // The name holds a blank, so the exec line quotes it. No name is proposed, since MAD.cfg now
    // exists.
    prompter.answerText("my bots").answer(Prompter::Answer::Yes);
    NewConfig("baseq2", "MAD", QString(), prompter, [](const QString&) {});
    EXPECT_EQ(prompter.calls()[2].proposal, "") << "MAD.cfg exists now";
    EXPECT_EQ(read("baseq2/autoexec.cfg"),
              "bind x quit\r\nexec MAD.cfg\r\n\r\n\r\nexec \"my bots.cfg\"\r\n\r\n");

    // Answering No still creates x.cfg, but leaves autoexec.cfg as it was.
    prompter.answerText("x").answer(Prompter::Answer::No);
    NewConfig("baseq2", "MAD", QString(), prompter, [](const QString&) {});
    EXPECT_EQ(read("baseq2/x.cfg"), CreatedLine());
    EXPECT_EQ(read("baseq2/autoexec.cfg"),
              "bind x quit\r\nexec MAD.cfg\r\n\r\n\r\nexec \"my bots.cfg\"\r\n\r\n");
    // Every scripted answer was used.
    EXPECT_TRUE(prompter.exhausted());
}

// Each case answers the name box. Refused names get an Ok for their error box. The one accepted
// name gets a No for the autoexec question. The empty answer cancels without a further box.
TEST_F(ConfigFilesTest, NewConfigRefusals) {
    write("mad/autoexec.cfg");
    write("mad/mad.cfg");
    struct Case {
        const char* answer;
        const char* title;
        const char* text;
    } cases[] = {
        {"TEST.CFG", nullptr, nullptr}, // no match of "*.cfg": TEST.CFG.cfg
        {"a:b", "Invalid File Name!", "a:b.cfg is not a valid file name"},
        // A pasted line break would also reach autoexec.cfg as commands of their own.
        {"evil\nquit\n", "Invalid File Name!", "evil\nquit\n.cfg is not a valid file name"},
        {"a\tb.cfg", "Invalid File Name!", "a\tb.cfg is not a valid file name"},
        {"AUTOEXEC.cfg", "File Already Exists", "AUTOEXEC.cfg already exsits in mad"},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ScriptedPrompter prompter;
        prompter.answerText(QString::fromLatin1(c.answer));
        if (c.title)
            prompter.answer(Prompter::Answer::Ok);
        else if (c.answer[0] != '\0')
            prompter.answer(Prompter::Answer::No); // no exec line in autoexec.cfg
        NewConfig("mad", "mad", QString(), prompter, [](const QString&) {});
        // No name is proposed, because mad.cfg already exists in the mad directory.
        EXPECT_EQ(prompter.calls()[0].proposal, "") << "mad.cfg exists and mad is the directory";
        if (c.title) {
            ASSERT_EQ(prompter.calls().size(), 2) << c.answer;
            EXPECT_EQ(prompter.calls()[1].title, c.title);
            EXPECT_EQ(prompter.calls()[1].text, c.text);
        }
        EXPECT_TRUE(prompter.exhausted()) << c.answer;
    }
    EXPECT_EQ(read("mad/TEST.CFG.cfg"), CreatedLine());
    // Every case answered No or was refused, so autoexec.cfg stays empty.
    EXPECT_EQ(read("mad/autoexec.cfg"), "");
    // The count includes "." and ".."; TEST.CFG.cfg is the only file added.
    EXPECT_EQ(QDir(dir_.filePath("mad")).count(), 5u) << "., .., autoexec, mad, TEST.CFG.cfg";
}

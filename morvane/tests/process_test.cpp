/*
 * Tests the command-line helpers and the process starters of platform. SplitCommandLine is checked
 * against the Windows runtime's quoting rules, and RebuildCommandLine against how it quotes values
 * that hold blanks. StartProcessTest writes a shell script named quake2 under a Q2 directory. The
 * script records its working directory and arguments in a temporary file and renames it to
 * record.txt, so the polling reader never sees a half-written record.
 */
#include "platform/process.h"
#include "support/temptree.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The first word follows the program-name rule: backslashes stay as they are and each quote only
// switches quoting, as in the C:\q2 case. In later words, 2n backslashes before a quote give n and
// the quote switches quoting, and 2n+1 give n and a literal quote. Inside quotes a doubled quote
// gives one quote and quoting goes on. An unclosed quote runs to the end, and an empty quoted pair
// is kept as an empty argument.
TEST(SplitCommandLineTest, WindowsRuntimeRules) {
    const struct {
        const char* line;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"Quake2.exe", {"Quake2.exe"}},
        {"Quake2.exe  +set game ctf  ", {"Quake2.exe", "+set", "game", "ctf"}},
        {"q\t+map\tbase1", {"q", "+map", "base1"}},
        {"\"C:\\Program Files\"\\q2\\Quake2.exe x", {"C:\\Program Files\\q2\\Quake2.exe", "x"}},
        {"C:\\q2\\\"a b\\\"\\x.exe y", {"C:\\q2\\a b\\\\x.exe", "y"}},
        {"p \"a b c\" d e", {"p", "a b c", "d", "e"}},
        {"p \"ab\\\"c\" \"\\\\\" d", {"p", "ab\"c", "\\", "d"}},
        {"p a\\\\\\b d\"e f\"g h", {"p", "a\\\\\\b", "de fg", "h"}},
        {"p a\\\\\\\"b c d", {"p", "a\\\"b", "c", "d"}},
        {"p a\\\\\\\\\"b c\" d e", {"p", "a\\\\b c", "d", "e"}},
        {"p a\"b\"\" c d", {"p", "ab\" c d"}},
        {"p \"\" x", {"p", "", "x"}},
        {"p +exec \"my server.cfg\"", {"p", "+exec", "my server.cfg"}},
        {"p trailing\\", {"p", "trailing\\"}},
        {"p \"unclosed arg", {"p", "unclosed arg"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::SplitCommandLine(c.line), c.expected) << c.line;
    }
}

// Arguments without blanks pass unchanged. One with a blank is quoted after its first colon when
// it has one, otherwise whole, so "/path:a:b c" becomes /path:"a:b c". A value already quoted is
// not quoted twice.
TEST(RebuildCommandLineTest, QuotesValuesHoldingBlanks) {
    const struct {
        QStringList arguments;
        const char* expected;
    } cases[] = {
        {{}, ""},
        {{"/debug", "/forcerun"}, "/debug /forcerun"},
        {{"/map:my maps/x.bsp"}, "/map:\"my maps/x.bsp\""},
        {{"/map:\"my maps/x.bsp\""}, "/map:\"my maps/x.bsp\""},
        {{"/home/me/my maps/x.bsp"}, "\"/home/me/my maps/x.bsp\""},
        {{"/path:a:b c", "/go:now"}, "/path:\"a:b c\" /go:now"},
        {{"/map:x", "/home/me/q2 maps/a.bsp"}, "/map:x \"/home/me/q2 maps/a.bsp\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::RebuildCommandLine(c.arguments), c.expected) << c.expected;
    }
}

class StartProcessTest : public testing::Test {
  protected:
    void SetUp() override {
        // The canonical form is used so that the expected text matches the working directory the
        // script records, even when the temporary path runs through a symbolic link.
        root_ = QFileInfo(temp_.path()).canonicalFilePath();
        const QString script =
            WriteTestFile(root_, "Q2/quake2",
                          "#!/bin/sh\n"
                          "pwd > record.tmp\n"
                          "for a in \"$@\"; do echo \"[$a]\" >> record.tmp; done\n"
                          "mv record.tmp record.txt\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Polls every 20 ms for up to ten seconds, since the started process runs on its own; thanks
    // to the rename, a record seen here is complete.
    QByteArray WaitForRecord() {
        const QString record = root_ + "/Q2/record.txt";
        QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(record) && !deadline.hasExpired()) {
            QThread::msleep(20);
        }
        return ReadTestFile(record);
    }

    QTemporaryDir temp_;
    QString root_;
};

TEST_F(StartProcessTest, FindsTheProgramWithoutExeAndCaseInTheWorkingDirectory) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a program without .exe (a script or a Linux engine) is the Linux mapping; "
                    "windows_process_test starts Quake2.exe";
#else
    // The line names Quake2.exe in q2, but only Q2/quake2 exists. The expected record shows that
    // the .exe is dropped, that directory and program are matched regardless of case, that the
    // program runs in Q2, and that the quoted "my mod" arrives as one argument.
    ASSERT_TRUE(
        platform::StartProcess("Quake2.exe +set game \"my mod\" +map base1", root_ + "/q2"));
    EXPECT_EQ(WaitForRecord(),
              root_.toLocal8Bit() + "/Q2\n[+set]\n[game]\n[my mod]\n[+map]\n[base1]\n");
#endif
}

TEST_F(StartProcessTest, FailsWhenNoProgramIsFound) {
    // No file matches Quake3, and an empty line names no program at all.
    EXPECT_FALSE(platform::StartProcess("Quake3.exe +map base1", root_ + "/Q2"));
    EXPECT_FALSE(platform::StartProcess("", root_ + "/Q2"));
}

TEST(OpenWithShellTest, MissingLocalFileFails) {
    QTemporaryDir temp;
    // The missing file is looked up in the given directory, and the call reports failure.
    EXPECT_FALSE(platform::OpenWithShell("missing.txt", temp.path()));
}

} // namespace

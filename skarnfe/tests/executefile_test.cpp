/*
 * Tests the launcher's platform layer: splitting a command line by the Windows quoting rules,
 * finding a program in a directory by name, and starting the batch file's line there. The last
 * part is checked through a shell script that records its working directory and its arguments.
 */
#include "platform/commandlinesplit.h"
#include "platform/executefile.h"

#include "support/printers.h"
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Blanks and tabs separate arguments, and an empty quoted pair stays an empty argument.
// Backslashes are literal unless they come before a quote, and a doubled quote inside quotes
// yields one literal quote.
TEST(SplitCommandLine, WindowsRules) {
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {"  glquake.exe  +skill 2\t+name \"Ranger\"",
         {"glquake.exe", "+skill", "2", "+name", "Ranger"}},
        {"quake.exe +name \"\" +map ", {"quake.exe", "+name", "", "+map"}},
        {"\"c:\\quake dir\\quake.exe\" a\\b", {"c:\\quake dir\\quake.exe", "a\\b"}},
        {"p \"Say \"hi\"\" x", {"p", "Say hi", "x"}},
        {"p a\\\\\"b c\" d\\\"e", {"p", "a\\b c", "d\"e"}},
        {"p \"a\"\"b\"", {"p", "a\"b"}},
        {"p +fraglimit 20-zone", {"p", "+fraglimit", "20-zone"}},
    };
    for (const auto& [line, parts] : cases)
        EXPECT_EQ(platform::SplitCommandLine(line), parts) << line.toStdString();
}

void WriteScript(const QString& path, const QByteArray& body) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    // The owner's execute bit makes the script startable as a program.
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// The started program runs on its own, so this polls every 20 ms for up to 10 seconds until the
// end marker shows the file is complete; it returns empty on timeout.
QByteArray WaitForFile(const QString& path) {
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            if (content.endsWith("end\n"))
                return content;
        }
        QThread::msleep(20);
    }
    return {};
}

TEST(FindProgram, IgnoresCaseAndFallsBackToTheNameWithoutExtension) {
    QTemporaryDir dir;
    WriteScript(dir.filePath("GLQuake"), "");
    WriteScript(dir.filePath("wq"), "");
    WriteScript(dir.filePath("wq.bat"), "");
    // glquake.exe matches GLQuake by ignoring case and dropping the extension, while WQ.BAT finds
    // the exact name wq.bat ahead of wq.
    EXPECT_EQ(platform::FindProgram(dir.path(), "glquake.exe"), dir.filePath("GLQuake"));
    EXPECT_EQ(platform::FindProgram(dir.path(), "WQ.BAT"), dir.filePath("wq.bat"));
    EXPECT_EQ(platform::FindProgram(dir.path(), "quake.exe"), "");
    EXPECT_FALSE(platform::StartCommandLine("quake.exe +skill 1", dir.path()));
}

TEST(ExecuteFile, StartsTheBatchLineInTheDirectory) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the stand-in game here is a shell script; on Windows run_e2e_test starts "
                    "Skarn.bat through the shell with a Windows stand-in";
#endif
    QTemporaryDir dir;
    WriteScript(dir.filePath("glquake"),
                "pwd > args.txt\nfor a in \"$@\"; do echo \"[$a]\" >> args.txt; done\n"
                "echo end >> args.txt\n");
    QFile batch(dir.filePath("Skarn.bat"));
    ASSERT_TRUE(batch.open(QIODevice::WriteOnly));
    // The trailing blank and CR LF after +map give no further argument, and the quoted name
    // arrives as a single argument.
    batch.write("glquake.exe +name \"Ranger Two\" -game skarn +map \r\n");
    batch.close();

    platform::ExecuteFile("Skarn.bat", "", dir.path(), 5);

    EXPECT_EQ(WaitForFile(dir.filePath("args.txt")),
              dir.path().toLocal8Bit() +
                  "\n[+name]\n[Ranger Two]\n[-game]\n[skarn]\n[+map]\nend\n");
}

} // namespace

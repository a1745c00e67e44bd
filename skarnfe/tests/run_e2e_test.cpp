/*
 * Drives the front end through two runs in one front-end directory: the first window gets the
 * worked example set on its components and is closed, and a second window then runs with what that
 * close saved. The run is checked twice: by the exact line in Skarn.bat, and by what the started
 * program records. On Windows that program is a copied recorder; elsewhere it is a shell script
 * writing ran.txt. WaitForFile polls for that record because the program runs beside the test
 * rather than inside it.
 */
#include "support/frontendfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

using RunEndToEndTest = FrontEndTest;

// Skarn.bat must hold exactly this line followed by CRLF, and the started program must receive it;
// -zone 512 comes from the extra text and sits between +r_shadows 1 and -game skarn.
const QByteArray WorkedExample =
    "glquake.exe +skill 2 +name \"Ranger\" +color 4 12 -nocdaudio +deathmatch 1 -listen 8 "
    "+timelimit 15 +fraglimit 20 -width 800 -height 600 -bpp 16 +r_shadows 1 -zone 512 "
    "-game skarn +map e1m1";

// The file's content once it is there and ends with `ending`; empty when it never is.
QByteArray WaitForFile(const QString& path, const QByteArray& ending) {
    // Polls for up to ten seconds, since the started program writes its record on its own time.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            // Requiring the ending keeps a record that is still being written from being taken as
            // finished.
            if (content.endsWith(ending))
                return content;
        }
        QTest::qWait(20);
    }
    return {};
}

// The worked example set by hand in one run comes back from Pelm.ini in the next, and Run
// there writes its line and starts the game beside the front end.
TEST_F(RunEndToEndTest, WorkedExampleSurvivesARestartAndStartsTheGame) {
    {
        auto window = NewWindow();
        window->show();
        auto check = [&](const char* name) {
            Get<QAbstractButton>(*window, name)->setChecked(true);
        };
        auto type = [&](const char* name, const QString& text) {
            Get<QLineEdit>(*window, name)->setText(text);
        };
        check("CheckBox21");
        check("CheckBox18");
        Get<QAction>(*window, "N800x6001")->trigger();
        type("IntEdit13", "16");
        check("CheckBox22");
        type("IntEdit1", "2");
        type("Edit1", "Ranger");
        type("IntEdit2", "4");
        type("IntEdit3", "12");
        check("CheckBox6");
        check("RadioButton3");
        check("CheckBox4");
        type("IntEdit8", "8");
        check("CheckBox2");
        type("IntEdit6", "15");
        check("CheckBox3");
        type("IntEdit7", "20");
        // The leading space is what separates this text from the option before it, giving
        // "+r_shadows 1 -zone 512" in the line.
        type("editExtra", " -zone 512");
        check("RadioButton14");
        auto* maps = Get<QComboBox>(*window, "ComboBox2");
        // The list shows E1M1 while the line carries e1m1; if findText finds nothing, index -1
        // leaves no map chosen.
        maps->setCurrentIndex(maps->findText("E1M1"));
        ASSERT_TRUE(window->close());
    }

#ifdef Q_OS_WIN
    // The shell runs Skarn.bat with the system's command interpreter, which starts the game.
    ASSERT_TRUE(QFile::copy(START_RECORDER, frontEndDirectory.filePath("glquake.exe")));
#else
    QFile script(frontEndDirectory.filePath("glquake"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\npwd > ran.txt\nfor a in \"$@\"; do echo \"$a\" >> ran.txt; done\n"
                 "echo end >> ran.txt\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
#endif

    // Made directly, without the recording callback NewWindow passes, so its Run really starts the
    // program.
    TfrmMain window(frontEndDirectory.path(), errors);
    window.show();
    Get<QToolButton>(window, "Win95SpeedButton3")->click();

    QFile batch(frontEndDirectory.filePath("Skarn.bat"));
    ASSERT_TRUE(batch.open(QIODevice::ReadOnly));
    EXPECT_EQ(batch.readAll(), WorkedExample + "\r\n");
#ifdef Q_OS_WIN
    EXPECT_EQ(WaitForFile(frontEndDirectory.filePath("launch.record"), {}),
              WorkedExample + "\n" + QDir::toNativeSeparators(frontEndDirectory.path()).toUtf8());
#else
    // The shell has split the line: the quotes around Ranger are gone, each number is its own
    // argument, and the first line shows the program ran in the front-end directory.
    EXPECT_EQ(WaitForFile(frontEndDirectory.filePath("ran.txt"), "end\n"),
              frontEndDirectory.path().toLocal8Bit() +
                  "\n+skill\n2\n+name\nRanger\n+color\n4\n12\n-nocdaudio\n+deathmatch\n1\n"
                  "-listen\n8\n+timelimit\n15\n+fraglimit\n20\n-width\n800\n-height\n600\n-bpp\n"
                  "16\n+r_shadows\n1\n-zone\n512\n-game\nskarn\n+map\ne1m1\nend\n");
#endif
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(errors.shown.isEmpty());
}

} // namespace

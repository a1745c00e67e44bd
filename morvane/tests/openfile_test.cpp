#include "platform/openfile.h"

#include "support/fakequaketree.h"
#include "support/temptree.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

#ifndef Q_OS_WIN

namespace {

// The user's text applications in a temporary XDG tree, with stand-in programs in a temporary
// PATH: each records its arguments in "<name>.record". The environment it changes is put back
// when it goes.
class TextApplications {
  public:
    TextApplications() {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS",
                                 "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP", "PATH", "TERMINAL"})
            saved_[name] = qgetenv(name);
        qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", dir_.filePath("no-config").toLocal8Bit());
        // The system's MIME database stays in sight (file types are still known), its
        // applications do not.
        QDir().mkpath(dir_.filePath("system"));
        QFile::link("/usr/share/mime", dir_.filePath("system/mime"));
        qputenv("XDG_DATA_DIRS", dir_.filePath("system").toLocal8Bit());
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("TERMINAL");
        qputenv("PATH", dir_.filePath("bin").toLocal8Bit());
    }
    ~TextApplications() {
        for (const auto& [name, value] : saved_) {
            if (value.isNull())
                qunsetenv(name.c_str());
            else
                qputenv(name.c_str(), value);
        }
    }

    // A stand-in program in the temporary PATH; answers its path.
    QString program(const QString& name) const {
        const QString path = WriteTestFile(
            dir_.path(), "bin/" + name,
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                Record(name).toLocal8Bit() + ".tmp\"\n/bin/mv \"" + Record(name).toLocal8Bit() +
                ".tmp\" \"" + Record(name).toLocal8Bit() + "\"\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // The desktop entries, the user's choice for text/plain in this order.
    void applications(const QList<QPair<QString, QByteArray>>& entries) const {
        QByteArray list = "[Default Applications]\ntext/plain=";
        for (const auto& [id, body] : entries) {
            WriteTestFile(dir_.path(), "data/applications/" + id,
                          "[Desktop Entry]\nType=Application\nName=" + id.toLocal8Bit() + "\n" +
                              body);
            list += id.toLocal8Bit() + ';';
        }
        WriteTestFile(dir_.path(), "config/mimeapps.list", list + '\n');
    }
    // What the stand-in was started with; no value when it did not run within a few seconds.
    std::optional<QStringList> started(const QString& name) const {
        QDeadlineTimer deadline(5000);
        while (!QFile::exists(Record(name)) && !deadline.hasExpired())
            QThread::msleep(20);
        if (!QFile::exists(Record(name)))
            return std::nullopt;
        QStringList arguments = QString::fromLocal8Bit(ReadTestFile(Record(name))).split('\n');
        arguments.removeLast();
        return arguments;
    }
    bool ran(const QString& name) const { return QFile::exists(Record(name)); }

  private:
    QString Record(const QString& name) const { return dir_.filePath(name + ".record"); }

    QTemporaryDir dir_;
    std::map<std::string, QByteArray> saved_;
};

const QByteArray kVim = "Exec=vim %F\nTerminal=true\n";

// A terminal editor runs in the user's terminal; without one the next text application opens
// the file; with neither nothing does (and the caller says a text editor is needed).
TEST(OpenAsTextTest, TerminalEditorsRunInTheUsersTerminal) {
    FakeQuakeTree tree;
    const QString file = tree.write("baseq2/custom.cfg");
    const struct {
        const char* name;
        bool terminalVariable;   // $TERMINAL names the stand-in "my-term"
        bool systemTerminal;     // x-terminal-emulator is installed
        bool nextEditor;         // a second text/plain application, "gui-ed"
        const char* expectedRun; // the stand-in that opens the file; none when empty
        QStringList expected;
    } cases[] = {
        {"$TERMINAL first", true, true, true, "my-term", {"-e", "vim", file}},
        {"else x-terminal-emulator", false, true, true, "x-terminal-emulator", {"-e", "vim", file}},
        {"else the next application", false, false, true, "gui-ed", {"--open", file}},
        {"else nothing", false, false, false, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextApplications apps;
        if (c.terminalVariable)
            qputenv("TERMINAL", apps.program("my-term").toLocal8Bit());
        else
            qputenv("TERMINAL", "no-such-terminal");
        if (c.systemTerminal)
            apps.program("x-terminal-emulator");
        QList<QPair<QString, QByteArray>> entries{{"vim.desktop", kVim}};
        if (c.nextEditor)
            entries.append({"gui-ed.desktop",
                            "Exec=" + apps.program("gui-ed").toLocal8Bit() + " --open %f\n"});
        apps.applications(entries);

        const bool expectOpened = QString(c.expectedRun) != "";
        EXPECT_EQ(platform::OpenAsText("baseq2\\custom.cfg"), expectOpened);
        if (expectOpened) {
            EXPECT_EQ(apps.started(c.expectedRun), c.expected);
        }
        for (const char* other : {"my-term", "x-terminal-emulator", "gui-ed"}) {
            if (QString(other) != c.expectedRun) {
                EXPECT_FALSE(apps.ran(other)) << other;
            }
        }
    }
}

// A config removed after the menu was built is no missing editor: the editor opens on the
// path and creates the file when the user saves.
TEST(OpenAsTextTest, AMissingFileOpensTheEditorOnItsPath) {
    FakeQuakeTree tree;
    TextApplications apps;
    apps.applications(
        {{"gui-ed.desktop", "Exec=" + apps.program("gui-ed").toLocal8Bit() + " %f\n"}});
    EXPECT_TRUE(platform::OpenAsText("baseq2\\gone.cfg"));
    EXPECT_EQ(apps.started("gui-ed"), QStringList{tree.file("baseq2/gone.cfg")});
    EXPECT_FALSE(QFile::exists(tree.file("baseq2/gone.cfg")));
    EXPECT_FALSE(platform::OpenAsText("baseq2"));
    EXPECT_FALSE(platform::OpenAsText(""));
}

// Documents take the same way: a text document whose application is a terminal editor.
TEST(OpenWithDefaultTest, ATerminalApplicationRunsInTheTerminal) {
    FakeQuakeTree tree;
    tree.write("mad/readme.txt", "read me");
    TextApplications apps;
    qputenv("TERMINAL", apps.program("my-term").toLocal8Bit());
    apps.applications({{"vim.desktop", kVim}});
    EXPECT_TRUE(platform::OpenWithDefault("\"mad\\readme.txt\""));
    EXPECT_EQ(apps.started("my-term"), (QStringList{"-e", "vim", tree.file("mad/readme.txt")}));
}

} // namespace

#endif

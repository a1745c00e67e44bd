/*
 * Tests how the program's four file types are registered with the desktop. It checks what
 * AssocFileType writes under the XDG data and config folders (a MIME package, desktop entries and
 * a mimeapps.list default), what UnassocFileType removes, and what CheckFileType reports when it
 * reads the registration back. Each test runs inside an XdgScope and reads its results from that
 * scope's root, data and config folders. Tests that need the desktop's tools find them with
 * AssociationTools::Find and call RefreshFileTypes before any check that expects a clean result.
 * The last tests cover Exec quoting, mimeapps.list editing and the error numbers of CAssociate.
 */
#include "persist/associate.h"
#include "persist/filetypes.h"
#include "platform/desktopentry.h"
#include "platform/fileassociations.h"

#include "support/nonregularfiles.h"
#include "support/temptree.h"
#include "support/xdgscope.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The blank in this path makes every Exec line below show how the program is quoted.
const QString Program = "/opt/my games/morvane";

class FileTypesTest : public testing::Test {
  protected:
    QString Entry(const QString& name) const {
        return QString::fromUtf8(ReadTestFile(xdg.data() + "/applications/" + name));
    }
    QByteArray MimeApps() const { return ReadTestFile(xdg.config() + "/mimeapps.list"); }
    // Every file under the root with its content.
    QMap<QString, QByteArray> Files() const {
        QMap<QString, QByteArray> files;
        QDirIterator it(xdg.root(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Keys drop the root prefix, so two snapshots are equal only when the same relative
            // files hold the same bytes. Tests use this to show that a second register or remove
            // writes nothing.
            files.insert(path.mid(xdg.root().size()), ReadTestFile(path));
        }
        return files;
    }
    // Joins what CheckFileType reports for all four types into one list. An empty list means every
    // type reads back as registered.
    static QStringList Check(const QString& program, const FileTypeOptions& options = {}) {
        QStringList faults;
        for (FileType type :
             {FileType::Maps, FileType::Demos, FileType::Cinematics, FileType::Profiles})
            faults << CheckFileType(type, program, options);
        return faults;
    }
    // A stand-in program that writes its arguments, one a line, to "arguments" beside it.
    QString Recorder(const QString& relative) const {
        // The script writes the arguments to "part" and only then renames it to "arguments". A
        // poller that sees "arguments" appear therefore reads the whole list, never a half-written
        // one.
        const QString path = WriteTestFile(xdg.root(), relative,
                                           "#!/bin/sh\nd=$(dirname \"$0\")\n"
                                           "printf '%s\\n' \"$@\" > \"$d/part\" && "
                                           "mv \"$d/part\" \"$d/arguments\"\n");
        // Without the owner execute bit the script could not be started from its entry.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }

    XdgScope xdg;
};

#ifndef Q_OS_WIN
TEST_F(FileTypesTest, MapsGetATypeTwoVerbsAndTheDefault) {
    // An empty list means nothing failed to write. With default options the open verb carries
    // every launch switch, including /delfile and /mod.
    EXPECT_TRUE(AssocFileType(FileType::Maps, Program, {}).isEmpty());
    EXPECT_EQ(ReadTestFile(xdg.data() + "/mime/packages/morvane-bsp.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-morvane-bsp\">\n"
              "    <comment>Quake2 map</comment>\n"
              "    <icon name=\"morvane-map\"/>\n"
              "    <glob pattern=\"*.bsp\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
    // The program path is quoted for its blank. The quotes in /mod:"" are escaped twice: once by
    // the Exec quoting and once more, with doubled backslashes, by the desktop entry's string
    // escaping.
    EXPECT_EQ(Entry("morvane-bsp-open.desktop"),
              "[Desktop Entry]\nType=Application\nName=open\nComment=Quake2 map\n"
              "NoDisplay=true\nMimeType=application/x-morvane-bsp;\n"
              "Icon=morvane-map\n"
              "Exec=\"/opt/my games/morvane\" /map:%f /go:now /end /dontsave /nomap /delfile "
              "\"/mod:\\\\\"\\\\\"\"\n");
    EXPECT_TRUE(Entry("morvane-bsp-morvane.desktop")
                    .contains("\nName=Morvane\n"
                              "Comment=Quake2 map\n"));
    // The plain verb, named after the program, passes only the map.
    EXPECT_TRUE(Entry("morvane-bsp-morvane.desktop")
                    .endsWith("\nExec=\"/opt/my games/morvane\" /map:%f\n"));
    // Only the open entry becomes the default application for the type.
    EXPECT_EQ(MimeApps(),
              "[Default Applications]\napplication/x-morvane-bsp=morvane-bsp-open.desktop;\n");
}

TEST_F(FileTypesTest, OptionsProfilesIconsAndRegisteringTwice) {
    // With {false, false} the line stops at /nomap. In the program-path test {false, true} keeps
    // /mod and drops /delfile, so the first option governs /delfile and the second governs /mod.
    EXPECT_TRUE(AssocFileType(FileType::Demos, Program, {false, false}).isEmpty());
    EXPECT_TRUE(Entry("morvane-dm2-open.desktop")
                    .endsWith("Exec=\"/opt/my games/morvane\" /map:%f /go:now /end /dontsave "
                              "/nomap\n"));
    // Profiles get three verbs, each passing the file with /use rather than /map.
    EXPECT_TRUE(AssocFileType(FileType::Profiles, Program, {}).isEmpty());
    EXPECT_TRUE(
        Entry("morvane-mvnse-open.desktop").endsWith("Exec=\"/opt/my games/morvane\" /use:%f\n"));
    EXPECT_TRUE(Entry("morvane-mvnse-start.desktop")
                    .endsWith("Exec=\"/opt/my games/morvane\" /use:%f /go:now /end /nomap "
                              "/dontsave\n"));
    // "?" is among the characters the Exec syntax reserves, so that one argument is quoted.
    EXPECT_TRUE(Entry("morvane-mvnse-start-on-map.desktop")
                    .endsWith("Exec=\"/opt/my games/morvane\" /use:%f /go:now /end /nomap "
                              "/dontsave \"/map:?\"\n"));
    EXPECT_TRUE(AssocFileType(FileType::Cinematics, Program, {}).isEmpty());
    // Each type has an icon of its own, checked on one entry of each type.
    const struct {
        const char* entry;
        const char* icon;
    } icons[] = {{"morvane-dm2-open.desktop", "morvane-demo"},
                 {"morvane-cin-morvane.desktop", "morvane-cinematic"},
                 {"morvane-mvnse-start.desktop", "morvane-profile"}};
    for (const auto& c : icons)
        EXPECT_TRUE(Entry(c.entry).contains(QString("\nIcon=") + c.icon + "\n")) << c.entry;
    // Snapshot of everything written so far. Registering Demos and Profiles again must leave every
    // file byte for byte the same.
    const QMap<QString, QByteArray> once = Files();
    EXPECT_TRUE(AssocFileType(FileType::Demos, Program, {false, false}).isEmpty());
    EXPECT_TRUE(AssocFileType(FileType::Profiles, Program, {}).isEmpty());
    EXPECT_EQ(Files(), once);
    // Maps was never registered in this test, so no map package may exist.
    EXPECT_FALSE(QFile::exists(xdg.data() + "/mime/packages/morvane-bsp.xml"));
}

// With the desktop's own tools, with and without xdg-utils on PATH: the registration is in
// place, found by GLib (what file managers use) and by xdg-utils, whose "install" once left
// nothing behind when the temporary directory held a blank.
TEST_F(FileTypesTest, RegisteredTypesAreInPlaceForTheDesktop) {
    const platform::AssociationTools tools = platform::AssociationTools::Find();
    if (tools.updateMimeDatabase.isEmpty())
        GTEST_SKIP() << "shared-mime-info is not installed";
    const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
    const QString gio = QStandardPaths::findExecutable("gio");
    // Only the database programs, without xdg-utils.
    const QString bare = xdg.root() + "/bare bin";
    QDir().mkpath(bare);
    // This folder holds only a link to update-mime-database. A PATH of just this folder finds the
    // database program but none of xdg-utils.
    QFile::link(tools.updateMimeDatabase, bare + "/update-mime-database");
    const QByteArray path = qgetenv("PATH");
    const QString program = QCoreApplication::applicationFilePath(); // never started here
    // The map's name holds a blank, so gio must type it by the *.bsp glob despite the space.
    const QString map = WriteTestFile(xdg.root(), "maps/The Edge.bsp", "IBSP");
    // The first pass searches the real PATH and the second only the bare folder. Each pass ends by
    // unregistering all four types, so the next pass starts empty.
    for (const QByteArray& searched : {path, bare.toLocal8Bit()}) {
        qputenv("PATH", searched);
        for (FileType type :
             {FileType::Maps, FileType::Demos, FileType::Cinematics, FileType::Profiles})
            EXPECT_TRUE(AssocFileType(type, program, {}).isEmpty());
        // Any line that the refresh reports becomes a test failure.
        platform::RefreshFileTypes(platform::AssociationTools::Find(), [](const QString& line) {
            ADD_FAILURE() << line.toStdString();
        });
        // PATH is restored before the read-back, so only registering and refreshing run with the
        // bare folder.
        qputenv("PATH", path);
        EXPECT_EQ(Check(program), QStringList()) << searched.toStdString();
        if (!gio.isEmpty()) {
            QProcess info;
            info.start(gio, {"info", "-a", "standard::content-type", map});
            ASSERT_TRUE(info.waitForFinished());
            EXPECT_TRUE(
                info.readAll().contains("standard::content-type: application/x-morvane-bsp"));
        }
        if (!xdgMime.isEmpty()) {
            QProcess query;
            query.start(xdgMime, {"query", "default", "application/x-morvane-bsp"});
            ASSERT_TRUE(query.waitForFinished());
            // xdg-mime must name the open entry as the default, just as mimeapps.list was written.
            EXPECT_EQ(query.readAll().trimmed(), "morvane-bsp-open.desktop");
        }
        for (FileType type :
             {FileType::Maps, FileType::Demos, FileType::Cinematics, FileType::Profiles})
            EXPECT_TRUE(UnassocFileType(type).isEmpty());
    }
}

// Unticking a type removes what registering it wrote, and nothing that is not ours.
TEST_F(FileTypesTest, UnassociatingRemovesOnlyOurFiles) {
    const platform::AssociationTools tools = platform::AssociationTools::Find();
    // A comment line and CRLF line ends, which removal must keep as they are.
    const QByteArray mine = "# mine\r\n[Default Applications]\r\ntext/plain=vim.desktop;\r\n";
    WriteTestFile(xdg.config(), "mimeapps.list", mine);
    // Files that removal must leave alone: another program's entry, an entry under our prefix that
    // registering never writes, another package, and an icon that carries our map icon's name.
    const QStringList theirs = {
        WriteTestFile(xdg.data(), "applications/vim.desktop", "[Desktop Entry]\n"),
        WriteTestFile(xdg.data(), "applications/morvane-bsp-mine.desktop", "[Desktop Entry]\n"),
        WriteTestFile(xdg.data(), "mime/packages/other.xml", "<mime-info/>"),
        WriteTestFile(xdg.data(), "icons/hicolor/scalable/mimetypes/morvane-map.svg", "<svg/>")};
    // The picture an earlier version wrote of its own.
    const QString oldIcon = WriteTestFile(
        xdg.data(), "icons/hicolor/scalable/mimetypes/application-x-morvane-bsp.svg", "<svg/>");
    const QString program = QCoreApplication::applicationFilePath();
    EXPECT_TRUE(AssocFileType(FileType::Maps, program, {}).isEmpty());
    EXPECT_TRUE(AssocFileType(FileType::Demos, program, {}).isEmpty());
    platform::RefreshFileTypes(tools, [](const QString&) {});

    // Only Maps is removed. Demos stays registered, so its default line must remain.
    EXPECT_TRUE(UnassocFileType(FileType::Maps).isEmpty());
    platform::RefreshFileTypes(tools, [](const QString&) {});
    for (const char* gone :
         {"/mime/packages/morvane-bsp.xml", "/applications/morvane-bsp-open.desktop",
          "/applications/morvane-bsp-morvane.desktop"})
        EXPECT_FALSE(QFile::exists(xdg.data() + gone)) << gone;
    EXPECT_FALSE(QFile::exists(oldIcon));
    for (const QString& kept : theirs)
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    // The user's bytes are kept, and only the Demos default line follows them, ending in CRLF like
    // the rest of the file.
    EXPECT_EQ(MimeApps(), mine + "application/x-morvane-dm2=morvane-dm2-open.desktop;\r\n");
    if (!tools.updateMimeDatabase.isEmpty()) {
        // After the refresh the rebuilt globs2 no longer lists *.bsp, while Demos still checks
        // clean.
        EXPECT_FALSE(ReadTestFile(xdg.data() + "/mime/globs2").contains("*.bsp"));
        EXPECT_EQ(CheckFileType(FileType::Demos, program, {}), QStringList());
    }
    const QMap<QString, QByteArray> after = Files();
    // Removing a type that is already gone must change no file.
    EXPECT_TRUE(UnassocFileType(FileType::Maps).isEmpty());
    EXPECT_EQ(Files(), after);
}

// A program whose path holds a double quote, a blank or other characters the Exec syntax
// reserves comes back whole from the entry, as GLib's launcher and our reader expand it.
TEST_F(FileTypesTest, AnyProgramPathStartsFromItsEntry) {
    const QString gio = QStandardPaths::findExecutable("gio");
    // Folder names with double quotes, backslashes, a dollar sign, backquotes, parentheses and a
    // trailing backslash each test a different quoting rule.
    for (const char* relative : {"plain/morvane", "say \"hi\"/morvane", "a\\\"b/morvane",
                                 "$HOME `x` (y)/morvane", "tail\\/morvane", "end/morvane\\"}) {
        const QString program = Recorder(relative);
        ASSERT_TRUE(AssocFileType(FileType::Maps, program, {false, true}).isEmpty());
        const QString entry = xdg.data() + "/applications/morvane-bsp-open.desktop";
        // The map path also holds a blank, a single quote, double quotes and a dollar sign. %f
        // must pass it as a single argument.
        const QString map = "/home/ann/new maps/it's \"q\" $x.bsp";
        const QStringList arguments = {"/map:" + map, "/go:now", "/end",
                                       "/dontsave",   "/nomap",  "/mod:\"\""};
        // DesktopEntryCommand expands the entry's Exec line for the given file. Its first word
        // must be the exact program path, whatever characters it holds.
        EXPECT_EQ(platform::DesktopEntryCommand(entry, map), QStringList{program} + arguments)
            << relative;
        if (!gio.isEmpty()) {
            const QString record = QFileInfo(program).absolutePath() + "/arguments";
            // The launch can return before the script has written its record, so the loop polls
            // for up to ten seconds.
            ASSERT_EQ(QProcess::execute(gio, {"launch", entry, map}), 0) << relative;
            QDeadlineTimer deadline(10000);
            while (!QFile::exists(record) && !deadline.hasExpired())
                QThread::msleep(20);
            // The record holds only the arguments, because $@ leaves out the program itself.
            EXPECT_EQ(QString::fromUtf8(ReadTestFile(record)), arguments.join('\n') + '\n')
                << relative;
        }
    }
}

// What the read-back finds when a registration would not work.
TEST_F(FileTypesTest, TheCheckReportsWhatIsNotInPlace) {
    const platform::AssociationTools tools = platform::AssociationTools::Find();
    if (tools.updateMimeDatabase.isEmpty())
        GTEST_SKIP() << "shared-mime-info is not installed";
    const QString program = Recorder("say \"hi\"/morvane");
    // Each case spoils one part of a fresh, clean registration and gives text that every reported
    // problem must contain.
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* fault;
    } cases[] = {
        {"program not executable",
         [&] { QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner); },
         ".desktop: does not start "},
        {"entry as once written, quotes lost",
         [&] {
             // Rewrites the entry with the double quotes stripped from the program path, so the
             // entry names a program that is not there.
             WriteTestFile(xdg.data(), "applications/morvane-bsp-open.desktop",
                           "[Desktop Entry]\nType=Application\nName=open\nExec=\"" +
                               QString(program).remove('"').toUtf8() + "\" /map:%f /go:now\n");
         },
         "morvane-bsp-open.desktop: does not start "},
        {"package gone", [&] { QFile::remove(xdg.data() + "/mime/packages/morvane-bsp.xml"); },
         "/mime/packages/morvane-bsp.xml"},
        {"database not updated", [&] { QFile::remove(xdg.data() + "/mime/globs2"); },
         "/mime/globs2: *.bsp is not application/x-morvane-bsp"},
        {"another default for the desktop in use",
         [&] {
             // A desktop-specific list for XDG_CURRENT_DESKTOP=Test names the other entry. Under
             // the mimeapps.list rules, that list outranks the plain mimeapps.list for that
             // desktop.
             qputenv("XDG_CURRENT_DESKTOP", "Test");
             WriteTestFile(xdg.config(), "test-mimeapps.list",
                           "[Default Applications]\napplication/x-morvane-bsp="
                           "morvane-bsp-morvane.desktop;\n");
         },
         "/mimeapps.list: application/x-morvane-bsp does not open with "
         "morvane-bsp-open.desktop"},
    };
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    // Unsets the variable again if it was unset before the test, otherwise puts back its old
    // value.
    const auto restoreDesktop = [&desktop] {
        if (desktop.isNull())
            qunsetenv("XDG_CURRENT_DESKTOP");
        else
            qputenv("XDG_CURRENT_DESKTOP", desktop);
    };
    for (const auto& c : cases) {
        // Each round restores the execute bit and removes the desktop list, so no earlier case
        // leaves anything spoiled.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(xdg.config() + "/test-mimeapps.list");
        ASSERT_TRUE(AssocFileType(FileType::Maps, program, {}).isEmpty());
        platform::RefreshFileTypes(tools, [](const QString&) {});
        // The registration must check clean before it is spoiled, so each reported problem comes
        // from the spoiling alone.
        ASSERT_EQ(CheckFileType(FileType::Maps, program, {}), QStringList()) << c.name;
        c.spoil();
        const QStringList faults = CheckFileType(FileType::Maps, program, {});
        // The variable is restored before the assertions, because a failing ASSERT returns from
        // the test at once.
        restoreDesktop();
        ASSERT_FALSE(faults.isEmpty()) << c.name;
        for (const QString& fault : faults)
            EXPECT_TRUE(fault.contains(c.fault)) << c.name << ": " << fault.toStdString();
    }
}

// A mimeapps.list that is no regular file, or far larger than any real one, is not opened,
// not read and not written: registering and removing a type name it as what failed, and the
// read-back goes on without it.
TEST_F(FileTypesTest, AMimeAppsListThatIsNoSmallRegularFileIsLeftAlone) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoFifos;
#endif
    const QString list = xdg.config() + "/mimeapps.list";
    ASSERT_TRUE(QDir().mkpath(xdg.config()));
    {
        // A FIFO stands where the list would be. Opening a FIFO for reading blocks until a writer
        // appears, so the code must never open it.
        FifoGuard fifo(list);
        ASSERT_TRUE(fifo.created());
        // The list's path is the only item reported as not written.
        EXPECT_EQ(AssocFileType(FileType::Maps, Program, {}), QStringList{list});
        EXPECT_TRUE(Check(Program).contains(
            list + ": application/x-morvane-bsp does not open with morvane-bsp-open.desktop"));
        EXPECT_EQ(UnassocFileType(FileType::Maps), QStringList{list});
        EXPECT_FALSE(fifo.opened());
        EXPECT_TRUE(fifo.intact());
    }
    {
        QFile::remove(list);
        // Here the list is a symbolic link to a FIFO elsewhere. The link must stay a link and the
        // FIFO must stay unopened.
        FifoGuard fifo(xdg.root() + "/fifo");
        ASSERT_TRUE(fifo.created());
        ASSERT_TRUE(QFile::link(xdg.root() + "/fifo", list));
        EXPECT_EQ(AssocFileType(FileType::Maps, Program, {}), QStringList{list});
        EXPECT_FALSE(fifo.opened());
        EXPECT_TRUE(fifo.intact());
        EXPECT_TRUE(QFileInfo(list).isSymLink());
    }
    QFile::remove(list);
    // A sparse file of 64 MiB (64 << 20 bytes) takes little disk space but is far larger than any
    // real list. Its size must be unchanged afterwards.
    ASSERT_TRUE(MakeSparseFile(list, qint64(64) << 20));
    EXPECT_EQ(AssocFileType(FileType::Maps, Program, {}), QStringList{list});
    EXPECT_EQ(QFileInfo(list).size(), qint64(64) << 20);
}

TEST_F(FileTypesTest, AFailureToWriteIsAnswered) {
    // A regular file named "data home" sits where the data folder would be, so nothing can be made
    // beneath it and registering must report a failure.
    WriteTestFile(xdg.root(), "data home", "a file where a directory should be");
    EXPECT_FALSE(AssocFileType(FileType::Cinematics, Program, {}).isEmpty());
}

TEST(DesktopExecTest, QuotesOnlyWhatTheSyntaxReserves) {
    const char* cases[][2] = {
        {"\"/usr/bin/morvane\" /map:\"%1\"", "/usr/bin/morvane /map:%f"},
        {"\"/a b/m\" /map:\"%1\"", "\"/a b/m\" /map:%f"},
        {"/usr/bin/m /x:$HOME /y:100%", "/usr/bin/m \"/x:\\\\$HOME\" /y:100%%"},
        {"/q/m\\x /mod:\"\"", "\"/q/m\\\\\\\\x\" \"/mod:\\\\\"\\\\\"\""},
        {"\"/say \\\"hi\\\"/m\" /map:\"%1\"", "\"/say \\\\\"hi\\\\\"/m\" /map:%f"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::DesktopExec(c[0]), c[1]) << c[0];
}
#endif

TEST(QuoteProgramTest, AWindowsPathStaysAsItWas) {
    // Only the outer quotes are added, and the backslashes stay single.
    EXPECT_EQ(platform::QuoteProgram("C:\\Program Files\\Morvane\\morvane.exe"),
              "\"C:\\Program Files\\Morvane\\morvane.exe\"");
}

TEST(MimeAppsListTest, OnlyOurLineChanges) {
    const QString type = "application/x-morvane-bsp";
    const QString entry = "morvane-bsp-open.desktop";
    // Without our line, with it (the line set), and with it removed again.
    const char* cases[][3] = {
        {"", "[Default Applications]\napplication/x-morvane-bsp=morvane-bsp-open.desktop;\n",
         "[Default Applications]\n"},
        {"[Added Associations]\ntext/plain=gedit.desktop;",
         "[Added Associations]\ntext/plain=gedit.desktop;\n[Default Applications]\n"
         "application/x-morvane-bsp=morvane-bsp-open.desktop;\n",
         "[Added Associations]\ntext/plain=gedit.desktop;\n[Default Applications]\n"},
        {"# mine\r\n[Default Applications]\r\ntext/plain=vim.desktop;\r\n\r\n[Other]\r\nx=y\r\n",
         "# mine\r\n[Default Applications]\r\ntext/plain=vim.desktop;\r\n"
         "application/x-morvane-bsp=morvane-bsp-open.desktop;\r\n\r\n[Other]\r\nx=y\r\n",
         "# mine\r\n[Default Applications]\r\ntext/plain=vim.desktop;\r\n\r\n[Other]\r\nx=y\r\n"},
    };
    // Each row gives the input, the result of setting our default, and the result of removing it.
    // Setting is checked a second time on its own result, which must not change. Removal leaves
    // the section header in place.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::SetDefaultApplication(c[0], type, entry), QByteArray(c[1])) << c[0];
        EXPECT_EQ(platform::SetDefaultApplication(c[1], type, entry), QByteArray(c[1])) << c[1];
        EXPECT_EQ(platform::RemoveDefaultApplication(c[1], type, entry), QByteArray(c[2])) << c[1];
    }
    // A line that names another application, or ours among others, is the user's.
    for (const char* theirs :
         {"[Default Applications]\napplication/x-morvane-bsp = old.desktop;\nz=z.desktop\n",
          "[Default Applications]\napplication/x-morvane-bsp=a.desktop;morvane-bsp-open.desktop;\n",
          "[Added Associations]\napplication/x-morvane-bsp=morvane-bsp-open.desktop;\n"})
        EXPECT_EQ(platform::RemoveDefaultApplication(theirs, type, entry), QByteArray(theirs));
    // Setting replaces a spaced line that names another program with the plain type=entry; form,
    // and keeps the lines that follow.
    EXPECT_EQ(platform::SetDefaultApplication(
                  "[Default Applications]\napplication/x-morvane-bsp = old.desktop;\nz=z.desktop\n",
                  type, entry),
              "[Default Applications]\napplication/x-morvane-bsp=morvane-bsp-open.desktop;\n"
              "z=z.desktop\n");
}

// Associate throws AssociateError for the first missing property. Each property set moves the
// error to the next number: 922, 926, 930, then 932. The lambda returns 0 if nothing is thrown.
TEST(CAssociateTest, MissingPropertiesRaiseTheirNumbersInOrder) {
    CAssociate type;
    const auto number = [&type] {
        try {
            type.Associate();
        } catch (const AssociateError& error) {
            EXPECT_EQ(error.source, "Associate Class");
            return error.number;
        }
        return 0;
    };
    EXPECT_EQ(number(), 922);
    type.Title = "t";
    EXPECT_EQ(number(), 926);
    type.Class = "c";
    EXPECT_EQ(number(), 930);
    type.AppCommand = "m";
    EXPECT_EQ(number(), 932);
}

} // namespace

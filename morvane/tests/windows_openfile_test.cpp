// Opening files on Windows: a document or a web address goes to the shell's "Open", which starts
// the program its class names with it; a text file goes to Notepad, started directly with the
// file's path as its one argument. Stand-ins (copies of start_recorder) record how they were
// started.
#include "platform/openfile.h"
#include "platform/process.h"
#include "support/fakequaketree.h"
#include "support/regexe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString Extension = ".mvntestdoc";
const QString ClassName = "MorvaneTest.Document";
const QString Scheme = "mvntest";

// The document type and the URL scheme are registered for this user, where Windows looks
// first, and in HKEY_CLASSES_ROOT itself, the only place Wine looks (on Windows a user may lack
// the right to write there, and the user's classes serve).
class WindowsOpenFileTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(START_RECORDER, tree.file("viewer.exe")));
        const QString open = "\"" + viewer() + "\" \"%1\"";
        for (const QString& root : {QString("HKCU\\Software\\Classes\\"), QString("HKCR\\")}) {
            const bool registered =
                RunReg({"add", root + Extension, "/ve", "/d", ClassName, "/f"}) &&
                RunReg({"add", root + ClassName + "\\shell\\open\\command", "/ve", "/d", open,
                        "/f"}) &&
                RunReg({"add", root + Scheme, "/v", "URL Protocol", "/d", "", "/f"}) &&
                RunReg({"add", root + Scheme + "\\shell\\open\\command", "/ve", "/d", open, "/f"});
            if (root.startsWith("HKCU")) {
                ASSERT_TRUE(registered);
            }
        }
    }
    void TearDown() override {
        for (const QString& root : {QString("HKCU\\Software\\Classes\\"), QString("HKCR\\")}) {
            for (const QString& key : {Extension, ClassName, Scheme})
                RunReg({"delete", root + key, "/f"});
        }
    }

    QString viewer() const { return QDir::toNativeSeparators(tree.file("viewer.exe")); }

    const FakeQuakeTree tree{"Open File"};
};

TEST_F(WindowsOpenFileTest, DocumentsAndWebAddressesGoToTheProgramTheirClassNames) {
    const QString document = tree.write("my docs/a b" + Extension, "text");
    const struct {
        QString target;
        bool (*open)(const QString&);
        QString received;
    } cases[] = {
        {"my docs\\a b" + Extension, platform::OpenWithDefault, QDir::toNativeSeparators(document)},
        {document, platform::OpenWithDefault, QDir::toNativeSeparators(document)},
        {Scheme + "://host/a%20b",
         [](const QString& target) { return platform::OpenWithShell(target, QString()); },
         Scheme + "://host/a%20b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        QFile::remove(tree.file("launch.record"));
        ASSERT_TRUE(c.open(c.target));
        FakeQuakeTree::Record record;
        ASSERT_TRUE(tree.waitForRecord(record));
        EXPECT_EQ(record.commandLine, "\"" + viewer() + "\" \"" + c.received + "\"");
        EXPECT_EQ(record.workingDirectory.compare(tree.path(), Qt::CaseInsensitive), 0)
            << record.workingDirectory.toStdString();
    }
    EXPECT_FALSE(platform::OpenWithDefault("my docs\\missing" + Extension));
}

// Notepad is looked up as Windows looks up a program started without a path: the stand-in in
// the current directory comes before the system's.
TEST_F(WindowsOpenFileTest, TextFilesGoToNotepadWithTheirPathAsItsOneArgument) {
    ASSERT_TRUE(QFile::copy(START_RECORDER, tree.file("notepad.exe")));
    const QString config = tree.write("my configs/server.cfg", "map base1\n");
    for (const QString& path : {QString("my configs\\server.cfg"), QString("\"" + config + "\""),
                                QString("my configs\\not yet.cfg")}) {
        SCOPED_TRACE(path.toStdString());
        QFile::remove(tree.file("launch.record"));
        ASSERT_TRUE(platform::OpenAsText(path));
        FakeQuakeTree::Record record;
        ASSERT_TRUE(tree.waitForRecord(record));
        const QStringList line = platform::SplitCommandLine(record.commandLine);
        ASSERT_EQ(line.size(), 2) << record.commandLine.toStdString();
        EXPECT_EQ(line[0].compare("notepad.exe", Qt::CaseInsensitive), 0);
        QString expected = path;
        expected.remove('"');
        EXPECT_EQ(line[1],
                  QDir::toNativeSeparators(
                      QDir(tree.path()).absoluteFilePath(QDir::fromNativeSeparators(expected))));
    }
    EXPECT_FALSE(platform::OpenAsText("my configs"));
}

} // namespace

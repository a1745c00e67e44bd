#include "persist/associate.h"
#include "persist/filetypes.h"
#include "platform/fileassociations.h"

#include "support/temptree.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Program = "/opt/my games/morvane";

// Points XDG_DATA_HOME and XDG_CONFIG_HOME at a directory of the test's own.
class FileTypesTest : public testing::Test {
  protected:
    void SetUp() override {
        oldData_ = qgetenv("XDG_DATA_HOME");
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", data().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", config().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", oldData_);
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    QString data() const { return root_.path() + "/data"; }
    QString config() const { return root_.path() + "/config"; }
    QString Entry(const QString& name) const {
        return QString::fromUtf8(ReadTestFile(data() + "/applications/" + name));
    }
    // Every file under the root with its content.
    QMap<QString, QByteArray> Files() const {
        QMap<QString, QByteArray> files;
        QDirIterator it(root_.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path.mid(root_.path().size()), ReadTestFile(path));
        }
        return files;
    }

    const platform::AssociationTools noTools;
    QTemporaryDir root_;
    QByteArray oldData_;
    QByteArray oldConfig_;
};

#ifndef Q_OS_WIN
TEST_F(FileTypesTest, MapsGetATypeTwoVerbsAndTheDefault) {
    EXPECT_TRUE(AssocBSPFiles(Program, {}, noTools).isEmpty());
    EXPECT_EQ(ReadTestFile(data() + "/mime/packages/morvane-bsp.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-morvane-bsp\">\n"
              "    <comment>Quake2 map</comment>\n"
              "    <icon name=\"application-x-morvane-bsp\"/>\n"
              "    <glob pattern=\"*.bsp\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
    EXPECT_EQ(Entry("morvane-bsp-open.desktop"),
              "[Desktop Entry]\nType=Application\nName=open\nComment=Quake2 map\n"
              "NoDisplay=true\nMimeType=application/x-morvane-bsp;\n"
              "Icon=application-x-morvane-bsp\n"
              "Exec=\"/opt/my games/morvane\" /map:%f /go:now /end /dontsave /nomap /delfile "
              "\"/mod:\\\\\"\\\\\"\"\n");
    EXPECT_TRUE(Entry("morvane-bsp-morvane.desktop")
                    .contains("\nName=Morvane\n"
                              "Comment=Quake2 map\n"));
    EXPECT_TRUE(Entry("morvane-bsp-morvane.desktop")
                    .endsWith("\nExec=\"/opt/my games/morvane\" /map:%f\n"));
    EXPECT_EQ(ReadTestFile(config() + "/mimeapps.list"),
              "[Default Applications]\napplication/x-morvane-bsp=morvane-bsp-open.desktop;\n");
}

TEST_F(FileTypesTest, OptionsProfilesAndRegisteringTwice) {
    EXPECT_TRUE(AssocDM2Files(Program, {false, false}, noTools).isEmpty());
    EXPECT_TRUE(Entry("morvane-dm2-open.desktop")
                    .endsWith("Exec=\"/opt/my games/morvane\" /map:%f /go:now /end /dontsave "
                              "/nomap\n"));
    EXPECT_TRUE(AssocMvnFiles(Program, noTools).isEmpty());
    EXPECT_TRUE(
        Entry("morvane-mvnse-open.desktop").endsWith("Exec=\"/opt/my games/morvane\" /use:%f\n"));
    EXPECT_TRUE(Entry("morvane-mvnse-start.desktop")
                    .endsWith("Exec=\"/opt/my games/morvane\" /use:%f /go:now /end /nomap "
                              "/dontsave\n"));
    EXPECT_TRUE(Entry("morvane-mvnse-start-on-map.desktop")
                    .endsWith("Exec=\"/opt/my games/morvane\" /use:%f /go:now /end /nomap "
                              "/dontsave \"/map:?\"\n"));
    const QMap<QString, QByteArray> once = Files();
    EXPECT_TRUE(AssocDM2Files(Program, {false, false}, noTools).isEmpty());
    EXPECT_TRUE(AssocMvnFiles(Program, noTools).isEmpty());
    EXPECT_EQ(Files(), once);
    EXPECT_FALSE(QFile::exists(data() + "/mime/packages/morvane-bsp.xml"));
}

TEST_F(FileTypesTest, WithXdgUtilsTheyRegisterTheTypeAndTheDefault) {
    const platform::AssociationTools tools = platform::AssociationTools::Find();
    if (tools.xdgMime.isEmpty())
        GTEST_SKIP() << "xdg-utils is not installed";
    const QByteArray mine = "# mine\n[Added Associations]\ntext/plain=vim.desktop;\n";
    WriteTestFile(config(), "mimeapps.list", mine);
    EXPECT_TRUE(AssocBSPFiles(Program, {}, tools).isEmpty());
    EXPECT_TRUE(QFile::exists(data() + "/mime/packages/morvane-bsp.xml"));
    // xdg-mime's own query misreads this file without a desktop; the file is what counts.
    EXPECT_TRUE(ReadTestFile(config() + "/mimeapps.list")
                    .contains("\n[Default Applications]\n"
                              "application/x-morvane-bsp=morvane-bsp-open.desktop"));
    EXPECT_TRUE(ReadTestFile(config() + "/mimeapps.list").startsWith(mine));
}

TEST_F(FileTypesTest, AFailureToWriteIsAnswered) {
    WriteTestFile(root_.path(), "data", "a file where a directory should be");
    EXPECT_FALSE(AssocCINFiles(Program, {}, noTools).isEmpty());
}

TEST_F(FileTypesTest, ExecQuotesWhatTheSyntaxReserves) {
    const char* cases[][2] = {
        {"\"/a b/m\" /map:\"%1\"", "\"/a b/m\" /map:%f"},
        {"/usr/bin/m /x:$HOME /y:100%", "\"/usr/bin/m\" \"/x:\\\\$HOME\" /y:100%%"},
        {"/q/m\\x /mod:\"\"", "\"/q/m\\\\\\\\x\" \"/mod:\\\\\"\\\\\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::DesktopExec(c[0]), c[1]) << c[0];
}
#endif

TEST(MimeAppsListTest, OnlyOurLineChanges) {
    const QString type = "application/x-morvane-bsp";
    const QString entry = "morvane-bsp-open.desktop";
    const char* cases[][2] = {
        {"", "[Default Applications]\napplication/x-morvane-bsp=morvane-bsp-open.desktop;\n"},
        {"[Added Associations]\ntext/plain=gedit.desktop;",
         "[Added Associations]\ntext/plain=gedit.desktop;\n[Default Applications]\n"
         "application/x-morvane-bsp=morvane-bsp-open.desktop;\n"},
        {"# mine\r\n[Default Applications]\r\ntext/plain=vim.desktop;\r\n\r\n[Other]\r\nx=y\r\n",
         "# mine\r\n[Default Applications]\r\ntext/plain=vim.desktop;\r\n"
         "application/x-morvane-bsp=morvane-bsp-open.desktop;\r\n\r\n[Other]\r\nx=y\r\n"},
        {"[Default Applications]\napplication/x-morvane-bsp = old.desktop;\nz=z.desktop\n",
         "[Default Applications]\napplication/x-morvane-bsp=morvane-bsp-open.desktop;\n"
         "z=z.desktop\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::SetDefaultApplication(c[0], type, entry), QByteArray(c[1])) << c[0];
        EXPECT_EQ(platform::SetDefaultApplication(c[1], type, entry), QByteArray(c[1])) << c[1];
    }
}

TEST(CAssociateTest, MissingPropertiesRaiseTheirNumbersInOrder) {
    CAssociate type;
    const auto number = [&type] {
        try {
            type.Associate(platform::AssociationTools());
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

#include "launch/programstate.h"
#include "persist/filetypesdialog.h"
#include "platform/settingsstore.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/settingsstorereset.h"
#include "support/temptree.h"

#include "ui_frmfiletypes.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The file types dialog with XDG_DATA_HOME and XDG_CONFIG_HOME of the test's own.
class FileTypesDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        oldData_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", (root_.path() + "/data").toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", oldData_); }
    QString Applications() const { return root_.path() + "/data/applications"; }
    QStringList Entries() const { return QDir(Applications()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir root_;
    QByteArray oldData_;
    ScriptedPrompter prompter;
    ProgramState state;
};

TEST_F(FileTypesDialogTest, CancelWritesNothingAndUntickedTypesAreLeftAlone) {
    {
        frmFileTypes dialog(state, prompter, nullptr, "/opt/morvane", {});
        EXPECT_EQ(dialog.windowTitle(), "Morvane File Types");
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
        dialog.show();
        QTest::mouseClick(dialog.form()->cmdClose, Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(root_.path() + "/data"));
    }
    frmFileTypes dialog(state, prompter, nullptr, "/opt/morvane", {});
    dialog.show();
    dialog.form()->chkDemo->setChecked(false);
    dialog.form()->chkMvn->setChecked(false);
    QTest::mouseClick(dialog.form()->cmdAssociate, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Entries(), QStringList({"morvane-bsp-morvane.desktop", "morvane-bsp-open.desktop",
                                      "morvane-cin-morvane.desktop", "morvane-cin-open.desktop"}));
    EXPECT_TRUE(QFile::exists(
        root_.path() + "/data/icons/hicolor/scalable/mimetypes/application-x-morvane-cin.svg"));
    EXPECT_TRUE(prompter.calls().isEmpty());
}

TEST_F(FileTypesDialogTest, AFailureToWriteIsReportedInABox) {
    WriteTestFile(root_.path(), "data", "not a directory");
    frmFileTypes dialog(state, prompter, nullptr, "/opt/morvane", {});
    dialog.show();
    prompter.answer(Prompter::Answer::Ok);
    QTest::mouseClick(dialog.form()->cmdAssociate, Qt::LeftButton);
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Critical);
    EXPECT_EQ(prompter.calls()[0].title, "File Types Not Registered");
}

// A desktop entry's Exec line turned into arguments as a file manager does: the string value
// unescaped, quoted arguments with their escapes, %f the file, %% a percent sign.
QStringList ExpandExec(const QString& value, const QString& file) {
    QString line;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            line += next == 's' ? QChar(' ') : next == 'n' ? QChar('\n') : next;
        } else {
            line += value[i];
        }
    }
    QStringList arguments;
    QString current;
    bool inArgument = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == ' ') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == '"') {
            inArgument = true;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size())
                    ++i;
                current += line[i];
            }
        } else if (c == '%' && i + 1 < line.size()) {
            inArgument = true;
            const QChar code = line[++i];
            current += code == 'f' ? file : QString(code);
        } else {
            inArgument = true;
            current += c;
        }
    }
    if (inArgument)
        arguments << current;
    return arguments;
}

TEST_F(FileTypesDialogTest, DoubleClickingAMapRunsTheWrittenCommand) {
    FakeQuakeTree tree;
    platform::WriteSetting(AppTitle, "Settings", "Quake2 Dir", tree.path());
    QTemporaryDir downloads;
    const QString map = WriteTestFile(downloads.path(), "new maps/The Edge.bsp", "IBSP");

    frmFileTypes dialog(state, prompter, nullptr, MORVANE_BIN, {});
    dialog.show();
    QTest::mouseClick(dialog.form()->cmdAssociate, Qt::LeftButton);
    const QString entry =
        QString::fromUtf8(ReadTestFile(Applications() + "/morvane-bsp-open.desktop"));
    const qsizetype exec = entry.indexOf("\nExec=") + 6;
    QStringList arguments = ExpandExec(entry.mid(exec, entry.indexOf('\n', exec) - exec), map);
    ASSERT_EQ(arguments.first(), MORVANE_BIN);
    ResetSettingsStoreForStart(); // what tests before left in the store must not steer the run
    QProcess morvane;
    morvane.start(arguments.takeFirst(), arguments);
    ASSERT_TRUE(morvane.waitForFinished(20000));

    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    EXPECT_TRUE(ReadTestFile(tree.file("baseq2/MvnServer.cfg")).endsWith("map \"The Edge\"\r\n"));
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/maps/The Edge.bsp")), "IBSP");
    EXPECT_FALSE(QFile::exists(map)); // "Delete original file after copy" is ticked
    RemoveStoreValue("Settings/Quake2 Dir");
}

} // namespace

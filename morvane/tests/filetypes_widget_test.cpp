/*
 * Drives the file types dialog, frmFileTypes, through its buttons and checks what it writes into
 * an XdgScope's data and config folders. The fixture skips every test when update-mime-database is
 * not found. Counting swaps in a script that logs one line to runs() and then runs the real
 * database program, so tests can count updates. Problems reach the user only through the
 * ScriptedPrompter, whose recorded calls the tests read back. The last test starts the built
 * program from the written entry and checks what it put into a fake game tree.
 */
#include "launch/programstate.h"
#include "persist/filetypesdialog.h"
#include "platform/desktopentry.h"
#include "platform/settingsstore.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/settingsstorereset.h"
#include "support/temptree.h"
#include "support/xdgscope.h"

#include "ui_frmfiletypes.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The file types dialog with the desktop's folders and TMPDIR of the test's own.
class FileTypesDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        if (tools.updateMimeDatabase.isEmpty())
            GTEST_SKIP() << "shared-mime-info is not installed";
    }
    QString Applications() const { return xdg.data() + "/applications"; }
    QStringList Listed(const QString& dir, const QString& pattern) const {
        return QDir(dir).entryList({pattern}, QDir::Files, QDir::Name);
    }
    // Runs the MIME database program through a stand-in that counts its runs in `runs`.
    platform::AssociationTools Counting() const {
        // The script appends "run" to the log and then execs the real program with the same
        // arguments, so the update still takes place.
        const QString stand =
            WriteTestFile(xdg.root(), "counting/update-mime-database",
                          "#!/bin/sh\necho run >> '" + runs().toUtf8() + "'\nexec '" +
                              tools.updateMimeDatabase.toUtf8() + "' \"$@\"\n");
        QFile::setPermissions(stand, QFile::permissions(stand) | QFile::ExeOwner);
        platform::AssociationTools counting = tools;
        counting.updateMimeDatabase = stand;
        return counting;
    }
    QString runs() const { return xdg.root() + "/runs"; }

    XdgScope xdg;
    const platform::AssociationTools tools = platform::AssociationTools::Find();
    ScriptedPrompter prompter;
    ProgramState state;
};

TEST_F(FileTypesDialogTest, CancelWritesNothingOkRegistersAndUntickedTypesAreRemoved) {
    {
        // Closing writes nothing, so neither the data folder nor the config folder is ever
        // created.
        frmFileTypes dialog(state, prompter, nullptr, MORVANE_BIN, Counting());
        EXPECT_EQ(dialog.windowTitle(), "Morvane File Types");
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
        dialog.show();
        QTest::mouseClick(dialog.form()->cmdClose, Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(xdg.data()));
        EXPECT_FALSE(QFile::exists(xdg.config()));
    }
    {
        frmFileTypes dialog(state, prompter, nullptr, MORVANE_BIN, Counting());
        dialog.show();
        QTest::mouseClick(dialog.form()->cmdAssociate, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        // Nine entries for four types: two each for maps, demos and cinematics, and three for
        // profiles.
        EXPECT_EQ(Listed(Applications(), "*.desktop").size(), 9);
        EXPECT_EQ(ReadTestFile(runs()), "run\n"); // one database update for every type
    }
    frmFileTypes dialog(state, prompter, nullptr, MORVANE_BIN, Counting());
    dialog.show();
    // Unticking the demo and profile boxes removes their entries, packages and defaults on the
    // next click.
    dialog.form()->chkDemo->setChecked(false);
    dialog.form()->chkMvn->setChecked(false);
    QTest::mouseClick(dialog.form()->cmdAssociate, Qt::LeftButton);
    EXPECT_EQ(Listed(Applications(), "*.desktop"),
              QStringList({"morvane-bsp-morvane.desktop", "morvane-bsp-open.desktop",
                           "morvane-cin-morvane.desktop", "morvane-cin-open.desktop"}));
    EXPECT_EQ(Listed(xdg.data() + "/mime/packages", "*"),
              QStringList({"morvane-bsp.xml", "morvane-cin.xml"}));
    EXPECT_FALSE(ReadTestFile(xdg.config() + "/mimeapps.list").contains("x-morvane-dm2"));
    // The removal click added exactly one more database update.
    EXPECT_EQ(ReadTestFile(runs()), "run\nrun\n");
    // Neither successful click showed a box.
    EXPECT_TRUE(prompter.calls().isEmpty());
}

TEST_F(FileTypesDialogTest, WhatIsNotWrittenOrWouldNotStartIsReportedInABox) {
    // One case cannot write, because the data folder is a file. The other writes but names a
    // program that does not exist. Both must end in one critical box listing the problem.
    const struct {
        const char* name;
        const char* program;
        bool dataHomeIsAFile;
        const char* listed;
    } cases[] = {
        {"data home is a file", MORVANE_BIN, true, "/data home/mime/packages/morvane-bsp.xml"},
        {"no program there", "/opt/morvane", false,
         "/applications/morvane-bsp-open.desktop: does not start /opt/morvane"},
    };
    for (const auto& c : cases) {
        // Each case gets its own scope, so the file blocking the first case does not reach the
        // second.
        XdgScope own;
        if (c.dataHomeIsAFile)
            WriteTestFile(own.root(), "data home", "not a directory");
        ScriptedPrompter asked;
        frmFileTypes dialog(state, asked, nullptr, c.program, tools);
        dialog.show();
        // The answer is queued before the click, because the box is asked for during the click.
        asked.answer(Prompter::Answer::Ok);
        QTest::mouseClick(dialog.form()->cmdAssociate, Qt::LeftButton);
        ASSERT_EQ(asked.calls().size(), 1) << c.name;
        EXPECT_EQ(asked.calls()[0].icon, Prompter::Icon::Critical);
        EXPECT_EQ(asked.calls()[0].title, "File Types Not Registered");
        EXPECT_TRUE(
            asked.calls()[0].text.startsWith("Morvane could not write the file associations:\r\n"));
        EXPECT_TRUE(asked.calls()[0].text.contains(c.listed))
            << asked.calls()[0].text.toStdString();
    }
}

// Registered through the dialog, then a double click on a map whose path holds blanks, with
// the entry's Exec line expanded as a file manager does.
TEST_F(FileTypesDialogTest, DoubleClickingAMapRunsTheWrittenCommand) {
    FakeQuakeTree tree;
    ResetSettingsStoreForStart(); // what tests before left in the store must not steer the run
    // Points the stored game folder at the fake tree, so the started program copies the map there.
    platform::WriteSetting(AppTitle, "Settings", "Quake2 Dir", tree.path());
    QTemporaryDir downloads;
    const QString map = WriteTestFile(downloads.path(), "new maps/The Edge.bsp", "IBSP");

    frmFileTypes dialog(state, prompter, nullptr, MORVANE_BIN, tools);
    dialog.show();
    QTest::mouseClick(dialog.form()->cmdAssociate, Qt::LeftButton);
    EXPECT_TRUE(prompter.calls().isEmpty());
    // Finds the entry that the desktop now uses for maps. Its expanded Exec line must begin with
    // the built program.
    QStringList arguments = platform::DesktopEntryCommand(
        platform::DesktopEntryForMimeType("application/x-morvane-bsp"), map);
    ASSERT_FALSE(arguments.isEmpty());
    ASSERT_EQ(arguments.first(), MORVANE_BIN);
    // The store is in the scope's config home, which the program inherits.
    QProcess morvane;
    morvane.start(arguments.takeFirst(), arguments);
    ASSERT_TRUE(morvane.waitForFinished(20000));

    FakeQuakeTree::Record record;
    ASSERT_TRUE(tree.waitForRecord(record));
    // The server config ends by loading the map by its name without the .bsp extension.
    EXPECT_TRUE(ReadTestFile(tree.file("baseq2/MvnServer.cfg")).endsWith("map \"The Edge\"\r\n"));
    EXPECT_EQ(ReadTestFile(tree.file("baseq2/maps/The Edge.bsp")), "IBSP");
    EXPECT_FALSE(QFile::exists(map)); // "Delete original file after copy" is ticked
}

} // namespace

/*
 * Drives the options dialog and the first-run window as real widgets, finding each control by its
 * object name. The fixture builds a frmOptions over its own LauncherOptions, ProgramState and
 * ScriptedPrompter, and passes two hooks that only count calls, so a test can read back whether a
 * history clear ran. The kBoxes table pairs each check box with the option member it edits, so one
 * loop checks both what is shown and what is copied back for all of them. Prompter answers are
 * queued before the click that asks, and calls() is read afterwards in call order.
 */
#include "launch/programstate.h"
#include "persist/firstrundialog.h"
#include "persist/optionsdialog.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Finds a descendant of the dialog by object name; a missing one is recorded as a non-fatal
// failure carrying the name, and the null pointer is still returned.
template <typename T> T* Child(QWidget& dialog, const char* name) {
    T* child = dialog.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The check boxes of the dialog and the options they edit.
struct BoxRow {
    // Object name handed to Child.
    const char* box;
    // Pointer to the bool member, read as options.*option, so the same row serves any
    // LauncherOptions value.
    bool LauncherOptions::*option;
};
const BoxRow kBoxes[] = {
    {"chkAutoCreateAutoexec", &LauncherOptions::AutoCreateAutoexec},
    {"chkAllErrors", &LauncherOptions::CheckAllErrors},
    {"chkJoinFromAddress", &LauncherOptions::AutoJoin},
    {"chkSaveOnExit", &LauncherOptions::AlwaysSave},
    {"chkDelMapStar", &LauncherOptions::DelAllMapFiles},
    {"chkCheckAllMaps", &LauncherOptions::CheckForMaps},
    {"chkAddIDMaps", &LauncherOptions::AddIDMaps},
};

class OptionsDialogTest : public testing::Test {
  protected:
    // The dialog is shown so that isVisible later tells whether OK, Escape or Cancel closed it;
    // the hooks add to the fixture counters that the history tests read.
    std::unique_ptr<frmOptions> open() {
        auto dialog = std::make_unique<frmOptions>(
            options, program, prompter,
            frmOptions::Hooks{[this] { ++hostCleared; }, [this] { ++commandCleared; }});
        dialog->show();
        return dialog;
    }

    FakeQuakeTree tree;
    LauncherOptions options;
    ProgramState program;
    ScriptedPrompter prompter;
    int hostCleared = 0;
    int commandCleared = 0;
};

TEST_F(OptionsDialogTest, ShowsTheOptionsAndTheSortedConfigList) {
    tree.write("baseq2/Server.cfg");
    tree.write("baseq2/autoexec.cfg");
    tree.write("baseq2/notes.txt");
    options.CheckForMaps = true;
    options.AddIDMaps = false;
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Morvane Options");
    auto* exec = Child<QComboBox>(*dialog, "cmbCFGAlwaysExec");
    // Only the .cfg files are listed, after a leading [none], in case-insensitive order:
    // autoexec.cfg comes before Server.cfg although 'S' sorts before 'a' by code. [none] is
    // selected while AlwaysExecCFG holds its default.
    EXPECT_EQ(Items(exec), QStringList({"[none]", "autoexec.cfg", "Server.cfg"}));
    EXPECT_EQ(exec->currentText(), "[none]");
    // The include box offers three fixed commands, the first naming baseq2's autoexec.cfg by a
    // relative path.
    EXPECT_EQ(Items(Child<QComboBox>(*dialog, "txtCFGAlwaysInc")),
              QStringList({"exec \"..\\baseq2\\autoexec.cfg\"", "exec \"custom.cfg\"",
                           "exec \"user.cfg\""}));
    for (const BoxRow& row : kBoxes)
        EXPECT_EQ(Child<QCheckBox>(*dialog, row.box)->isChecked(), options.*row.option) << row.box;
    EXPECT_EQ(Child<QCheckBox>(*dialog, "chkSaveOnExit")->toolTip(),
              "Auto save all Morvane settings to the registry when Morvane closes.");
}

TEST_F(OptionsDialogTest, OKAndEscapeCopyEveryControlCancelCopiesNothing) {
    const struct {
        const char* how;
        bool copies;
    } rows[] = {{"ok", true}, {"escape", true}, {"cancel", false}};
    for (const auto& row : rows) {
        // Each row starts from default options, so a copied box must hold the negation of its
        // default and an uncopied one the default itself.
        options = LauncherOptions();
        auto dialog = open();
        for (const BoxRow& box : kBoxes)
            Child<QCheckBox>(*dialog, box.box)->toggle();
        Child<QComboBox>(*dialog, "txtCFGAlwaysInc")->setEditText("exec \"custom.cfg\"");
        const std::string how = row.how;
        if (how == "ok")
            Child<QPushButton>(*dialog, "cmdOK")->click();
        else if (how == "escape")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            Child<QPushButton>(*dialog, "cmdCancel")->click();
        EXPECT_FALSE(dialog->isVisible()) << row.how;
        for (const BoxRow& box : kBoxes) {
            const bool first = LauncherOptions().*box.option;
            EXPECT_EQ(options.*box.option, row.copies ? !first : first) << row.how << box.box;
        }
        EXPECT_EQ(options.AlwaysIncCommand, row.copies ? "exec \"custom.cfg\"" : "") << row.how;
        // With the exec box untouched, accepting still writes its shown [none] into AlwaysExecCFG,
        // while cancel leaves the default empty text.
        EXPECT_EQ(options.AlwaysExecCFG, row.copies ? "[none]" : "") << row.how;
    }
}

TEST_F(OptionsDialogTest, ClearingAHistoryAsksAndActsAtOnce) {
    auto dialog = open();
    // Answers are used in call order: the first click gets No and must not call the hook, the
    // second gets Yes and calls it once.
    prompter.answer(Prompter::Answer::No).answer(Prompter::Answer::Yes);
    Child<QPushButton>(*dialog, "cmdClearHostHistory")->click();
    EXPECT_EQ(hostCleared, 0);
    Child<QPushButton>(*dialog, "cmdClearHostHistory")->click();
    EXPECT_EQ(hostCleared, 1);
    prompter.answer(Prompter::Answer::Yes);
    Child<QPushButton>(*dialog, "cmdClearComHistory")->click();
    EXPECT_EQ(commandCleared, 1);
    Child<QPushButton>(*dialog, "cmdCancel")->click();

    const auto& calls = prompter.calls();
    // Cancel adds no question, so the three calls are the two host questions and the command one.
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0].title, "Clear cboHostName History");
    EXPECT_EQ(calls[0].text, "Are you sure want to clear the cboHostName history?");
    EXPECT_EQ(calls[0].buttons, Prompter::Buttons::YesNo);
    // Unlike the host question, the command-history question carries an empty title.
    EXPECT_EQ(calls[2].title, "");
    EXPECT_EQ(calls[2].text, "Are you sure want to clear the command line history?");
}

TEST(FirstRunWindowTest, WelcomesWithTheCreditsAndOffersTheFileTypes) {
    QWidget owner;
    owner.setWindowIcon(QIcon(QStringLiteral(":/morvane/images/icon.png")));
    frmFirstRun welcome(&owner);
    EXPECT_EQ(welcome.windowTitle(), "Welcome To Morvane - Sarrow Edition");
    EXPECT_EQ(Child<QLabel>(welcome, "lblApp")->text(), "Morvane - Sarrow Edition");
    auto* credits = Child<QPlainTextEdit>(welcome, "txtCredits");
    EXPECT_TRUE(credits->isReadOnly());
    EXPECT_EQ(credits->toPlainText(),
              "Before you can use Morvane you will first need to set up \n"
              "your preferred options.\n"
              "\n"
              "If you want Morvane to be associated with Quake2 maps, \n"
              "demos and movies as well as Morvane  profiles then use the \"Setup File Types\" "
              "button.");
    // The spy counts emissions of fileTypesRequested; one click must give exactly one.
    QSignalSpy fileTypes(&welcome, &frmFirstRun::fileTypesRequested);
    Child<QPushButton>(welcome, "cmdFileTypes")->click();
    EXPECT_EQ(fileTypes.count(), 1);
}

} // namespace

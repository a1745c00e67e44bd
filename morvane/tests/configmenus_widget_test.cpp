/*
 * Widget tests of the main window's config menu and insert-command menu, and of frmEditUser, the
 * custom-command editor. LaunchWindowFixture supplies tree, prompter, ui, window and program, and
 * start() opens the window over the tree. A built menu is a snapshot, so each test rebuilds it
 * after changing the window; items and submenus are found by object name and triggered directly.
 * RecordingApplication receives the arguments of an editor launch. ModalAction runs its lambda on
 * the modal editor once it opens, and reports whether it ran.
 */
#include "content/edituserdialog.h"
#include "ui/configmenus.h"
#include "ui/insertcommandmenu.h"
#include "ui/storebinding.h"

#include "support/launchwindowfixture.h"
#include "support/modalaction.h"
#include "support/recordingapplication.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ConfigMenusTest = LaunchWindowFixture;

// The visible captions of a menu's actions, submenus by their titles.
QStringList Shown(const QMenu* menu) {
    // Hidden items and separators are skipped, so a placeholder counts only while it is visible.
    QStringList shown;
    for (QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            shown.push_back(action->text());
    return shown;
}

// findChild searches all descendants, so nested submenus are found by object name.
QMenu* Sub(const QMenu* menu, const char* name) {
    return menu->findChild<QMenu*>(QString::fromLatin1(name));
}

QAction* Item(const QMenu* menu, const char* name) {
    return menu->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

TEST_F(ConfigMenusTest, ConfigMenuListsBaseq2AndTheGameDirectory) {
    tree.write("baseq2/custom.cfg");
    tree.write("baseq2/configs/bots.cfg");
    tree.write("mad/empty.txt");
    start();
    // The button shows FindConf's upper-case name.
    EXPECT_EQ(ui->cmdEditConf->text(), "Edit 'CUSTOM.CFG'");

    auto menu = window->configMenus().BuildConfigMenu();
    // The main config custom.cfg is left out, so only the folder config and "New..." show.
    EXPECT_EQ(Shown(Sub(menu.get(), "mnuRMBConf_BaseQ2Dir")),
              (QStringList{"Configs\\bots.cfg", "New..."}));
    QMenu* patch = Sub(menu.get(), "mnuRMBConf_PatchNameDir");
    // With no game dir the submenu keeps its placeholder title and stays disabled.
    EXPECT_EQ(patch->title(), "No Patch Selected");
    EXPECT_FALSE(patch->isEnabled());

    ui->cboPatchName->setEditText("mad");
    menu = window->configMenus().BuildConfigMenu();
    patch = Sub(menu.get(), "mnuRMBConf_PatchNameDir");
    EXPECT_EQ(patch->title(), "mad");
    EXPECT_TRUE(patch->isEnabled());
    EXPECT_EQ(Shown(patch), QStringList{"New..."}) << "no configs: \"No configs found\" hidden";

    // "New..." of the game directory proposes autoexec.cfg there.
    prompter.answerText("");
    Item(patch, "mnuRMBConf_PatchNameNew")->trigger();
    EXPECT_EQ(prompter.calls().last().proposal, "autoexec.cfg");
}

// A config opens in the user's text editor; without one the user is told that nothing opened.
TEST_F(ConfigMenusTest, EditConfigOpensTheEditorOrSaysOneIsNeeded) {
    tree.write("baseq2/custom.cfg");
    start();
    {
        // The scope ends this editor before the case without a text handler.
        RecordingApplication editor({"text/plain"});
        ui->cmdEditConf->click();
        QStringList arguments;
        ASSERT_TRUE(editor.waitForArguments(arguments));
        EXPECT_EQ(
            arguments,
            (QStringList{"--open", QFileInfo(tree.file("baseq2/custom.cfg")).absoluteFilePath()}));
        // When the editor opens, no box is shown.
        EXPECT_TRUE(prompter.calls().isEmpty());
    }
    // Only an image handler exists, so no editor opens and a six-line box explains it.
    RecordingApplication imagesOnly({"image/png"});
    prompter.answer(Prompter::Answer::Ok);
    ui->cmdEditConf->click();
    EXPECT_EQ(prompter.titles(), QStringList{"You Need Notepad"});
    EXPECT_EQ(prompter.calls().last().text.split("\r\n").size(), 6);
    EXPECT_TRUE(prompter.calls().last().text.startsWith("You need to have notepad installed"));
}

// A config removed after the start is no missing editor: the editor opens on its path.
TEST_F(ConfigMenusTest, AConfigRemovedSinceTheStartOpensTheEditorOnItsPath) {
    tree.write("baseq2/custom.cfg");
    start();
    // The file is removed after start, so the button still holds the name it found.
    QFile::remove(tree.file("baseq2/custom.cfg"));
    RecordingApplication editor({"text/plain"});
    ui->cmdEditConf->click();
    QStringList arguments;
    ASSERT_TRUE(editor.waitForArguments(arguments));
    // The name as the button knows it: a new file takes that spelling.
    EXPECT_EQ(arguments, (QStringList{"--open", tree.file("baseq2/CUSTOM.CFG")}));
    EXPECT_TRUE(prompter.calls().isEmpty());
}

TEST_F(ConfigMenusTest, WithoutAConfigTheButtonIsDisabled) {
    start();
    EXPECT_EQ(ui->cmdEditConf->text(), "Can't Find a CFG File");
    EXPECT_FALSE(ui->cmdEditConf->isEnabled());
}

TEST_F(ConfigMenusTest, ExecItemsInsertOnceAndTheirPlaceholders) {
    tree.write("baseq2/autoexec.cfg");
    tree.write("baseq2/configs/bots.cfg");
    // Names holding a semicolon or a blank are dropped from the exec menu, as is the main config
    // autoexec.cfg.
    tree.write("baseq2/a;quit.cfg");
    tree.write("baseq2/my bots.cfg");
    tree.write("mad/readme.txt");
    start();
    auto menu = window->insertCommand().BuildInsertCommandMenu();
    QMenu* base = Sub(menu.get(), "mnuRMB_exec_BaseQ2");
    EXPECT_EQ(Shown(base), QStringList{"Configs\\bots.cfg"}) << "main config and unsafe names out";
    QMenu* patch = Sub(menu.get(), "mnuRMB_exec_patchname");
    EXPECT_EQ(patch->title(), "No Patch Selected");
    EXPECT_FALSE(patch->isEnabled());
    EXPECT_EQ(Shown(patch), QStringList{"No Configs Found"});

    ui->cboAddidCommand->setEditText("+set x 1");
    // The exec name goes in with a forward slash, after a blank that follows the existing text.
    Item(base, "mnuRMB_exec_item_0")->trigger();
    EXPECT_EQ(ui->cboAddidCommand->currentText(), "+set x 1 +exec configs/bots.cfg");
    prompter.answer(Prompter::Answer::Ok);
    // The second insert is refused with a box, and the text stays unchanged.
    Item(base, "mnuRMB_exec_item_0")->trigger();
    EXPECT_EQ(prompter.titles(), QStringList{"Already In Command Line"});
    EXPECT_EQ(prompter.calls().last().text,
              "+exec configs/bots.cfg is already in the command line");
    EXPECT_EQ(ui->cboAddidCommand->currentText(), "+set x 1 +exec configs/bots.cfg");

    ui->cboPatchName->setEditText("mad");
    menu = window->insertCommand().BuildInsertCommandMenu();
    patch = Sub(menu.get(), "mnuRMB_exec_patchname");
    EXPECT_EQ(patch->title(), "mad");
    EXPECT_TRUE(patch->isEnabled());
    // A game dir without configs shows a disabled placeholder item.
    EXPECT_EQ(Shown(patch), QStringList{"No confgs found"});
    EXPECT_FALSE(Item(patch, "mnuRMB_exec_patch_0")->isEnabled());
}

TEST_F(ConfigMenusTest, FixedAndCustomCommandsInsert) {
    start();
    auto menu = window->insertCommand().BuildInsertCommandMenu();
    EXPECT_EQ(Shown(Sub(menu.get(), "mnuRMB_AdidCom")),
              (QStringList{"+set logfile 1", "+set cheats 1"}));
    QMenu* custom = Sub(menu.get(), "mnuRMB_UserComHead");
    EXPECT_EQ(Shown(custom), (QStringList{"Edit Custom Comands...", "No Custom Commands"}));
    EXPECT_FALSE(Item(custom, "mnuRMB_UserCom_0")->isEnabled());

    // Text of blanks only is replaced, not appended to.
    ui->cboAddidCommand->setEditText("   ");
    Item(menu.get(), "mnuRMB_AdidComSub_1")->trigger();
    EXPECT_EQ(ui->cboAddidCommand->currentText(), "+set cheats 1");
    // The check ignores case, so the command counts as already present.
    ui->cboAddidCommand->setEditText("+SET CHEATS 1");
    prompter.answer(Prompter::Answer::Ok);
    Item(menu.get(), "mnuRMB_AdidComSub_1")->trigger();
    EXPECT_EQ(prompter.titles(), QStringList{"Already in command line"});
    EXPECT_EQ(prompter.calls().last().text, "'+set cheats 1' is already in the command line");

    // Commands added through the editor show in the menu after OK, and insert.
    ModalAction<frmEditUser> add([this](frmEditUser* editor) {
        // Answers are queued before the editor opens its input boxes. In the menu "&" is doubled
        // to "&&" so that Qt shows it instead of taking it as a mnemonic, while the inserted text
        // keeps it single.
        prompter.answerText("+set deathmatch 1").answerText("+set a&b 1");
        editor->cmdAdd_Click();
        editor->cmdAdd_Click();
        editor->findChild<QPushButton*>("cmdOK")->click();
    });
    Item(custom, "mnuRMB_EditUserCom")->trigger();
    ASSERT_TRUE(add.done());
    menu = window->insertCommand().BuildInsertCommandMenu();
    custom = Sub(menu.get(), "mnuRMB_UserComHead");
    EXPECT_EQ(Shown(custom),
              (QStringList{"Edit Custom Comands...", "+set deathmatch 1", "+set a&&b 1"}));
    ui->cboAddidCommand->setEditText("+map q2dm1");
    // Index 1 is the second custom command, "+set a&b 1".
    Item(custom, "mnuRMB_UserCom_1")->trigger();
    EXPECT_EQ(ui->cboAddidCommand->currentText(), "+map q2dm1 +set a&b 1");
}

// The editor works on its own copy: Cancel leaves the menu as it was, OK replaces it.
TEST_F(ConfigMenusTest, OnlyOkOfTheEditorChangesTheCommands) {
    start();
    // Adds one command, then closes with the button of the given object name.
    auto editAndClose = [this](const QString& add, const char* close) {
        ModalAction<frmEditUser> edit([this, add, close](frmEditUser* editor) {
            prompter.answerText(add);
            editor->cmdAdd_Click();
            editor->findChild<QPushButton*>(QString::fromLatin1(close))->click();
        });
        window->insertCommand().EditUserCommands();
        EXPECT_TRUE(edit.done());
    };
    auto customShown = [this] {
        auto menu = window->insertCommand().BuildInsertCommandMenu();
        return Shown(Sub(menu.get(), "mnuRMB_UserComHead"));
    };
    editAndClose("+set a 1", "cmdCancel");
    EXPECT_EQ(customShown(), (QStringList{"Edit Custom Comands...", "No Custom Commands"}));
    editAndClose("+set a 1", "cmdOK");
    EXPECT_EQ(customShown(), (QStringList{"Edit Custom Comands...", "+set a 1"}));

    // Clearing asks for confirmation, and OK then stores the empty list.
    ModalAction<frmEditUser> clear([this](frmEditUser* editor) {
        prompter.answer(Prompter::Answer::Yes);
        editor->cmdClearAll_Click();
        editor->findChild<QPushButton*>("cmdOK")->click();
    });
    window->insertCommand().EditUserCommands();
    EXPECT_EQ(customShown(), (QStringList{"Edit Custom Comands...", "No Custom Commands"}));
}

TEST(EditUserTest, AddRemoveAndClearFollowTheirRules) {
    ProgramState program{QString()};
    ScriptedPrompter prompter;
    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back("cmd " + QString::number(i));
    // The editor starts with 20 commands, one below the limit of 21.
    frmEditUser editor(twenty, program, prompter);
    auto* list = editor.findChild<QListWidget*>("lstUserMenu");
    auto* remove = editor.findChild<QPushButton*>("cmdRemove");
    EXPECT_FALSE(remove->isEnabled());

    // A duplicate in any letter case goes back to the input box; the next answer is checked
    // afresh.
    prompter.answerText("CMD 3").answer(Prompter::Answer::Ok).answerText("Cmd 20");
    editor.cmdAdd_Click();
    ASSERT_EQ(prompter.calls().size(), 3);
    EXPECT_EQ(prompter.calls()[1].title, "");
    EXPECT_EQ(prompter.calls()[1].text, "Command 'CMD 3' already in user command menu");
    EXPECT_EQ(prompter.calls()[1].icon, Prompter::Icon::None);
    EXPECT_EQ(list->count(), 21);
    EXPECT_EQ(list->item(20)->text(), "Cmd 20");

    prompter.answer(Prompter::Answer::Ok);
    // At 21 commands, a box refuses before any input box, so only an Ok is scripted.
    editor.cmdAdd_Click();
    EXPECT_EQ(prompter.calls().last().title, "Maximum user commands");
    EXPECT_EQ(prompter.calls().last().text, "Sorry only 21 user commands allowed");

    prompter.answer(Prompter::Answer::Ok);
    // With no row selected the button is disabled, but the slot still answers with a box.
    editor.cmdRemove_Click();
    EXPECT_EQ(prompter.calls().last().title, "Nothing Selected!");
    list->setCurrentRow(2);
    EXPECT_TRUE(remove->isEnabled());
    // No keeps the command; the following Yes removes it.
    prompter.answer(Prompter::Answer::No).answer(Prompter::Answer::Yes);
    editor.cmdRemove_Click();
    EXPECT_EQ(prompter.calls().last().title, "Remove cmd 2?");
    EXPECT_EQ(prompter.calls().last().text, "Are you sure you want to remove\r\ncmd 2 ?");
    EXPECT_EQ(list->count(), 21);
    editor.cmdRemove_Click();
    EXPECT_EQ(list->count(), 20);
    EXPECT_FALSE(editor.commands().contains("cmd 2"));

    prompter.answer(Prompter::Answer::No);
    editor.cmdClearAll_Click();
    EXPECT_EQ(prompter.calls().last().title, "Clear All User Commands?");
    EXPECT_EQ(list->count(), 20);
    prompter.answer(Prompter::Answer::Yes);
    editor.cmdClearAll_Click();
    EXPECT_EQ(list->count(), 0);
    const qsizetype asked = prompter.calls().size();
    // An empty list returns at once, without a box.
    editor.cmdClearAll_Click();
    EXPECT_EQ(prompter.calls().size(), asked) << "an empty list asks nothing";
    EXPECT_TRUE(prompter.exhausted());
}

TEST_F(ConfigMenusTest, CustomCommandsLastBetweenRuns) {
    start();
    ModalAction<frmEditUser> add([this](frmEditUser* editor) {
        prompter.answerText("+set b 2");
        editor->cmdAdd_Click();
        editor->findChild<QPushButton*>("cmdOK")->click();
    });
    window->insertCommand().EditUserCommands();
    ASSERT_TRUE(add.done());
    // Closing the window saves the commands; a new ProgramState and window load them back.
    window->close();
    ASSERT_TRUE(window->ended());

    program = std::make_unique<ProgramState>(QString());
    window = std::make_unique<frmMain>(*program, prompter);
    ASSERT_TRUE(window->Form_Load());
    auto menu = window->insertCommand().BuildInsertCommandMenu();
    EXPECT_EQ(Shown(Sub(menu.get(), "mnuRMB_UserComHead")),
              (QStringList{"Edit Custom Comands...", "+set b 2"}));
}

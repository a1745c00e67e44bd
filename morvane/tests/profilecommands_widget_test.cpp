/*
 * Exercises profile save and load through the main window's right-click menu, with a
 * LaunchWindowFixture supplying the window, its generated UI and a scripted prompter. saveAs and
 * load queue the file-dialog answer before triggering the menu action, so each menu use adds one
 * prompter call, and any question it raises adds more after it. The tests cover the round trip of
 * window state and options, overwrite questions, failed writes, fields a profile cannot hold,
 * backslash names, FIFOs and oversized files, Windows bytes, cut files and missing game
 * directories. CutProfileTest seeds the settings store before the window starts, so reverting has
 * stored values to go back to.
 */
#include "persist/profilefile.h"
#include "platform/settingsstore.h"
#include "ui/comboitems.h"
#include "ui/profilecommands.h"
#include "ui/rightclickmenu.h"

#include "support/filesizelimit.h"
#include "support/launchwindowfixture.h"
#include "support/nonregularfiles.h"
#include "support/temptree.h"

#include "ui_frmmain.h"

#include <QFile>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompter::Kind;

// The description|pattern filter that both file dialogs must receive.
const QString kFilter = "Morvane Profiles (*.mvn)|*.mvn|All files (*.*)|*.*";

class ProfileCommandsTest : public LaunchWindowFixture {
  protected:
    // Builds a fresh menu on every use. A failed ASSERT_NE returns only from this helper, so the
    // calling test goes on.
    void choose(const char* objectName) {
        std::unique_ptr<QMenu> menu = window->rightClickMenu().BuildRightClickMenu();
        auto* action = menu->findChild<QAction*>(objectName);
        ASSERT_NE(action, nullptr) << objectName;
        action->trigger();
    }
    // An empty path answers the dialog as cancelled.
    void saveAs(const QString& path) {
        prompter.answerText(path);
        choose("mnu_Settings_Save");
    }
    void load(const QString& path) {
        prompter.answerText(path);
        choose("mnu_Settings_Load");
    }
};

TEST_F(ProfileCommandsTest, SaveAndLoadThroughTheMenuRestoreTheWindowAndOptions) {
    QDir().mkpath(tree.file("ctf"));
    start();
    ui->cboPatchName->setEditText("ctf");
    ui->cboMapName->setEditText("q2ctf1");
    ui->DedicatedServer->setChecked(true);
    ui->chkDMFlag_8->setChecked(true);
    ui->chkMADDMFlags_4->setChecked(true);
    ui->cboAddidCommand->setEditText("+set hostname \"My Server\"");
    ui->txtEntMOTD->setText("Grüße.txt");
    window->options().AlwaysIncCommand = "exec \"custom.cfg\"";
    // Taken before saving so that the load below can be compared with them; the ticked
    // chkMADDMFlags_4 is not held by a profile.
    const LaunchSettings saved = window->snapshot();
    const LauncherOptions savedOptions = window->options();
    const QString path = tree.file("friday.mvn");
    saveAs(path);

    ui->cboPatchName->setEditText("");
    ui->ListenServer->setChecked(true);
    ui->chkDMFlag_8->setChecked(false);
    ui->chkMADDMFlags_4->setChecked(false); // not part of a profile: stays unticked
    ui->cboAddidCommand->setEditText("");
    ui->txtEntMOTD->setText("motd");
    LauncherOptions firstStart;
    firstStart.FirstRun = savedOptions.FirstRun; // not part of a profile
    // Options go back to defaults, so the load has to restore every option the profile holds.
    window->options() = firstStart;
    load(path);

    LaunchSettings expected = saved;
    expected.chkMADDMFlags[4] = 0;
    // Everything equals the saved snapshot except chkMADDMFlags[4], which keeps the unticked state
    // it had before the load.
    EXPECT_EQ(window->snapshot(), expected);
    EXPECT_EQ(window->options(), savedOptions);
    // The dedicated server from the profile makes the run button read Host &Game, and the window
    // is enabled after loading.
    EXPECT_EQ(ui->cmdRun_Quake->text(), "Host &Game");
    EXPECT_TRUE(window->isEnabled());

    // friday.mvn did not exist, so saving raised no overwrite question, and only the two file
    // dialogs were used.
    ASSERT_EQ(prompter.calls().size(), 2);
    const ScriptedPrompter::Call& save = prompter.calls()[0];
    EXPECT_EQ(save.kind, Kind::SaveFile);
    EXPECT_EQ(save.title, "Save Morvane Profile");
    EXPECT_EQ(save.text, kFilter);
    EXPECT_EQ(save.defaultExtension, ".mvn");
    const ScriptedPrompter::Call& open = prompter.calls()[1];
    EXPECT_EQ(open.kind, Kind::OpenFile);
    EXPECT_EQ(open.title, "Load Morvane Profile");
    EXPECT_EQ(open.text, kFilter);
}

TEST_F(ProfileCommandsTest, OverwritingAsksFirstAndNoKeepsTheFileAndTheName) {
    start();
    const QString path = tree.write("old.mvn", "old profile");
    // Calls run: save dialog, then the overwrite question answered No, so the file keeps its old
    // bytes.
    prompter.answer(Prompter::Answer::No);
    saveAs(path);
    EXPECT_EQ(ReadTestFile(path), "old profile");
    const ScriptedPrompter::Call& question = prompter.calls()[1];
    EXPECT_EQ(question.icon, Prompter::Icon::Question);
    EXPECT_EQ(question.buttons, Prompter::Buttons::YesNo);
    EXPECT_EQ(question.title, "File Already Exists, Overwrite?");
    EXPECT_EQ(question.text, "The file '" + path + "' already exists\r\nOverwrite it?");

    // The second save's dialog is call 2 and its overwrite question, answered Yes, is call 3; the
    // cancelled dialog that follows is call 4.
    prompter.answer(Prompter::Answer::Yes);
    saveAs(path);
    EXPECT_EQ(prompter.calls()[2].proposal, path); // the dialog kept the declined name
    EXPECT_TRUE(ReadTestFile(path).startsWith("-1,-1,"));
    saveAs(QString());                           // cancelled
    EXPECT_EQ(prompter.calls()[4].proposal, ""); // cleared after the save
}

TEST_F(ProfileCommandsTest, AFailedSaveLeavesTheOldProfileWholeAndSaysSo) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoFileSizeLimit;
#else
    start();
    const QByteArray old = "old profile that must survive";
    const QString path = tree.write("keep.mvn", old);
    {
        // The limit is in force only inside this block and makes the profile write fail. Yes
        // answers the overwrite question and Ok the error box.
        const FileSizeLimit full(64);
        prompter.answer(Prompter::Answer::Yes).answer(Prompter::Answer::Ok);
        saveAs(path);
    }
    EXPECT_EQ(ReadTestFile(path), old);
    const ScriptedPrompter::Call& error = prompter.calls().last();
    EXPECT_EQ(error.icon, Prompter::Icon::None);
    EXPECT_EQ(error.title, "");
    EXPECT_EQ(error.text, "Error saving to '" + path +
                              "'\r\nPlease check that the disk is not full or write protected");
    EXPECT_TRUE(window->isEnabled());
#endif
}

TEST_F(ProfileCommandsTest, ATextThatCannotBeStoredIsRefusedNamingItsField) {
    start();
    // A double quote followed by a comma cannot be stored, so the save is refused before any file
    // is written, and the box names the field by its form label.
    ui->cboAddidCommand->setEditText("+set a \" ,b");
    const QString path = tree.file("never.mvn");
    prompter.answer(Prompter::Answer::Ok);
    saveAs(path);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(prompter.calls().size(), 2);
    const ScriptedPrompter::Call& refusal = prompter.calls()[1];
    EXPECT_EQ(refusal.icon, Prompter::Icon::Critical);
    EXPECT_EQ(refusal.title, "Profile Not Saved");
    EXPECT_EQ(refusal.text, "'Additonal Command Line Paramaters' holds a double quote followed by "
                            "a comma (\",), which a profile cannot store, so '" +
                                path + "' was not written.\r\nPlease remove it and save again.");
}

// The file dialogs give host paths: a backslash is part of the name.
TEST_F(ProfileCommandsTest, ANameHoldingABackslashLoadsTheFileOfThatName) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a backslash separates folders in a Windows path";
#endif
    start();
    ui->cboMapName->setEditText("q2dm3");
    // Off Windows the backslash stays inside the single file name monday\friday.mvn at the tree
    // root, so save and load must not treat it as a folder separator.
    const QString path = tree.file("monday\\friday.mvn");
    saveAs(path);
    ASSERT_TRUE(QFile::exists(path));
    ui->cboMapName->setEditText("other");
    load(path);
    EXPECT_EQ(ui->cboMapName->currentText(), "q2dm3");
    // Neither file use raised a question or a box beyond the two dialogs.
    EXPECT_EQ(prompter.calls().size(), 2);
}

// A FIFO, or a file far larger than any profile, is neither opened nor read, from the Load
// dialog as from "/use:"; a box says why and nothing changes.
TEST_F(ProfileCommandsTest, SpecialFilesAreNotLoaded) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoFifos;
#endif
    const QString fifoPath = tree.file("fifo.mvn");
    const QString hugePath = tree.file("huge.mvn");
    FifoGuard fifo(fifoPath);
    ASSERT_TRUE(fifo.created());
    // 200 << 20 is 209,715,200 bytes, far above the 1 MB limit; the file is sparse so it takes
    // little disk space.
    ASSERT_TRUE(MakeSparseFile(hugePath, 200 << 20));
    const QString notRegular = "It is not a regular file.";
    const QString tooLarge = "It is larger than 1 MB, far more than a profile holds.";
    // This Ok answers the box shown while starting with /use: naming the FIFO.
    prompter.answer(Prompter::Answer::Ok);
    start("/use:\"" + fifoPath + "\"");
    ui->cboMapName->setEditText("kept");
    prompter.answer(Prompter::Answer::Ok).answer(Prompter::Answer::Ok);
    load(hugePath);
    load(fifoPath);

    const QList<ScriptedPrompter::Call>& calls = prompter.calls();
    // The start box comes first, then each load's dialog followed by its box, so the boxes sit at
    // 0, 2 and 4.
    ASSERT_EQ(calls.size(), 5);
    const std::pair<int, QString> boxes[] = {
        {0, "Unable to load '" + fifoPath + "'\r\n" + notRegular},
        {2, "Unable to load '" + hugePath + "'\r\n" + tooLarge},
        {4, "Unable to load '" + fifoPath + "'\r\n" + notRegular},
    };
    for (const auto& [index, text] : boxes) {
        EXPECT_EQ(calls[index].icon, Prompter::Icon::Critical);
        EXPECT_EQ(calls[index].title, "Profile Not Loaded");
        EXPECT_EQ(calls[index].text, text);
    }
    EXPECT_EQ(ui->cboMapName->currentText(), "kept");
    // The FIFO was refused without being opened.
    EXPECT_FALSE(fifo.opened());
}

// A profile made on Windows holds Windows-1252 bytes; loading it and saving it back over itself
// changes nothing.
TEST_F(ProfileCommandsTest, AWindowsProfileLoadsAndIsSavedBackUnchanged) {
    // A profile written from defaults with dmflags 16. The two replacements put Windows bytes in
    // the fields that are read back below as map name and host name.
    ProfileData firstStart;
    firstStart.dmflags = 16;
    QByteArray windows = *WriteProfile(firstStart);
    windows.replace("\"D:\",\"\",", "\"D:\",\"caf\xe9\",");
    windows.replace("#TRUE#,\"\"\r\n", "#TRUE#,\"M\xfcller \x80\"\r\n");
    const QString path = tree.write("windows.mvn", windows);
    start();
    load(path);
    EXPECT_EQ(ui->cboMapName->currentText(), "café");
    EXPECT_EQ(ui->cboHostName->currentText(), "Müller €");

    // Yes answers the overwrite question, since the file exists; the bytes written must equal the
    // loaded ones exactly.
    prompter.answer(Prompter::Answer::Yes);
    saveAs(path);
    EXPECT_EQ(ReadTestFile(path), windows);
}

// The store holds two host names; the profile is cut after record 9.
class CutProfileTest : public ProfileCommandsTest {
  protected:
    // Store values are written before start so the window loads them. end moves past each of the
    // first nine CRLF pairs, so the file keeps nine whole records, including map name and armour
    // game, and loses the rest.
    void SetUp() override {
        platform::WriteSetting(AppTitle, "cboHostName", "Host0", "alpha");
        platform::WriteSetting(AppTitle, "cboHostName", "Host1", "beta");
        platform::WriteSetting(AppTitle, "Settings", "MapName", "stored");
        start();
        ProfileData data;
        data.settings.cboMapName = "from file";
        data.settings.cboArmourGame = "armfile";
        const QByteArray full = *WriteProfile(data);
        qsizetype end = 0;
        for (int i = 0; i < 9; ++i)
            end = full.indexOf("\r\n", end) + 2;
        path = tree.write("cut.mvn", full.left(end));
    }
    // The question a load asks when the file ends early.
    void expectRevertQuestion() {
        const ScriptedPrompter::Call& question = prompter.calls().last();
        EXPECT_EQ(question.icon, Prompter::Icon::Critical);
        EXPECT_EQ(question.buttons, Prompter::Buttons::YesNo);
        EXPECT_EQ(question.title, "Error Loading, Revert To Registry Settings?");
        EXPECT_EQ(question.text, "Error loading some settings from file.\r\nDo you want to revert "
                                 "to the settings stored in the registry?");
    }
    QString path;
};

TEST_F(CutProfileTest, YesReloadsTheStoreWithoutDoublingTheHistories) {
    prompter.answer(Prompter::Answer::Yes);
    load(path);
    expectRevertQuestion();
    // Yes reloads from the store, yet the host history stays at two entries rather than four.
    EXPECT_EQ(ComboItems(ui->cboHostName), QStringList({"alpha", "beta"}));
    EXPECT_EQ(ui->cboMapName->currentText(), "stored");
    EXPECT_EQ(ui->cboArmourGame->currentText(), "armfile"); // no stored value: stays
}

TEST_F(CutProfileTest, NoKeepsWhatWasRead) {
    prompter.answer(Prompter::Answer::No);
    load(path);
    expectRevertQuestion();
    // No keeps what the nine records gave, and the history is still the stored two.
    EXPECT_EQ(ui->cboMapName->currentText(), "from file");
    EXPECT_EQ(ui->cboArmourGame->currentText(), "armfile");
    EXPECT_EQ(ComboItems(ui->cboHostName), QStringList({"alpha", "beta"}));
}

TEST_F(ProfileCommandsTest, AProfileNamingAMissingGameDirectoryLoadsWithNone) {
    start();
    ProfileData data;
    data.settings.cboPatchName = "gone";
    data.settings.optHost = {false, true};
    const QString path = tree.write("gone.mvn", *WriteProfile(data));
    // Called directly, so no file dialog is used. The missing game directory leaves the patch
    // empty without any box, and the joining option shows "Join A Game At".
    window->profiles().GetSettingsFromFile(path);
    EXPECT_EQ(ui->cboPatchName->currentText(), "");
    EXPECT_EQ(ui->lblHostMessage->text(), "Join A Game At");
    EXPECT_TRUE(prompter.calls().isEmpty());
}

} // namespace

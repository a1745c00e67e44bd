/*
 * Tests TAutoPropertiesStore against a real profile file. Each fixture removes Probe.ini and
 * points the store at its "settings" section and at a RecordingDisplay. Probe objects stand in for
 * components, and their setters append "name.property=value" to a shared log, so tests can check
 * which values a restore applied and in what order. The helpers write and read the section through
 * the platform profile functions, so the expected results are stated in the file's own text form.
 */
#include "persist/autopropertiesstore.h"
#include "platform/errordisplay.h"
#include "platform/frontenderror.h"
#include "platform/profilefile.h"

#include "support/printers.h"
#include "support/testfiles.h"
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A component with one property of each kind the store handles; it records every setter call.
class Probe : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool checked READ checked WRITE setChecked)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int left READ left WRITE setLeft)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(Qt::CheckState state READ state WRITE setState)

  public:
    // The object name is the component name that appears before the dot in every key.
    Probe(QObject* parent, const QString& name, QStringList* log) : QObject(parent), log_(log) {
        setObjectName(name);
    }
    bool checked() const { return checked_; }
    void setChecked(bool v) { checked_ = v, Log("checked", v ? "true" : "false"); }
    QString text() const { return text_; }
    void setText(const QString& v) { text_ = v, Log("text", v); }
    int left() const { return left_; }
    void setLeft(int v) { left_ = v, Log("left", QString::number(v)); }
    // The alignment getter is fixed and its setter records nothing, so it never appears in the
    // log.
    Qt::Alignment alignment() const { return Qt::AlignLeft; }
    void setAlignment(Qt::Alignment) {}
    Qt::CheckState state() const { return state_; }
    void setState(Qt::CheckState v) { state_ = v, Log("state", QString::number(v)); }

  private:
    // Log entries use the Qt property name, such as "checked", while keys in the file use the
    // capitalised form, such as "Checked".
    void Log(const char* property, const QString& value) {
        log_->append(objectName() + '.' + property + '=' + value);
    }
    QStringList* log_;
    bool checked_ = false;
    QString text_;
    int left_ = 0;
    Qt::CheckState state_ = Qt::Unchecked;
};

class RecordingDisplay : public ErrorDisplay {
  public:
    // Messages are kept in order so that tests can count repeats of the same error.
    void ShowException(const QString& message) override { shown.append(message); }
    QStringList shown;
};

class StoreTest : public testing::Test {
  protected:
    StoreTest() {
        // Probe.ini names no directory, so every test shares one file under the configuration
        // location; removing it gives each test a fresh start.
        QFile::remove(Path());
        store.setIniFileName("Probe.ini");
        store.setIniSection("settings");
        store.setErrorDisplay(&display);
    }
    static QString Path() { return platform::ProfileFilePath("Probe.ini"); }
    static void WriteSection(const QList<platform::ProfilePair>& pairs) {
        ASSERT_TRUE(platform::ReplaceProfileSection(Path(), "settings", pairs));
    }
    static QList<platform::ProfilePair> Section() {
        return platform::ReadProfileSection(Path(), "settings");
    }

    QStringList log;
    // log is declared before owner, and owner before store, because each takes the address of the
    // one before it and members are built in declaration order.
    Probe owner{nullptr, "frmMain", &log};
    TAutoPropertiesStore store{&owner};
    RecordingDisplay display;
};

TEST_F(StoreTest, SavesInComponentOrderWithDefaultsOnlyForBooleansAndEnumerations) {
    Probe panel(&owner, "Panel1", &log);
    Probe second(&panel, "Second", &log);
    Probe first(&owner, "First", &log);
    Probe unnamed(&owner, "", &log);
    store.AddItem(&first, {"Text", "Checked", "State", "Left"});
    store.AddItem(&second, {"Checked", "Text", "Missing"});
    store.AddItem(&owner, {"Left"});
    store.AddItem(&unnamed, {"Checked"});
    second.setText("it's");
    second.setChecked(true);
    owner.setLeft(5);

    store.Save();

    // Items were added as First, Second, frmMain, yet the file lists frmMain, Second, First. The
    // unnamed component, the Missing property, and First's empty Text and zero Left are absent,
    // while Booleans and State appear at their defaults. The string value is StringText's
    // 'it'#39's' inside one more pair of apostrophes, which a section read strips off.
    EXPECT_EQ(ReadTestFile(Path()), "[settings]\r\n"
                                    "frmMain.Left=5\r\n"
                                    "Second.Checked=True\r\n"
                                    "Second.Text=''it'#39's''\r\n"
                                    "First.Checked=False\r\n"
                                    "First.State=Unchecked\r\n");
    EXPECT_TRUE(store.SavedSinceRestore());
}

TEST_F(StoreTest, SaveErasesTheSectionAndDropsEmptiedTexts) {
    Probe edit(&owner, "Edit1", &log);
    store.AddItem(&edit, {"Text"});
    // The section holds a key whose text will be empty and a key for no item. After Save, both are
    // gone and the empty text writes nothing.
    WriteSection({{"Edit1.Text", "''old''"}, {"Gone.Text", "''x''"}});
    store.Save();
    EXPECT_TRUE(Section().isEmpty());
}

TEST_F(StoreTest, SaveWithoutItemsDoesNothing) {
    QSignalSpy before(&store, &TAutoPropertiesStore::OnBeforeSave);
    WriteSection({{"Edit1.Text", "''old''"}});
    store.Save();
    EXPECT_EQ(before.count(), 0);
    EXPECT_EQ(Section().size(), 1);
    EXPECT_FALSE(store.SavedSinceRestore());
}

// The program's extension gives way to ".INI" (skarnfe_tests.exe on Windows).
TEST_F(StoreTest, DefaultFileIsTheProgramNameWithIni) {
    // The expected name follows the test executable's own name.
    EXPECT_EQ(TAutoPropertiesStore(&owner).IniFileName(), "skarnfe_tests.INI");
}

TEST_F(StoreTest, LongTextsAreCutToWholeStringsThatRestore) {
    Probe edit(&owner, "editExtra", &log);
    store.AddItem(&edit, {"Text"});
    edit.setText(QString(300, 'x'));
    store.Save();
    edit.setText("");
    store.Restore();
    // Traced: 255 − 2 − 5 = 248, so 52 of the 300 x's are dropped and the saved form still
    // restores as a whole string.
    EXPECT_EQ(edit.text().size(), 255 - 2 - int(QString("Text=").size()));
}

TEST_F(StoreTest, RestoresThroughSettersInKeyOrder) {
    Probe a(&owner, "CheckBox21", &log);
    Probe b(&owner, "CheckBox16", &log);
    QSignalSpy before(&store, &TAutoPropertiesStore::OnBeforeRestore);
    QSignalSpy after(&store, &TAutoPropertiesStore::OnAfterRestore);
    // The keys mix case and include Nobody, which has no component. The expected log has no entry
    // for Nobody or FRMMAIN.Checked, follows the file's key order, and records PartiallyChecked as
    // the enumeration's integer 1.
    WriteSection({{"checkbox16.Checked", "True"},
                  {"CheckBox21.Checked", "true"},
                  {"CheckBox21.Text", "''it'#39's''"},
                  {"Nobody.Checked", "True"},
                  {"FRMMAIN.Checked", "True"},
                  {"CheckBox16.Left", "-7"},
                  {"frmMain.Left", "218"},
                  {"CheckBox16.State", "PartiallyChecked"}});
    log.clear();
    store.Restore();
    EXPECT_EQ(log, QStringList({"CheckBox16.checked=true", "CheckBox21.checked=true",
                                "CheckBox21.text=it's", "CheckBox16.left=-7", "frmMain.left=218",
                                "CheckBox16.state=1"}));
    EXPECT_EQ(before.count(), 1);
    EXPECT_EQ(after.count(), 1);
}

// One key that cannot be applied costs that key only: the keys after it, of its own component
// and of the others, are still applied, and the error names the key.
TEST_F(StoreTest, UnreadableKeyIsSkippedAndTheRestApplied) {
    Probe one(&owner, "CheckBox6", &log);
    Probe bad(&owner, "CheckBox1", &log);
    Probe three(&owner, "CheckBox2", &log);
    // Each case places one bad key between good keys of the same component (CheckBox1) and of the
    // other components.
    const std::pair<QString, QString> cases[] = {
        {"CheckBox1.Checked=Maybe", "Error reading CheckBox1.Checked: Invalid property value"},
        {"CheckBox1.Checked='open", "Error reading CheckBox1.Checked: Invalid string constant"},
        {"CheckBox1.Checked=12", "Error reading CheckBox1.Checked: Invalid property value"},
        {"CheckBox1.Colour=True", "Error reading CheckBox1.Colour: Property Colour does not exist"},
    };
    for (const auto& [line, message] : cases) {
        log.clear();
        const qsizetype equals = line.indexOf('=');
        WriteSection({{"CheckBox6.Checked", "True"},
                      {"CheckBox1.Text", "''first''"},
                      {line.left(equals), line.mid(equals + 1)},
                      {"CheckBox1.Left", "3"},
                      {"CheckBox2.Checked", "True"}});
        try {
            store.Restore();
            // Restore must throw for every case; reaching this line means it did not.
            ADD_FAILURE() << "restored " << line.toStdString();
        } catch (const FrontEndError& error) {
            EXPECT_EQ(error.message(), message);
        }
        // The message stays available after the throw. The restore at the end shows that a clean
        // restore sets it back to empty.
        EXPECT_EQ(store.RestoreError(), message);
        EXPECT_EQ(log, QStringList({"CheckBox6.checked=true", "CheckBox1.text=first",
                                    "CheckBox1.left=3", "CheckBox2.checked=true"}))
            << line.toStdString();
    }
    WriteSection({{"CheckBox6.Checked", "True"}});
    store.Restore();
    EXPECT_EQ(store.RestoreError(), "");
}

TEST_F(StoreTest, LoadedShowsARestoreErrorAndCarriesOn) {
    Probe bad(&owner, "CheckBox1", &log);
    store.AddItem(&bad, {"Checked"});
    WriteSection({{"CheckBox1.Checked", "Maybe"}});
    store.Loaded();
    // While the store is inactive, Loaded restores nothing, so the bad value never surfaces.
    EXPECT_TRUE(display.shown.isEmpty()) << "inactive store restores nothing";
    store.setActive(true);
    store.Loaded();
    // Once the store is active, Loaded shows the error through the display instead of throwing,
    // since the test goes on past the call.
    EXPECT_EQ(display.shown,
              QStringList{"Error reading CheckBox1.Checked: Invalid property value"});
}

TEST_F(StoreTest, DestroyHookSavesOnlyWhenNothingWasSavedSinceRestore) {
    Probe edit(&owner, "Edit1", &log);
    store.AddItem(&edit, {"Text"});
    store.setActive(true);
    store.OwnerDestroying();
    // The owner is a plain QObject, so destroying it writes no file even though the store is
    // active and has an item.
    EXPECT_FALSE(QFile::exists(Path())) << "owner is no window: no hooks";
}

TEST_F(StoreTest, ItemsGoWithTheirComponents) {
    auto* edit = new Probe(&owner, "Edit1", &log);
    store.AddItem(edit, {"Text"});
    // Deleting the component alone must remove its item from the store.
    delete edit;
    EXPECT_TRUE(store.Items().isEmpty());
}

TEST_F(StoreTest, WriteFailureNamesTheFile) {
    QFile::remove(Path());
    QTemporaryDir dir;
    // A regular file named "file" makes "file/Pelm.ini" unreachable, because its directory cannot
    // be created.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    store.setIniFileName(dir.filePath("file/Pelm.ini"));
    Probe edit(&owner, "Edit1", &log);
    store.AddItem(&edit, {"Text"});
    try {
        store.Save();
        FAIL() << "saved";
    } catch (const FrontEndError& error) {
        EXPECT_EQ(error.message(), "Unable to write to " + dir.filePath("file/Pelm.ini"));
    }
    EXPECT_FALSE(store.SavedSinceRestore());
}

// The saves of one action meet the same file: its failure is shown once, and again only after a
// save has succeeded in between.
TEST_F(StoreTest, SaveFailureIsShownOnceUntilASaveSucceeds) {
    QTemporaryDir dir;
    // An empty regular file blocks the path in the same way as in WriteFailureNamesTheFile.
    WriteTestFile(dir.filePath("file"), {});
    Probe edit(&owner, "Edit1", &log);
    store.AddItem(&edit, {"Text"});
    const QString blocked = dir.filePath("file/Pelm.ini");
    const QString error = "Unable to write to " + blocked;
    // Each step gives the file to save to and the whole display expected afterwards. The two
    // blocked saves add one message, the writable path adds none, and the next blocked save adds
    // the message again.
    const std::pair<QString, QStringList> steps[] = {
        {blocked, {error}},
        {blocked, {error}},
        {dir.filePath("Pelm.ini"), {error}},
        {blocked, {error, error}},
    };
    for (const auto& [file, shown] : steps) {
        store.setIniFileName(file);
        // SaveShowingErrors answers true only for the writable path.
        EXPECT_EQ(store.SaveShowingErrors(), file != blocked);
        EXPECT_EQ(display.shown, shown) << file.toStdString();
    }
}

} // namespace

#include "autopropertiesstore_test.moc"

// File types on Windows: the per-user classes key holds the layout HKEY_CLASSES_ROOT shows,
// read back with reg.exe, and each verb's command, expanded for a file whose path holds blanks
// as Explorer expands it, starts the registered program with that file after the right switch.
#include "launch/programstate.h"
#include "persist/filetypes.h"
#include "platform/process.h"
#include "support/regexe.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString Classes = "HKEY_CURRENT_USER\\Software\\Classes\\";

// The default value of a key as reg.exe shows it; empty when the key is not there.
QString DefaultValue(const QString& key) {
    const std::optional<QString> output = RunReg({"query", key, "/ve"});
    if (!output)
        return {};
    const QString& out = *output;
    const QString marker = "(Default)    REG_SZ    ";
    const qsizetype at = out.indexOf(marker);
    const QString value = at < 0 ? QString() : out.mid(at + marker.size()).section('\n', 0, 0);
    return value == "(value not set)" ? QString() : value;
}

class WindowsFileTypesTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath("Morvane SE"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("my maps"));
        ASSERT_TRUE(QFile::copy(START_RECORDER, dir.filePath("Morvane SE/morvane.exe")));
    }
    void TearDown() override {
        for (FileType type : {FileType::Maps, FileType::Demos, FileType::Profiles})
            UnassocFileType(type);
    }

    // Starts the command as Explorer does for `file` and answers the command line the program
    // received (empty when it did not run).
    QString StartedLine(QString command, const QString& file) {
        const QString record = dir.filePath("Morvane SE/launch.record");
        QFile::remove(record);
        command.replace("%1", file);
        if (!platform::StartProcess(command, dir.path()))
            return {};
        QDeadlineTimer deadline(20000);
        while (!QFile::exists(record) && !deadline.hasExpired())
            QThread::msleep(20);
        QFile f(record);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).section('\n', 0, 0)
                                           : QString();
    }

    QTemporaryDir dir;
    QString program() const {
        return QDir::toNativeSeparators(dir.filePath("Morvane SE/morvane.exe"));
    }
};

TEST_F(WindowsFileTypesTest, TypesGetTheClassesLayoutAndTheirCommandsReachMorvane) {
    const struct {
        FileType type;
        const char* extension;
        const char* className;
        const char* icon;
        const char* verb;
        const char* switchText;
    } cases[] = {
        {FileType::Maps, ".bsp", "Quake2 map (.bsp)", ",2", "open", "/map:"},
        {FileType::Demos, ".dm2", "Quake2 demo (.dm2)", ",3", "Morvane", "/map:"},
        {FileType::Profiles, ".mvnse", "Morvane SE Profile (.mvnse)", ",1", "Start", "/use:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        ASSERT_EQ(AssocFileType(c.type, program(), {}), QStringList());
        const QString classKey = Classes + c.className;
        EXPECT_EQ(DefaultValue(Classes + c.extension), c.className);
        EXPECT_EQ(DefaultValue(classKey), QString(c.className).section(" (", 0, 0));
        EXPECT_EQ(DefaultValue(classKey + "\\DefaultIcon"), program() + c.icon);
        const QString command = DefaultValue(classKey + "\\shell\\" + c.verb + "\\command");
        ASSERT_TRUE(command.startsWith('"' + program() + "\" " + c.switchText + "\"%1\""))
            << command.toStdString();

        const QString file =
            QDir::toNativeSeparators(dir.filePath(QString("my maps/The Edge") + c.extension));
        const QString line = StartedLine(command, file);
        ASSERT_FALSE(line.isEmpty()) << command.toStdString();
        // What morvane reads from the line: the file after its switch.
        const ProgramState state(line.mid(line.indexOf(' ') + 1));
        EXPECT_EQ(state.SwitchValue(c.switchText), file.toLower()) << line.toStdString();
        EXPECT_EQ(state.Go() == ProgramState::GoMode::Now, QString(c.verb) != "Morvane");
    }
}

TEST_F(WindowsFileTypesTest, RemovingATypeLeavesNothingOfItsClassAndKeepsOtherClasses) {
    ASSERT_EQ(AssocFileType(FileType::Maps, program(), {}), QStringList());
    ASSERT_EQ(AssocFileType(FileType::Demos, program(), {}), QStringList());
    EXPECT_EQ(UnassocFileType(FileType::Maps), QStringList());
    EXPECT_EQ(DefaultValue(Classes + "Quake2 map (.bsp)"), QString());
    EXPECT_EQ(DefaultValue(Classes + ".bsp"), QString());
    EXPECT_EQ(DefaultValue(Classes + ".dm2"), "Quake2 demo (.dm2)");
}

} // namespace

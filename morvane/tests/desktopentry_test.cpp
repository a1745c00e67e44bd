#include "platform/desktopentry.h"

#include "support/temptree.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntryTest, ExecLineToCommand) {
    QTemporaryDir dir;
    const QString file = "/q2/MAD/my maps";
    const struct {
        const char* exec;
        QStringList expected;
    } cases[] = {
        {"gedit %U", {"gedit", "file:///q2/MAD/my%20maps"}},
        {"kate -b %f", {"kate", "-b", file}},
        {"\"/opt/my editor/ed\" --name=%c %F", {"/opt/my editor/ed", "--name=Ed", file}},
        {"ed \"a\\\\\\\\b\" \"x\\\"y\" 100%%", {"ed", "a\\b", "x\"y", "100%", file}},
        {"ed %i %k-ignored %d", {"ed", dir.filePath("ed.desktop") + "-ignored", file}},
        {"\"ed\\sx\" %f", {"ed x", file}},
    };
    for (const auto& c : cases) {
        const QString entry = WriteTestFile(
            dir.path(), "ed.desktop",
            "[Desktop Entry]\nType=Application\nName=Ed\nExec=" + QByteArray(c.exec) + "\n");
        EXPECT_EQ(platform::DesktopEntryCommand(entry, file), c.expected) << c.exec;
    }
}

} // namespace

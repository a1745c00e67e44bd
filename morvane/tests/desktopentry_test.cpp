/*
 * Checks two things: how a desktop entry's Exec line becomes the argument list for opening one
 * file, and how the default entry for a MIME type is found in the XDG mimeapps.list files. Each
 * Exec case rewrites the same ed.desktop, so %c resolves to its Name "Ed" and %k to its own path.
 */
#include "platform/desktopentry.h"

#include "support/nonregularfiles.h"
#include "support/temptree.h"
#include "support/xdgscope.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntryTest, ExecLineToCommand) {
    QTemporaryDir dir;
    const QString file = "/q2/MAD/my maps";
    // %U gives the file as a URL with the blank encoded as %20. The fourth line has no file code,
    // so the file is appended at the end. Its quoted arguments are unescaped twice, so eight
    // source backslashes come out as one. %i with no Icon key and %d leave nothing behind.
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

#ifndef Q_OS_WIN
// A user's mimeapps.list that is a FIFO is passed over, not waited on: the default comes from
// the next list.
TEST(DesktopEntryTest, AListThatIsAFifoIsPassedOver) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoFifos;
#endif
    XdgScope xdg;
    ASSERT_TRUE(QDir().mkpath(xdg.config()));
    FifoGuard fifo(xdg.config() + "/mimeapps.list");
    ASSERT_TRUE(fifo.created());
    WriteTestFile(xdg.data(), "applications/mimeapps.list",
                  "[Default Applications]\ntext/x-test=ed.desktop;\n");
    const QString entry = WriteTestFile(xdg.data(), "applications/ed.desktop",
                                        "[Desktop Entry]\nType=Application\nName=Ed\nExec=ed %f\n");
    // The config directory's list is a FIFO and is skipped without being opened, so the answer
    // comes from the data directory's applications/mimeapps.list.
    EXPECT_EQ(platform::DesktopEntryForMimeType("text/x-test"), entry);
    EXPECT_FALSE(fifo.opened());
}
#endif

} // namespace

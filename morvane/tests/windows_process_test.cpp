// Starting the game on Windows: CreateProcessW with the command line exactly as it was built,
// in the given directory. The stand-in Quake2.exe records GetCommandLineW() and its working
// directory.
#include "platform/process.h"
#include "support/fakequaketree.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowsStartProcessTest, TheGameGetsTheLineAsWrittenInItsDirectory) {
    const char* lines[] = {
        "Quake2.exe +set deathmatch 1 +set maxclients 32 +exec MvnServer.cfg",
        "quake2.EXE  +set game \"my mod\" +map base1 +set hostname \"a \\\"b\\\" c\"",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const FakeQuakeTree tree("Quake 2");
        ASSERT_TRUE(platform::StartProcess(line, tree.path()));
        FakeQuakeTree::Record record;
        ASSERT_TRUE(tree.waitForRecord(record));
        EXPECT_EQ(record.commandLine, line);
        EXPECT_EQ(record.workingDirectory.compare(tree.path(), Qt::CaseInsensitive), 0)
            << record.workingDirectory.toStdString();
    }
}

} // namespace

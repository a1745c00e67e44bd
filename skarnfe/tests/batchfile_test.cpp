/*
 * Checks the batch file writer: a call replaces whatever file is at the path with exactly the
 * given line plus CR LF. Each way the file cannot be created comes back as a FrontEndError whose
 * message names the kind of failure.
 */
#include "launch/batchfile.h"
#include "platform/frontenderror.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(BatchFile, ReplacesAnEarlierFileWithOneCrLfLine) {
    QTemporaryDir dir;
    const QString path = BatchFilePath(dir.path());
    EXPECT_EQ(path, dir.filePath("Skarn.bat"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Two lines are written first, so the check below proves the old content is cut away and not
    // just partly overwritten.
    old.write("quake.exe +skill 3 -game skarn +map start\r\nsecond line\r\n");
    old.close();

    WriteBatchFile(path, "quake.exe +skill 1 -game skarn +map ");

    EXPECT_EQ(ReadTestFile(path), QByteArray("quake.exe +skill 1 -game skarn +map \r\n"));
}

TEST(BatchFile, CreateFailureIsAnInputOutputError) {
    QTemporaryDir dir;
    // A directory with the batch file's name makes creation fail with access denied rather than
    // with a bad name.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Skarn.bat"));
    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::pair<QString, QString> cases[] = {
        {BatchFilePath(dir.path()), "File access denied"},
        {dir.filePath("missing/Skarn.bat"), "Invalid filename"},
        {dir.filePath("file/Skarn.bat"), "Invalid filename"},
    };
    for (const auto& [path, message] : cases) {
        try {
            WriteBatchFile(path, "quake.exe");
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const FrontEndError& error) {
            EXPECT_EQ(error.message(), message) << path.toStdString();
        }
    }
}

} // namespace

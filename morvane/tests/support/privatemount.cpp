/*
 * Runs the current gtest again as a child of this same binary, filtered to that one test. The
 * child runs under unshare -m, with a 1 MB tmpfs mounted on a fresh temporary directory. The
 * environment variable tells the child that it is already inside. The parent turns the child's
 * merged output into an empty string on a pass, a "skip: " reason, or the full output as a
 * failure.
 */
#include "support/privatemount.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

constexpr const char* kMountVariable = "MORVANE_PRIVATE_MOUNT";

} // namespace

bool InsidePrivateMount() {
    return qEnvironmentVariableIsSet(kMountVariable);
}

QString RunInPrivateMount() {
#ifdef Q_OS_WIN
    return "skip: a tmpfs in a private mount namespace is Linux's; test not run";
#else
    if (::geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty())
        return "skip: mounting a tmpfs needs root and unshare -m; test not run";
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // The filter has the form "Suite.Name", which matches exactly the running test.
    const QString filter = QString("%1.%2").arg(test->test_suite_name(), test->name());
    QTemporaryDir mount;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kMountVariable, mount.path());
    environment.insert("TMPDIR", mount.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The "sh" after the script fills $0, so $1, $2 and $3 are the mount point, the binary and the
    // filter. exec lets the test's exit code become the child's.
    child.start("unshare", {"-m", "--propagation", "private", "sh", "-c",
                            "mount -t tmpfs -o size=1m,mode=0700 tmpfs \"$1\" && "
                            "exec \"$2\" --gtest_filter=\"$3\"",
                            "sh", mount.path(), QCoreApplication::applicationFilePath(), filter});
    // Two minutes, after which the child's output is not examined.
    if (!child.waitForFinished(120000))
        return "the test did not finish in its namespace";
    const QString output = QString::fromLocal8Bit(child.readAll());
    // A mount or namespace that the child was refused shows up only in its output, and counts as a
    // skip rather than a failure.
    if (output.contains("Permission denied") || output.contains("Operation not permitted"))
        return "skip: no private mount namespace here (" + output.trimmed() + "); test not run";
    // A zero exit alone is not enough; the summary must also report exactly one passed test.
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        output.contains("[  PASSED  ] 1 test.");
    return passed ? QString() : output;
#endif
}

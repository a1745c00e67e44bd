#pragma once

#include <QString>

#include <gtest/gtest.h>

// Runs a test again in a private mount namespace (unshare -m) on a 1 MB tmpfs mounted over a
// fresh temporary directory, which is also the test's TMPDIR. There a test may fill the disk or
// make device nodes without reaching the real disk or the real devices. Mounting needs root;
// elsewhere the tests are skipped and say so.

// Whether the test is running inside the namespace.
bool InsidePrivateMount();

// Runs the current test in the namespace. Empty when it passed there; else why it could not
// run ("skip: ...") or the child's output.
QString RunInPrivateMount();

// Runs the test body in the namespace unless it is running there already.
#define RUN_IN_A_PRIVATE_MOUNT()                                                                   \
    if (!InsidePrivateMount()) {                                                                   \
        const QString outcome = RunInPrivateMount();                                               \
        if (outcome.startsWith("skip: "))                                                          \
            GTEST_SKIP() << outcome.mid(6).toStdString();                                          \
        if (!outcome.isEmpty())                                                                    \
            ADD_FAILURE() << "in the private mount namespace:\n" << outcome.toStdString();         \
        return;                                                                                    \
    }

/*
 * Runs every test in the program under a QCoreApplication, with an IsolatedEnvironment created
 * first and kept for the whole run.
 */
#include "support/isolatedenvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    IsolatedEnvironment environment;
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

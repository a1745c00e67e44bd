/*
 * Sets up the isolated environment before QApplication exists, so Qt starts with the redirected
 * variables.
 */
#include "support/isolatedenvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    IsolatedEnvironment environment;
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Builds an IsolatedEnvironment before the QApplication is made, keeps both alive for the whole
 * run, and runs every registered Google Test.
 */
#include "support/isolatedenvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include "offscreenfonts.h"
#endif

int main(int argc, char** argv) {
    IsolatedEnvironment environment;
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    UseWindowsFontsOffscreen();
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "support/quaketree.h"

#include "support/pakfixture.h"

#include <QDir>
#include <gtest/gtest.h>

QuakeTree::QuakeTree() : previous_(QDir::currentPath()) {
    EXPECT_TRUE(dir_.isValid());
    EXPECT_TRUE(QDir::setCurrent(dir_.path()));
}

QuakeTree::~QuakeTree() {
    QDir::setCurrent(previous_);
}

void QuakeTree::file(const QString& relative, const QByteArray& bytes) {
    EXPECT_TRUE(WriteBytes(dir_.filePath(relative), bytes)) << relative.toStdString();
}

void QuakeTree::directory(const QString& relative) {
    EXPECT_TRUE(QDir(dir_.path()).mkpath(relative)) << relative.toStdString();
}

// The pictures of the buttons, the about box and the splash load at the size of their drawings,
// also in the Windows build, whose Qt has no SVG support and carries renditions under the
// drawings' names.
#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(PicturesTest, EveryPictureLoadsAtTheSizeOfItsDrawing) {
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {
        {"play", {19, 19}}, {"play-grey", {19, 19}}, {"bulb", {19, 19}}, {"bulb-grey", {19, 19}},
        {"door", {19, 19}}, {"door-grey", {19, 19}}, {"hand", {19, 19}}, {"hand-grey", {19, 19}},
        {"tick", {18, 18}}, {"emblem", {200, 200}},
    };
    for (const auto& picture : pictures) {
        const QString path = QString(":/skarnfe/pictures/%1.svg").arg(picture.name);
        SCOPED_TRACE(path.toStdString());
        const QImage image(path);
        EXPECT_EQ(image.size(), picture.size);
        EXPECT_GT(image.pixelColor(picture.size.width() / 2, picture.size.height() / 2).alpha(), 0);
        EXPECT_FALSE(QIcon(path).pixmap(picture.size).isNull());
    }
}

} // namespace

#include "support/Wait.h"

#include "library/helpers/ImageHelper.h"
#include "support/TempDir.h"

#include "platform/Error.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace OrvHelper;

namespace {

// A 3 x 2 PNG with one known pixel.
QByteArray pngBytes()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(2, 1, qRgb(10, 20, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(ImageHelper, BytesDecodeToImagesAndAnythingElseToNone)
{
    const std::optional<QImage> image = ImageHelper::AsBitmapImage(pngBytes());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(3, 2));
    EXPECT_FALSE(ImageHelper::AsBitmapImage(QByteArray()));
    EXPECT_FALSE(ImageHelper::AsBitmapImage(pngBytes().left(20)));
    EXPECT_FALSE(ImageHelper::AsBitmapImage("not an image"));

    EXPECT_TRUE(testing_support::wait(ImageHelper::AsBitmapImageAsync(pngBytes())));
    EXPECT_FALSE(testing_support::wait(ImageHelper::AsWriteableBitmapAsync("not an image")));
}

TEST(ImageHelper, AWritableBitmapIsItsPixelBytes)
{
    const std::optional<QImage> bitmap = ImageHelper::AsWriteableBitmap(pngBytes());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->format(), QImage::Format_ARGB32);
    EXPECT_EQ(bitmap->size(), QSize(3, 2));

    const std::optional<QByteArray> pixels = ImageHelper::AsByteArray(*bitmap);
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->size(), 3 * 2 * 4);
    // The last pixel, in the byte order of ARGB32 words on this machine.
    QRgb last;
    std::memcpy(&last, pixels->constData() + 5 * 4, sizeof last);
    EXPECT_EQ(last, qRgba(10, 20, 30, 255));

    EXPECT_FALSE(ImageHelper::AsByteArray(QImage()));
}

TEST(ImageHelper, ImagesFromFiles)
{
    testing_support::TempDir dir;
    dir.write("logo.png", pngBytes());
    dir.write("broken.png", "PNG? no");

    EXPECT_TRUE(ImageHelper::BitmapImageFromFile(dir.qpath("logo.png")));
    EXPECT_FALSE(ImageHelper::BitmapImageFromFile(dir.qpath("broken.png")));
    EXPECT_FALSE(ImageHelper::BitmapImageFromFile(dir.qpath("missing.png")));
    EXPECT_FALSE(ImageHelper::BitmapImageFromFile(dir.qpath()));

    const auto logo = platform::StorageFile::fromPath(dir.qpath("logo.png"));
    EXPECT_EQ(testing_support::wait(ImageHelper::AsBitmapImage(logo)).size(), QSize(3, 2));
    EXPECT_EQ(testing_support::wait(ImageHelper::AsByteArray(logo)), pngBytes());
    try {
        testing_support::wait(ImageHelper::AsBitmapImage(platform::StorageFile::fromPath(dir.qpath("broken.png"))));
        FAIL() << "a file that is no image decoded";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.kind(), platform::ErrorKind::Corrupt);
        EXPECT_EQ(error.path(), dir.qpath("broken.png"));
    }
}

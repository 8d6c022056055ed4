// Picture loading: error numbers for bad files, reduced-size decoding, refusing absurd sizes.
#include "picturefiles.h"
#include "platform/pictureloader.h"
#include "platform/runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets its own temporary folder, which holds every file it writes.
class PictureLoaderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // The path is returned through the QFile, so the case table can write a file and name it in
    // one expression.
    QString writeBytes(const char* name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    QString writePicture(const char* name, QSize size, const char* format) const
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter p(&image);
        p.fillRect(image.rect(), QLinearGradient(0, 0, size.width(), size.height()));
        // The painter is ended before the image is saved.
        p.end();
        image.save(path(name), format);
        return path(name);
    }
    QByteArray fileBytes(const QString& file) const
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

TEST_F(PictureLoaderTest, BadFilesRaiseTheirErrorNumbers)
{
    const QString jpeg = writePicture("good.jpg", {64, 48}, "JPG");
    // A folder with a .jpg name makes sure that only the kind of entry, not its name, leads to
    // PathFileAccess.
    QDir().mkpath(path("folder.jpg"));
    struct Case {
        const char* what;
        QString file;
        int error;
    };
    // Nothing at the path, or an empty path, gives FileNotFound; an entry that is not a file gives
    // PathFileAccess; unreadable content gives InvalidPicture; a header declaring a huge image
    // gives OutOfMemory.
    const Case cases[] = {
        {"missing", path("nothere.jpg"), errnum::FileNotFound},
        {"empty path", QString(), errnum::FileNotFound},
        {"folder", path("folder.jpg"), errnum::PathFileAccess},
        {"zero bytes", writeBytes("zero.jpg", {}), errnum::InvalidPicture},
        {"text renamed", writeBytes("text.jpg", "this is not a picture\n"), errnum::InvalidPicture},
        {"truncated header", writeBytes("cut.jpg", fileBytes(jpeg).left(20)), errnum::InvalidPicture},
        {"30000 x 30000 jpeg header", writeBytes("bomb.jpg", withDeclaredJpegSize(fileBytes(jpeg), 30000, 30000)),
         errnum::OutOfMemory},
    };
    for (const Case& c : cases) {
        try {
            // If the call returns, the case loaded, which is itself a failure; any exception other
            // than RuntimeError would end the test.
            loadPicture(c.file, {228, 228});
            ADD_FAILURE() << c.what << " loaded";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), c.error) << c.what;
        }
    }
}

TEST_F(PictureLoaderTest, DecodesNoMoreThanNeeded)
{
    const QString big = writePicture("big.jpg", {2400, 1600}, "JPG");
    // A 1/8-scale decode of 2400 x 1600 gives 300 x 200, which is too low, and 1/4 gives 600 x
    // 400, which is too tall, so the result must be scaled further, to about 342 x 228.
    const QImage reduced = loadPicture(big, {228, 228});
    EXPECT_GE(reduced.width(), 228);
    EXPECT_GE(reduced.height(), 228);
    EXPECT_LE(reduced.height(), 240);
    EXPECT_NEAR(double(reduced.width()) / reduced.height(), 1.5, 0.02);

    // Without a target size, the picture loads at full size.
    EXPECT_EQ(loadPicture(big).size(), QSize(2400, 1600));
}

TEST_F(PictureLoaderTest, SmallPicturesAreNeverEnlarged)
{
    struct Case {
        const char* name;
        const char* format;
        QSize size;
    };
    // 100 x 300 is taller than the target and 500 x 20 is wider, yet neither is reduced: a picture
    // already below the target on one side keeps its size.
    const Case cases[] = {{"one.bmp", "BMP", {1, 1}}, {"small.jpg", "JPG", {100, 300}}, {"wide.bmp", "BMP", {500, 20}}};
    for (const Case& c : cases)
        EXPECT_EQ(loadPicture(writePicture(c.name, c.size, c.format), {228, 228}).size(), c.size) << c.name;
}

} // namespace

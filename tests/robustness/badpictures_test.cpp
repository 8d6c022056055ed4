// Bad and hostile picture files chosen in Options: each gets its error box or loads, and nothing else changes.
#include "mainwindowfixture.h"

#include "dialogs/optionsdialog.h"
#include "picturefiles.h"

#include <QLineEdit>

#include <sys/stat.h>

namespace {

// What stands at the chosen path: a file of the case's bytes, or something that is no file.
enum class Made { File, Folder, Fifo, LinkToEndlessDevice };

struct PictureCase {
    const char* what;
    const char* name; // inside the chosen folder
    QByteArray bytes;
    int error; // 0: the picture loads
    Made made = Made::File;
    bool typedRelative = false; // typed relative to the folder the game was started in
};

const QByteArray jpeg = encodedPicture({160, 160}, "JPG");
const QByteArray progressive = progressiveJpeg({64, 64});

const PictureCase pictureCases[] = {
    {"zero bytes", "zero.jpg", {}, errnum::InvalidPicture},
    {"truncated JPEG", "cut.jpg", jpeg.left(jpeg.size() / 8), errnum::InvalidPicture},
    {"text renamed .jpg", "text.jpg", "this is not a picture\n", errnum::InvalidPicture},
    {"30000 x 30000 JPEG header", "bomb.jpg", withDeclaredJpegSize(jpeg, 30000, 30000), errnum::OutOfMemory},
    // Decoded whole, it took 136 s: the decoder works through every scan.
    {"progressive 9999 x 9999 JPEG whose last scan comes 2000 times", "scans.jpg",
     withDeclaredJpegSize(withLastScanRepeated(progressive, 2000), 9999, 9999), errnum::InvalidPicture},
    // 7 KB that took 631 MB: a progressive decode keeps every coefficient of the declared size.
    {"progressive 64 x 64 JPEG declaring 9999 x 9999", "coefficients.jpg",
     withDeclaredJpegSize(progressive, 9999, 9999), errnum::OutOfMemory},
    {"progressive JPEG", "progressive.jpg", progressiveJpeg({160, 160}), 0},
    {"folder where a file is expected", "folder.jpg", {}, errnum::PathFileAccess, Made::Folder},
    // Opening either would wait for ever (a FIFO for a writer) or read without end.
    {"FIFO", "fifo.jpg", {}, errnum::PathFileAccess, Made::Fifo},
    {"link to /dev/zero", "zero-device.jpg", {}, errnum::PathFileAccess, Made::LinkToEndlessDevice},
    {"relative path typed", "relative.jpg", jpeg, 0, Made::File, true},
    {"bitmap named .jpg", "bitmap.jpg", encodedPicture({160, 160}, "BMP"), 0},
    {"JPEG named .bmp", "jpeg.bmp", jpeg, 0},
    {"1 x 1 picture", "one.bmp", encodedPicture({1, 1}, "BMP"), 0},
    {"16-bit BMP", "sixteen.bmp", bmpBytes({90, 70}, 16), 0},
    {"paletted BMP", "paletted.bmp", bmpBytes({90, 70}, 8), 0},
    // Found by fuzzing: 56 bytes declaring 1 x 3.7 million pixels took the board eight times the picture's memory.
    {"BMP of 1 x 3.7 million pixels in 56 bytes", "tall.bmp",
     QByteArray::fromHex("424d3a00000000000000360000002800000001000000fbff3800010018000000"
                         "000004610f0000610f2a0000000000000000008080008000"),
     0},
    {"blanks", "my holiday picture.jpg", jpeg, 0},
    {"non-ASCII letters", "Søren's æøå ünïcode 北京.jpg", jpeg, 0},
    {"leading -", "-rf.jpg", jpeg, 0},
    {"quotes", "say \"cheese\" 'n' `smile`.jpg", jpeg, 0},
    {"$(...)", "$(touch kivandi-was-here).jpg", jpeg, 0},
    {"newline", "two\nlines.jpg", jpeg, 0},
};

class BadPictureTest : public MainWindowTest {
protected:
    QTemporaryDir chosen;

    QString place(const PictureCase& c) const
    {
        const QString path = chosen.filePath(QString::fromUtf8(c.name));
        switch (c.made) {
        case Made::File: {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(c.bytes);
            break;
        }
        case Made::Folder: QDir().mkpath(path); break;
        case Made::Fifo: EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
        case Made::LinkToEndlessDevice: QFile::link(QStringLiteral("/dev/zero"), path); break;
        }
        return path;
    }
    QString savedPicture() const
    {
        return store.read(QStringLiteral("vmztkvpuzzle"), QStringLiteral("Options"), QStringLiteral("lastpicture"),
                          QString());
    }
    void chooseInOptions(const QString& picture)
    {
        OptionsDialog options(window.get(), *window, window->playback(), v, *app, services, untrapped);
        options.txt_opt_picfil()->setText(picture);
        options.cmd_opt_ok_Click();
    }
    bool boardFilled() const
    {
        for (int i = 0; i < 16; ++i) {
            if (!window->img_spil(i)->picture())
                return false;
        }
        return true;
    }
};

TEST_P(BadPictureTest, EachFileGetsItsOutcomeAndABadOneChangesNothing)
{
    save("lastpicture", in("/pic/kv2_12.jpg"));
    for (const PictureCase& c : pictureCases) {
        SCOPED_TRACE(c.what);
        const QString path = place(c);
        load();
        prompter.asked.clear();
        const auto order = v.session.board().pieces;
        const QString before = v.current_picture;
        if (c.error)
            prompter.expect(BoxAnswer::Ok);
        const QString started = QDir::currentPath();
        if (c.typedRelative)
            QDir::setCurrent(chosen.path());
        chooseInOptions(c.typedRelative ? QString::fromUtf8(c.name) : path);
        QDir::setCurrent(started);

        if (c.error) {
            ASSERT_EQ(prompter.asked.size(), 1u);
            EXPECT_EQ(prompter.asked[0].text, errorDescription(c.error) + QStringLiteral("\r\n\r\n") + path);
            EXPECT_EQ(prompter.asked[0].title, english() ? QStringLiteral("Error") : QStringLiteral("Fejl"));
            EXPECT_EQ(v.current_picture, before);
            EXPECT_EQ(v.session.board().pieces, order) << "the game goes on";
            EXPECT_EQ(savedPicture(), before);
            continue;
        }
        EXPECT_TRUE(prompter.asked.empty());
        EXPECT_EQ(v.current_picture, path);
        EXPECT_EQ(savedPicture(), path);
        EXPECT_TRUE(boardFilled());

        // The next start finds the same file again, however its name is spelled.
        load();
        EXPECT_TRUE(prompter.asked.empty());
        EXPECT_EQ(v.current_picture, path);
        EXPECT_TRUE(boardFilled());
        save("lastpicture", in("/pic/kv2_12.jpg"));
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("kivandi-was-here")));
}

INSTANTIATE_TEST_SUITE_P(Editions, BadPictureTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace

// Bad and hostile picture files chosen in Options: each gets its error box or loads, and nothing else changes.
#include "mainwindowfixture.h"

#include "optionsdialog.h"
#include "picturefiles.h"

#include <QLineEdit>

namespace {

struct PictureCase {
    const char* what;
    const char* name; // inside the chosen folder
    QByteArray bytes; // empty with `folder`: a folder of that name
    int error;        // 0: the picture loads
    bool folder = false;
};

const QByteArray jpeg = encodedPicture({160, 160}, "JPG");

const PictureCase pictureCases[] = {
    {"zero bytes", "zero.jpg", {}, errnum::InvalidPicture},
    {"truncated JPEG", "cut.jpg", jpeg.left(jpeg.size() / 8), errnum::InvalidPicture},
    {"text renamed .jpg", "text.jpg", "this is not a picture\n", errnum::InvalidPicture},
    {"30000 x 30000 JPEG header", "bomb.jpg", withDeclaredJpegSize(jpeg, 30000, 30000), errnum::OutOfMemory},
    {"folder where a file is expected", "folder.jpg", {}, errnum::PathFileAccess, true},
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
        if (c.folder) {
            QDir().mkpath(path);
        } else {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(c.bytes);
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
        OptionsDialog options(window.get(), *window, v, *app, services, untrapped);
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
        const auto order = v.board.tile_order;
        const QString before = v.current_picture;
        if (c.error)
            prompter.expect(BoxAnswer::Ok);
        chooseInOptions(path);

        if (c.error) {
            ASSERT_EQ(prompter.asked.size(), 1u);
            EXPECT_EQ(prompter.asked[0].text, errorDescription(c.error) + QStringLiteral("\r\n\r\n") + path);
            EXPECT_EQ(prompter.asked[0].title, english() ? QStringLiteral("Error") : QStringLiteral("Fejl"));
            EXPECT_EQ(v.current_picture, before);
            EXPECT_EQ(v.board.tile_order, order) << "the game goes on";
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

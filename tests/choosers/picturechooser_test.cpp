// The picture chooser: where it opens, its type list, the preview and what OK writes.
#include "chooserfixture.h"

#include "platform/nativepath.h"
#include "choosers/picturechooser.h"

#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixture for the picture chooser tests. It derives from EachEdition, so the instantiations at the
// end supply the edition as the test parameter. SetUp builds a picture folder and a second volume
// folder, then sets the current picture and the last folder shown, which some cases fall back to.
class PictureChooserTest : public EachEdition {
protected:
    void SetUp() override
    {
        EachEdition::SetUp();
        // Each picture gets its own colour, so previewColour can tell from the centre pixel which
        // file the preview shows.
        makePicture(QStringLiteral("Game/pic/kv2_1.jpg"), Qt::red);
        makePicture(QStringLiteral("Game/pic/kv2_2.jpg"), Qt::blue);
        makePicture(QStringLiteral("Game/pic/kv2_1.bmp"), Qt::green);
        makePicture(QStringLiteral("Game/pic/other.bmp"), Qt::yellow);
        makePicture(QStringLiteral("usb/photos/beach.jpg"), Qt::cyan);
        // broken.jpg has a picture ending but text content, so listing by pattern includes it
        // while decoding it fails.
        makeFile(QStringLiteral("Game/pic/broken.jpg"), "not a picture");
        // notes.txt matches neither type pattern; it is listed only when a test sets the pattern
        // to "*".
        makeFile(QStringLiteral("Game/pic/notes.txt"));
        // Every case below that selects nothing expects a blue preview, which is this picture.
        v.current_picture = at("Game/pic/kv2_2.jpg");
        // The Danish edition opens in this folder instead of the box's folder, and it falls back
        // to Game/pic when this folder is missing.
        v.pic_folder = at("Game/pic");
    }

    // Writes the path into the options box before building the chooser, because the chooser takes
    // its starting folder and file from that box. The box is passed by reference, so OK later
    // writes straight into it.
    std::unique_ptr<PictureChooser> open(const QString& picture)
    {
        box("txt_opt_picfil")->setText(picture);
        auto chooser = std::make_unique<PictureChooser>(&owner, *box("txt_opt_picfil"), v, *app, services, untrapped);
        // The folder listing and the preview both finish later than the constructor returns, so
        // the assertions wait for them here.
        settle(*chooser);
        return chooser;
    }
    // Waits until the file list has read its folder and no preview is being decoded. An ASSERT
    // failure here only returns from this helper; the test still records the failure.
    static void settle(const PictureChooser& chooser)
    {
        waitForEntries(chooser.fileList());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !chooser.previewBusy(); }));
    }
    // The colour of the picture the preview shows, by its strongest channels.
    static QString previewColour(const PictureChooser& chooser)
    {
        const QPixmap shown = chooser.preview()->pixmap();
        // A null pixmap means the preview shows nothing, which the cases report as "none".
        if (shown.isNull())
            return QStringLiteral("none");
        const QColor c = shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
        // A tolerance below 60 on each channel absorbs the small shifts from JPEG encoding and
        // scaling, and the first match wins. For example, a red picture decoded as (250, 8, 3)
        // differs from (255, 0, 0) by at most 8 per channel and is named "red".
        static const std::pair<QColor, const char*> names[] = {{Qt::red, "red"},       {Qt::green, "green"},
                                                              {Qt::blue, "blue"},     {Qt::yellow, "yellow"},
                                                              {Qt::cyan, "cyan"}};
        for (const auto& [colour, name] : names) {
            if (std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60
                && std::abs(c.blue() - colour.blue()) < 60)
                return QLatin1String(name);
        }
        // An unmatched colour comes back as its "#rrggbb" name, so a failure message shows what
        // was actually on screen.
        return c.name();
    }
};

using EnglishPictureChooser = PictureChooserTest;
using DanishPictureChooser = PictureChooserTest;

TEST_P(EnglishPictureChooser, OpensOnTheFileTheBoxNames)
{
    // Each case gives the box text and the expected state: folder, type entry (-1 for none),
    // pattern, selected file name (empty for none) and preview colour.
    struct Case {
        const char* box;
        const char* folder;
        int type;
        const char* pattern;
        const char* selected;
        const char* preview;
    };
    // Worked case: "KV2_1.BMP" has a .BMP ending, which picks entry 0 and "*.bmp". No file has
    // exactly that name, so nothing is selected and the preview stays on the current picture,
    // which is blue.
    const Case cases[] = {
        {"Game/pic/kv2_1.jpg", "Game/pic", 1, "*.jpg", "kv2_1.jpg", "red"},
        {"Game/pic/kv2_1.bmp", "Game/pic", 0, "*.bmp", "kv2_1.bmp", "green"},
        // The ending chooses the type in any letter case; the name must match exactly.
        {"Game/pic/KV2_1.BMP", "Game/pic", 0, "*.bmp", "", "blue"},
        {"Game/pic/kv2_1.Jpg", "Game/pic", 1, "*.jpg", "", "blue"},
        // Another ending leaves the type blank and the pattern at bitmaps.
        {"Game/pic/kv2_1.jpeg", "Game/pic", -1, "*.bmp", "", "blue"},
        {"Game/pic/other.gif", "Game/pic", -1, "*.bmp", "", "blue"},
        // Another volume: the drive list follows the folder.
        {"usb/photos/beach.jpg", "usb/photos", 1, "*.jpg", "beach.jpg", "cyan"},
        // A box the steps cannot follow opens on the installation's pictures.
        {"Game/gone/kv2_1.jpg", "Game/pic", 1, "*.jpg", "kv2_1.jpg", "red"},
    };
    // Each iteration builds a fresh chooser; the previous one is destroyed when its unique_ptr
    // goes out of scope.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const auto chooser = open(at(QLatin1String(c.box)));
        EXPECT_EQ(chooser->folderList()->path(), at(QLatin1String(c.folder)));
        EXPECT_EQ(chooser->fileList()->folder(), at(QLatin1String(c.folder)));
        // The drive list must show the volume that the fixture's volume list assigns to the
        // expected folder, not the box's folder.
        EXPECT_EQ(chooser->driveList()->drive(), volumes.volumeOf(at(QLatin1String(c.folder))));
        EXPECT_EQ(chooser->ft()->chosenEntry(), c.type);
        // With no entry chosen, the type list's text is empty rather than showing an entry's
        // caption.
        EXPECT_EQ(chooser->ft()->currentText(), c.type < 0 ? QString() : chooser->ft()->itemText(c.type));
        EXPECT_EQ(chooser->fileList()->pattern(), QLatin1String(c.pattern));
        EXPECT_EQ(chooser->fileList()->fileName(), QLatin1String(c.selected));
        EXPECT_EQ(previewColour(*chooser), QLatin1String(c.preview));
    }
}

// A bare file name gives no folder to follow. The chooser still opens in Game/pic and selects the
// file by that name.
TEST_P(EnglishPictureChooser, ABoxWithoutAFolderOpensOnThePictures)
{
    const auto chooser = open(QStringLiteral("kv2_1.jpg"));
    EXPECT_EQ(chooser->folderList()->path(), at("Game/pic"));
    EXPECT_EQ(chooser->fileList()->fileName(), QStringLiteral("kv2_1.jpg"));
}

TEST_P(EnglishPictureChooser, TheTypeListSetsThePattern)
{
    const auto chooser = open(at("Game/pic/kv2_1.jpg"));
    struct Case {
        int entry;
        const char* pattern;
        QStringList entries;
    };
    // Entries are expected in name order. broken.jpg is listed because only its name is matched,
    // and notes.txt never is.
    const Case cases[] = {{0, "*.bmp", {"kv2_1.bmp", "other.bmp"}},
                          {1, "*.jpg", {"broken.jpg", "kv2_1.jpg", "kv2_2.jpg"}}};
    for (const Case& c : cases) {
        chooser->ft()->setCurrentIndex(c.entry);
        waitForEntries(chooser->fileList());
        EXPECT_EQ(chooser->fileList()->pattern(), QLatin1String(c.pattern));
        EXPECT_EQ(chooser->fileList()->entries(), c.entries);
    }
    // The type list has a line edit, but typed text is dropped. It keeps the caption of entry 1,
    // the last one the loop chose.
    QTest::keyClicks(chooser->ft()->lineEdit(), QStringLiteral("*.gif"));
    EXPECT_EQ(chooser->ft()->currentText(), QStringLiteral("Jpeg (*.jpg)")) << "typed characters are discarded";
}

// The Danish chooser has no type list, so ft() is null and the pattern stays "*.bmp". It opens in
// the last folder shown rather than the box's folder.
TEST_P(DanishPictureChooser, OpensOnTheLastFolderShownAndSelectsNothing)
{
    QDir(at("Game")).mkdir(QStringLiteral("mine"));
    // This file has the same name as the one the box names, so an empty selection proves the
    // Danish chooser does not select by name.
    makePicture(QStringLiteral("Game/mine/kv2_1.bmp"), Qt::green);
    v.pic_folder = at("Game/mine");
    const auto chooser = open(at("Game/pic/kv2_1.bmp"));
    EXPECT_EQ(chooser->ft(), nullptr);
    EXPECT_EQ(chooser->folderList()->path(), at("Game/mine"));
    EXPECT_EQ(chooser->fileList()->folder(), at("Game/mine"));
    EXPECT_EQ(chooser->fileList()->pattern(), QStringLiteral("*.bmp"));
    EXPECT_EQ(chooser->fileList()->fileName(), QString());
    EXPECT_EQ(previewColour(*chooser), QStringLiteral("blue"));

    // Changing the folder list updates v.pic_folder at once, with no OK needed.
    chooser->folderList()->setPath(at("Game/pic"));
    EXPECT_EQ(v.pic_folder, at("Game/pic")) << "the chooser opens there next time";
}

TEST_P(DanishPictureChooser, AMissingLastFolderOpensOnThePictures)
{
    v.pic_folder = at("Game/gone");
    const auto chooser = open(at("Game/pic/kv2_1.bmp"));
    EXPECT_EQ(chooser->folderList()->path(), at("Game/pic"));
}

TEST_P(PictureChooserTest, OkWritesThePathOfTheSelectedFile)
{
    struct Case {
        const char* folder;
        const char* file;
        QString english;
        QString danish;
    };
    // At the root, the English edition writes "/" unchanged, while the Danish edition appends a
    // separator anyway and writes "//".
    const Case cases[] = {
        {"Game/pic", "kv2_1.bmp", at("Game/pic/kv2_1.bmp"), at("Game/pic/kv2_1.bmp")},
        // With no file selected the folder is written with a separator.
        {"Game/pic", nullptr, at("Game/pic") + '/', at("Game/pic") + '/'},
        {"/", nullptr, QStringLiteral("/"), QStringLiteral("//")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // A box naming no file selects nothing.
        const auto chooser = open(at("Game/pic") + '/');
        // "/" is used as it stands; the other folders are joined to the fixture's temporary root
        // by at().
        chooser->folderList()->setPath(c.folder[0] == '/' ? QLatin1String(c.folder) : at(QLatin1String(c.folder)));
        // setPath re-reads the folder asynchronously, so the file can only be selected after the
        // listing is done.
        waitForEntries(chooser->fileList());
        if (c.file)
            selectFile(chooser->fileList(), QLatin1String(c.file));
        // The spy is attached just before OK, so it counts only the accept that OK triggers.
        QSignalSpy accepted(chooser.get(), &QDialog::accepted);
        chooser->cmd_picdlg_ok_Click();
        EXPECT_EQ(box("txt_opt_picfil")->text(), english() ? c.english : c.danish)
            << box("txt_opt_picfil")->text().toStdString();
        EXPECT_EQ(accepted.size(), 1);
    }
}

TEST_P(PictureChooserTest, CancelLeavesTheBoxAsItWas)
{
    // Command1 is the cancel button here. Moving to another folder beforehand shows that browsing
    // alone does not touch the box.
    const auto chooser = open(at("Game/pic/kv2_1.bmp"));
    chooser->folderList()->setPath(at("usb"));
    QSignalSpy rejected(chooser.get(), &QDialog::rejected);
    chooser->Command1_Click();
    EXPECT_EQ(box("txt_opt_picfil")->text(), at("Game/pic/kv2_1.bmp"));
    EXPECT_EQ(rejected.size(), 1);
}

TEST_P(PictureChooserTest, ThePreviewFollowsTheLatestSelection)
{
    const auto chooser = open(at("Game/pic/kv2_1.bmp"));
    // The "*" pattern lists every file, so both .jpg and .bmp names, and broken.jpg, can be
    // selected in one sequence.
    chooser->fileList()->setPattern(QStringLiteral("*"));
    // A broken file passed over quickly says nothing: only the latest selection counts.
    for (const char* name : {"broken.jpg", "kv2_1.jpg", "kv2_2.jpg", "other.bmp", "kv2_1.jpg"})
        selectFile(chooser->fileList(), QLatin1String(name));
    settle(*chooser);
    EXPECT_EQ(previewColour(*chooser), QStringLiteral("red"));
    // The prompter recorded no box, so the superseded broken.jpg never raised a warning.
    EXPECT_TRUE(prompter.asked.empty());

    // Decoded at the frame's size, not the file's 400 x 300.
    const QSize frame = chooser->preview()->contentsRect().size();
    const QSize decoded = chooser->preview()->pixmap().size();
    EXPECT_EQ(decoded.height(), frame.height());
    EXPECT_LT(decoded.width(), 400);
}

TEST_P(PictureChooserTest, APreviewThatFailsIsToldAndTheChooserStays)
{
    const auto chooser = open(at("Game/pic/kv2_1.jpg"));
    struct Case {
        const char* file;
        QString text;
        QString title;
        BoxIcon icon;
    };
    // The expected texts come from the edition's own design, so each edition is checked against
    // its own wording.
    const ChooserDesign& texts = app->edition().choosers;
    const Case cases[] = {
        {"broken.jpg", texts.previewWarning, texts.previewWarningTitle, BoxIcon::Exclamation},
        // Gone from the folder since it was listed.
        {"kv2_2.jpg", QStringLiteral("File not found"), texts.errorTitle, BoxIcon::Error},
    };
    chooser->fileList()->setPattern(QStringLiteral("*.jpg"));
    waitForEntries(chooser->fileList());
    // The file is removed after the listing finished, so it is still an entry but opening it fails
    // with "File not found".
    QFile::remove(at("Game/pic/kv2_2.jpg"));
    for (const Case& c : cases) {
        // The colour is taken before each selection, so the final check shows a failed preview
        // leaves the previous picture in place.
        const QString shown = previewColour(*chooser);
        // Queues the Ok answer the box will receive. Without it the fake prompter would have no
        // answer for the box.
        prompter.expect(BoxAnswer::Ok);
        selectFile(chooser->fileList(), QLatin1String(c.file));
        settle(*chooser);
        SCOPED_TRACE(c.file);
        expectBoxes(prompter, {{c.text, c.title, c.icon, BoxButtons::Ok}});
        // prompter.owners records the parent passed with each box; the only parent must be the
        // chooser itself.
        EXPECT_EQ(prompter.owners, std::vector<const QWidget*>({chooser.get()})) << "the box goes over the chooser";
        EXPECT_EQ(previewColour(*chooser), shown) << "the preview keeps what it showed";
        // Both records are cleared, so the next case's checks see only its own box.
        prompter.asked.clear();
        prompter.owners.clear();
    }
}

// A folder and a file whose names are not UTF-8, as an old archive unpacked on Linux leaves them.
TEST_P(EnglishPictureChooser, AFileNamedInLatin1IsPreviewedAndChosen)
{
    // nativePath gives the folder's bytes, and the raw bytes are appended directly, so the name
    // never passes through a QString.
    const QByteArray folder = nativePath(at("usb")) + "/lat\xe6in";
    const QByteArray file = folder + "/kv\xf8.jpg";
    // POSIX mkdir and rename return 0 on success; the test stops if either fails.
    ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
    // The cyan beach picture is moved under the new name, so a cyan preview proves that exact file
    // was read.
    ASSERT_EQ(rename(nativePath(at("usb/photos/beach.jpg")).constData(), file.constData()), 0);

    // The path goes into the box via pathFromNative. Each check converts back with nativePath, so
    // the comparisons are byte for byte.
    const auto chooser = open(pathFromNative(file));
    EXPECT_EQ(nativePath(chooser->folderList()->path()), folder);
    EXPECT_EQ(nativePath(chooser->fileList()->fileName()), QByteArray("kv\xf8.jpg"));
    EXPECT_EQ(previewColour(*chooser), QStringLiteral("cyan"));
    chooser->cmd_picdlg_ok_Click();
    EXPECT_EQ(nativePath(box("txt_opt_picfil")->text()), file);
    // Qt's own removal of the temporary folder cannot reach these names.
    unlink(file.constData());
    rmdir(folder.constData());
}

// The English-only and Danish-only aliases each run under one edition, and PictureChooserTest runs
// under both; editionName names each instance.
INSTANTIATE_TEST_SUITE_P(English, EnglishPictureChooser, ::testing::Values(&englishEdition()), editionName);
INSTANTIATE_TEST_SUITE_P(Danish, DanishPictureChooser, ::testing::Values(&danishEdition()), editionName);
INSTANTIATE_TEST_SUITE_P(Editions, PictureChooserTest, ::testing::Values(&englishEdition(), &danishEdition()),
                         editionName);

} // namespace

// The About window: its texts and layers, the slide show, the clock, the keys, the links and moving it.
#include "mainwindowfixture.h"

#include "info/aboutwindow.h"
#include "info/slideshow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

// Each test runs once for every edition this fixture is instantiated with; the slide helpers below
// follow that edition's picture count and file type.
class AboutTest : public MainWindowTest {
protected:
    // A QPointer turns null when the window is destroyed, for instance after Ok unloads it, so
    // tests can check whether the window still exists.
    QPointer<AboutWindow> about;

    void SetUp() override
    {
        // The base set-up runs first so that install and the edition are ready before any slide
        // file is written.
        MainWindowTest::SetUp();
        // Slides are numbered from 1, so the loop writes kv2_1 up to kv2_20 for English and up to
        // kv2_16 for Danish.
        for (int n = 1; n <= slideCount(); ++n)
            writeSlide(n);
    }
    // Deleting a QPointer that has already gone null does nothing, so a window that unloaded
    // itself during the test is not deleted twice.
    void TearDown() override { delete about; }

    const AboutDesign& design() const { return edition().about; }
    // English ships 20 slides and Danish 16; TheSlideShowCyclesThroughTheEditionsPictures checks
    // this against slidePictures.
    int slideCount() const { return english() ? 20 : 16; }
    QString slide(int n) const
    {
        // For example, n = 3 gives <install>/pic/kv2_3.jpg in English and <install>/pic/kv2_3.bmp
        // in Danish.
        return install.path() + (english() ? QStringLiteral("/pic/kv2_%1.jpg") : QStringLiteral("/pic/kv2_%1.bmp")).arg(n);
    }
    // Every slide in a colour of its own, so the background tells which one is shown.
    static QColor slideColour(int n) { return QColor::fromHsv((n * 37) % 360, 255, 230); }
    // A small plain image is enough, because shownColour reads only the centre pixel of whatever
    // the background shows.
    void writeSlide(int n) const
    {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(slideColour(n));
        // The save format matches the extension that slide() chose, so the window loads the file
        // the same way it would load a shipped slide.
        ASSERT_TRUE(image.save(slide(n), english() ? "JPG" : "BMP"));
    }
    QColor shownColour() const
    {
        // The colour is read from the background label's pixmap, which is the picture the slide
        // show last loaded.
        const QImage shown = about->about_back_pic()->pixmap().toImage();
        // With no picture this returns an invalid colour, and sameColour rejects any invalid
        // colour.
        return shown.isNull() ? QColor() : shown.pixelColor(shown.rect().center());
    }
    // A lossy picture keeps its colour only roughly.
    static bool sameColour(const QColor& a, const QColor& b)
    {
        // Each channel may drift by up to 15. For example, a red of 230 against 220 passes, but
        // against 214 it fails.
        return a.isValid() && std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16
            && std::abs(a.blue() - b.blue()) < 16;
    }

    // The window alone, as the About command loads it.
    void openDirectly(const AppInfo& at)
    {
        // Built directly, with the fake shell, so link clicks are recorded. The About command
        // itself is not run, so no sound plays and the clock is not touched.
        about = new AboutWindow(v, at, shell, window.get());
    }
    void openDirectly()
    {
        // load prepares the main window that becomes the About window's parent.
        load();
        openDirectly(*app);
    }

    // Runs the About command and `inside` while its window stands; a modal window still open
    // afterwards is closed so that the command returns.
    void whileAboutOpen(const std::function<void(AboutWindow&)>& inside)
    {
        // seen shows that the callback really ran, so a window that never opened cannot pass the
        // test without being checked.
        bool seen = false;
        const auto look = [&] {
            // The About window the command just opened, or the one already open.
            about = window->About();
            // A failing ASSERT leaves only this lambda, and seen then stays false.
            ASSERT_NE(about, nullptr);
            seen = true;
            EXPECT_EQ(QApplication::activeModalWidget() == about, design().modal);
            inside(*about);
            // about is re-checked because `inside` may have closed or deleted the window already.
            if (design().modal && about && about->isVisible())
                about->reject();
        };
        // In a modal edition, trigger blocks inside the window's event loop until it closes. The
        // check is therefore queued on a zero-delay timer, so it runs while the window stands.
        if (design().modal) {
            QTimer::singleShot(0, look);
            window->findChild<QAction*>(QStringLiteral("men_hlp_about"))->trigger();
        } else {
            // A modeless window returns from trigger at once, so the check can run directly
            // afterwards.
            window->findChild<QAction*>(QStringLiteral("men_hlp_about"))->trigger();
            look();
        }
        EXPECT_TRUE(seen);
    }
    // Returns null for a name the window lacks; the callers that dereference the result rely on
    // that label existing in the edition.
    QLabel* label(const char* name) const { return about->findChild<QLabel*>(QLatin1String(name)); }
};

TEST_P(AboutTest, TextsNameTheProgramItsVersionAndTheMaker)
{
    openDirectly();
    struct Texts {
        const char* title;
        const char* version;
        const char* label1;
        const char* label3;
        const char* mailTip;
    };
    // The Danish edition has no tooltip on the mail address, so its expected tooltip is empty.
    const Texts texts = english()
        ? Texts{"About Kivandi Mosaro ver. 3.2 BETA 2", "Kivandi Mosaro ver. 3.2 BETA 2 ",
                "Comments and suggestions should be e-mailed to:", "Or posted in the messageboard at:",
                "Click here, to send me an e-mail."}
        : Texts{"About Kivandi Vozozodorodi ver. 3.1", "Kivandi Vozozodorodi ver. 3.1 ",
                "Kommentarer og forslag til forbedringer skal sendes via e-mail til:",
                "Denne danske version er ikke altid  helt opsateret. Hvis du vil være sikker på at alle fuktioner "
                "virker skal du bruge den engelske version!",
                ""};
    EXPECT_EQ(about->windowTitle(), QString::fromUtf8(texts.title));
    EXPECT_EQ(label("txt_about_trademark")->text(), edition().version.trademark);
    EXPECT_EQ(label("txt_about_copyright")->text(), QString::fromUtf8(texts.version) + copyrightText());
    EXPECT_EQ(label("Label1")->text(), QString::fromUtf8(texts.label1));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("kivandi@example.org"));
    EXPECT_EQ(label("Label2")->toolTip(), QString::fromUtf8(texts.mailTip));
    EXPECT_EQ(label("Label3")->text(), QString::fromUtf8(texts.label3));
    // The ampersand makes the O the button's keyboard mnemonic.
    EXPECT_EQ(about->cmd_about_ok()->text(), QStringLiteral("&Ok"));

    QLabel* board = label("Label4");
    auto* pictureText = about->findChild<QPushButton*>(QStringLiteral("cmd_pic"));
    // Only the English edition has the message-board label and the picture button; in Danish
    // neither child exists at all.
    if (english()) {
        ASSERT_NE(board, nullptr);
        // The blank inside the address gives word wrap a place to break the line.
        EXPECT_EQ(board->text(), QStringLiteral("https://board.example.org/ kivandi")) << "a blank to wrap at";
        EXPECT_EQ(board->toolTip(), QStringLiteral("Click here, to go to the messageboard."));
        ASSERT_NE(pictureText, nullptr);
        EXPECT_EQ(pictureText->text(), QStringLiteral("&If you draw Kivandi Pictures then click here"));
    } else {
        EXPECT_EQ(board, nullptr);
        EXPECT_EQ(pictureText, nullptr);
    }
}

TEST_P(AboutTest, LayersColoursAndPointers)
{
    openDirectly();
    QStringList topmostFirst;
    // children() keeps stacking order with the topmost widget last, so prepending each name gives
    // a list with the topmost first.
    for (const QObject* child : about->children()) {
        if (child->isWidgetType())
            topmostFirst.prepend(child->objectName());
    }
    const QStringList expected = english()
        ? QStringList{u"cmd_pic"_s, u"cmd_about_ok"_s, u"Label4"_s, u"Label3"_s, u"Label2"_s, u"Label1"_s,
                      u"txt_about_trademark"_s, u"txt_about_copyright"_s, u"Image1"_s, u"about_back_pic"_s}
        : QStringList{u"cmd_about_ok"_s, u"Label3"_s, u"Label2"_s, u"Label1"_s, u"txt_about_trademark"_s,
                      u"txt_about_copyright"_s, u"Image1"_s, u"about_back_pic"_s};
    // The background picture must lie underneath everything else, and the buttons on top.
    EXPECT_EQ(topmostFirst, expected);

    const std::pair<const char*, QColor> colours[] = {{"txt_about_trademark", QColor(0xFFFF00)},
                                                      {"Label1", QColor(0xFF0000)},
                                                      {"Label2", QColor(0x0000FF)},
                                                      {"Label3", QColor(0xFF0000)},
                                                      {"txt_about_copyright", QColor(0xFF8000)}};
    // Each text has a fixed colour and no filled background, so the slide behind it stays visible.
    for (const auto& [name, colour] : colours) {
        EXPECT_EQ(label(name)->palette().color(QPalette::WindowText), colour) << name;
        EXPECT_FALSE(label(name)->autoFillBackground()) << name << " lets the slide show through";
    }
    EXPECT_TRUE(label("txt_about_copyright")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(label("Label2")->font().underline());
    // Label3's point size differs between the two editions.
    EXPECT_EQ(label("Label3")->font().pointSizeF(), english() ? 13.5 : 8.25);
    EXPECT_EQ(label("Label2")->cursor().shape(), Qt::PointingHandCursor);
    if (english()) {
        EXPECT_EQ(label("Label4")->cursor().shape(), Qt::PointingHandCursor);
    }

    // The window takes its size from the edition's design, converted through twipsSize.
    EXPECT_EQ(about->size(), twipsSize(design().size.width(), design().size.height()));
    // The background label covers the whole client area, so every slide is shown full-size.
    EXPECT_EQ(about->about_back_pic()->geometry(), about->rect()) << "the picture fills the window";
    for (const QLabel* text : about->findChildren<QLabel*>()) {
        // The bounding box is worked out for the label's own width, wrap mode and alignment, so a
        // text too long for its box would stick out of rect().
        const QRect needed = text->fontMetrics().boundingRect(text->rect(), Qt::TextWordWrap | text->alignment(),
                                                              text->text());
        EXPECT_TRUE(text->rect().contains(needed)) << text->objectName().toStdString() << " shows its whole text";
    }
}

// The lines a label draws, each as wide as its words, in the window's coordinates.
QList<QRect> inkLines(const QLabel* label)
{
    // The label's text is laid out again with the same font, alignment and word wrap, one line at
    // a time, to find where each wrapped line lands.
    QTextLayout layout(label->text(), label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<QRect> lines;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line wraps at the label's width, and lines are stacked by adding each line's height
        // to y.
        line.setLineWidth(label->width());
        line.setPosition({0, y});
        y += line.height();
        // naturalTextRect spans only the words, not the full line width, and translating by pos()
        // moves it into the window's coordinates.
        lines << line.naturalTextRect().toAlignedRect().translated(label->pos());
    }
    layout.endLayout();
    return lines;
}

// With our fonts a text may need more room than its designed box; what it draws must still stay clear of
// the other texts, with a little space between, so that no two run together (the Danish e-mail address sits
// beside the last, short line of the text above it).
TEST_P(AboutTest, NoTextRunsIntoAnother)
{
    openDirectly();
    std::vector<std::pair<QString, QRect>> inks;
    for (const QLabel* text : about->findChildren<QLabel*>())
        for (const QRect& line : inkLines(text))
            inks.emplace_back(text->objectName(), line);
    // Each pair of lines is compared once. Lines from the same label are exempt, and lines from
    // different labels must stay at least 2 pixels apart on every side.
    for (std::size_t i = 0; i < inks.size(); ++i)
        for (std::size_t j = i + 1; j < inks.size(); ++j)
            EXPECT_TRUE(inks[i].first == inks[j].first || !inks[i].second.adjusted(-2, -2, 2, 2).intersects(inks[j].second))
                << inks[i].first.toStdString() << " and " << inks[j].first.toStdString() << " run together";
}

TEST(SlideShow, NextSlideFollowsTheListAndWrapsAround)
{
    const QStringList list{u"/g/pic/kv2_1.jpg"_s, u"/g/pic/kv2_2.jpg"_s, u"/g/pic/kv2_3.jpg"_s};
    const std::pair<QString, QString> cases[] = {
        {u"/g/pic/kv2_1.jpg"_s, u"/g/pic/kv2_2.jpg"_s}, // first
        {u"/g/pic/kv2_2.jpg"_s, u"/g/pic/kv2_3.jpg"_s}, // middle
        {u"/g/pic/kv2_3.jpg"_s, u"/g/pic/kv2_1.jpg"_s}, // last wraps to the first
        {QString(), u"/g/pic/kv2_1.jpg"_s},             // nothing shown yet
        {u"/g/pic/kv2_7.jpg"_s, QString()},             // unknown: no next one
        {u"/g/pic/KV2_2.JPG"_s, QString()},             // letter case counts
    };
    for (const auto& [current, next] : cases)
        EXPECT_EQ(nextSlide(list, current), next) << current.toStdString();
    // An empty list has no next slide, even when nothing has been shown yet.
    EXPECT_EQ(nextSlide({}, QString()), QString());
}

TEST_P(AboutTest, TheSlideShowCyclesThroughTheEditionsPictures)
{
    openDirectly();
    EXPECT_EQ(slidePictures(*app).size(), slideCount());
    EXPECT_EQ(about->Slide_timer()->interval(), 1000);
    EXPECT_TRUE(about->Slide_timer()->isActive());
    // The loop runs slideCount + 1 times, so the last pass checks the wrap back to the start. In
    // English, second 20 gives n = 20 % 20 + 1 = 1.
    for (int second = 0; second <= slideCount(); ++second) {
        const int n = second % slideCount() + 1;
        EXPECT_EQ(v.slide_picture, slide(n)) << "after " << second << " s";
        EXPECT_TRUE(sameColour(shownColour(), slideColour(n))) << "after " << second << " s";
        // The tick handler is called directly instead of waiting for the 1000 ms timer.
        about->Slide_timer_Timer();
    }

    // A new opening starts again with the first picture.
    delete about;
    // The slide show restarts at slide 1, even though the previous window had just wrapped around.
    openDirectly(*app);
    EXPECT_EQ(v.slide_picture, slide(1));
}

TEST_P(AboutTest, AnUnknownSlidePictureMakesTheTickDoNothing)
{
    openDirectly();
    // This path is not in the slide list, so nextSlide finds nothing and the tick changes neither
    // the path nor the picture.
    v.slide_picture = install.path() + QStringLiteral("/pic/mine.jpg");
    about->Slide_timer_Timer();
    EXPECT_EQ(v.slide_picture, install.path() + QStringLiteral("/pic/mine.jpg"));
    EXPECT_TRUE(sameColour(shownColour(), slideColour(1)));
}

TEST_P(AboutTest, AMissingSlideLeavesTheLastPictureStanding)
{
    // The second slide is removed before the window opens.
    ASSERT_TRUE(QFile::remove(slide(2)));
    openDirectly();
    about->Slide_timer_Timer();
    // The current path still moves on to the missing slide while slide 1 stays on screen; the next
    // tick then continues normally with slide 3.
    EXPECT_EQ(v.slide_picture, slide(2));
    EXPECT_TRUE(sameColour(shownColour(), slideColour(1)));
    about->Slide_timer_Timer();
    EXPECT_TRUE(sameColour(shownColour(), slideColour(3)));
}

TEST_P(AboutTest, TheClockStopsWhileAboutStandsAndOkResumesItUnlessTheGameIsOver)
{
    load();
    // The second pass repeats the check after the game has been finished.
    for (const bool gameOver : {false, true}) {
        if (gameOver)
            finishGame();
        whileAboutOpen([&](AboutWindow& open) {
            EXPECT_FALSE(window->Tid()->isActive());
            // Opening the window plays the About sound while the clock is stopped.
            EXPECT_EQ(sound().calls.last(), QStringLiteral("play ") + in("/sfx/about.wav"));
            QTest::mouseClick(open.cmd_about_ok(), Qt::LeftButton);
            EXPECT_FALSE(open.isVisible());
        });
        // Ok starts the clock again only while a game is still being played.
        EXPECT_EQ(window->Tid()->isActive(), !gameOver) << "game over: " << gameOver;
    }
}

TEST_P(AboutTest, OkUnloadsTheWindowSoTheNextOpeningStartsAfresh)
{
    load();
    whileAboutOpen([](AboutWindow& open) {
        open.Slide_timer_Timer();
        open.cmd_about_ok_Click();
    });
    // This processes the pending deleteLater, so the unloaded window is really gone before About()
    // is asked for it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->About(), nullptr);
    whileAboutOpen([&](AboutWindow& open) {
        EXPECT_TRUE(open.isVisible());
        // The earlier tick advanced the old window's slide show, yet the fresh window starts again
        // at slide 1.
        EXPECT_EQ(v.slide_picture, slide(1));
        open.cmd_about_ok_Click();
    });
}

TEST_P(AboutTest, WithEffectsOffOnlyTheDanishAboutMakesItsSound)
{
    load();
    // Sound effects are switched off after load, so the saved settings do not override it.
    v.sound_disabled = true;
    whileAboutOpen([](AboutWindow& open) { open.cmd_about_ok_Click(); });
    // Only the Danish edition plays the About sound even with effects off.
    EXPECT_EQ(sound().calls.contains(QStringLiteral("play ") + in("/sfx/about.wav")), !english());
}

TEST_P(AboutTest, EnterPressesOkAndEscOnlyInTheEnglishEdition)
{
    load();
    whileAboutOpen([&](AboutWindow& open) {
        // Escape closes only the English window, and closing it resumes the clock. In Danish the
        // window stays open and the clock stays stopped.
        QTest::keyClick(&open, Qt::Key_Escape);
        EXPECT_EQ(open.isVisible(), !english());
        EXPECT_EQ(window->Tid()->isActive(), english());
        if (open.isVisible())
            QTest::keyClick(&open, Qt::Key_Return);
        EXPECT_FALSE(open.isVisible());
    });
    EXPECT_TRUE(window->Tid()->isActive());
}

// A modal About window blocks the main window, so only a modeless one meets a second About command.
class ModelessAboutTest : public AboutTest {};

TEST_P(ModelessAboutTest, ASecondAboutCommandBringsTheOpenModelessWindowForward)
{
    load();
    // The first opening advances to slide 2 and leaves the modeless window open.
    whileAboutOpen([](AboutWindow& open) { open.Slide_timer_Timer(); });
    const QPointer<AboutWindow> first = about;
    // Restarting the clock lets the test see the second command stop it again.
    window->shufflepic(); // a new game starts the clock again
    const qsizetype sounds = sound().calls.size();
    whileAboutOpen([](AboutWindow&) {});
    EXPECT_EQ(about, first) << "the same window, not loaded again";
    EXPECT_EQ(v.slide_picture, slide(2)) << "the slide show goes on where it was";
    // The second command plays the About sound exactly once more.
    EXPECT_EQ(sound().calls.size(), sounds + 1);
    EXPECT_FALSE(window->Tid()->isActive());
}

TEST_P(AboutTest, TheLinksAndThePictureButtonAskTheShell)
{
    openDirectly();
    QTest::mouseClick(label("Label2"), Qt::LeftButton);
    if (english()) {
        QTest::mouseClick(label("Label4"), Qt::LeftButton);
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmd_pic")), Qt::LeftButton);
        // The mail link adds a subject in English. The board link opens without the blank that the
        // label shows for wrapping.
        EXPECT_EQ(shell.links, (QStringList{u"MailTo:kivandi@example.org?subject=Kivandi Mosaro"_s,
                                            u"https://board.example.org/kivandi"_s}));
        ASSERT_EQ(shell.started.size(), 1u);
        // The picture button starts the game's own viewer on Picture.txt, with the install folder
        // as the working folder.
        EXPECT_EQ(shell.started[0].program, in("/Lesaro"));
        EXPECT_EQ(shell.started[0].arguments, QStringList{in("/Picture.txt")});
        EXPECT_EQ(shell.started[0].workingFolder, install.path());
    } else {
        EXPECT_EQ(shell.links, QStringList{u"MailTo:kivandi@example.org"_s});
        EXPECT_TRUE(shell.started.empty());
    }
}

// Instantiated only for editions whose About window has the picture button.
class PictureTextAboutTest : public AboutTest {};

TEST_P(PictureTextAboutTest, ThePictureTextPathWithBlanksArrivesAsOneUnquotedArgument)
{
    // A folder with blanks in its name, so quoting or splitting of the path would be detected.
    const QString folder = install.path() + QStringLiteral("/Kivandi Games/My Puzzle");
    ASSERT_TRUE(QDir().mkpath(folder));
    load();
    const AppInfo blanks(folder, edition());
    openDirectly(blanks);
    about->cmd_pic_Click();
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0].program, folder + QStringLiteral("/Lesaro"));
    // The whole path arrives as a single list item with no quote marks around it.
    EXPECT_EQ(shell.started[0].arguments, QStringList{folder + QStringLiteral("/Picture.txt")});
    EXPECT_EQ(shell.started[0].workingFolder, folder);
}

TEST_P(AboutTest, ALeftPressOnAFreeSpotMovesTheEnglishWindow)
{
    openDirectly();
    about->show();
    struct Press {
        const char* on;
        Qt::MouseButton button;
        bool moves;
    };
    // Whether a free spot drags the window depends on the edition's flag. A right press, or any
    // press on the mail link, never drags.
    const bool dragging = edition().dragByFreeSpot;
    const Press presses[] = {{"Label1", Qt::LeftButton, dragging},
                             {"Label3", Qt::LeftButton, dragging},
                             {"Image1", Qt::LeftButton, dragging},
                             {"about_back_pic", Qt::LeftButton, dragging},
                             {"txt_about_trademark", Qt::LeftButton, dragging},
                             {"txt_about_copyright", Qt::LeftButton, dragging},
                             {"Label1", Qt::RightButton, false},
                             {"Label2", Qt::LeftButton, false}};
    for (const Press& press : presses) {
        auto* target = about->findChild<QWidget*>(QLatin1String(press.on));
        // The press lands at (2, 2) inside the target control.
        QTest::mousePress(target, press.button, {}, QPoint(2, 2));
        // While the window is being dragged, its cursor is the move cursor.
        EXPECT_EQ(about->cursor().shape() == Qt::SizeAllCursor, press.moves) << press.on << " " << press.button;
        // Released off the pressed control, so that no press here becomes a click.
        QTest::mouseRelease(about, press.button, {}, QPoint(1, 1));
        EXPECT_NE(about->cursor().shape(), Qt::SizeAllCursor) << "the pointer is back after the move";
    }
    // No press became a click, so no link was opened.
    EXPECT_TRUE(shell.links.isEmpty());
}

// Every AboutTest runs for both editions; the two suites below take only the editions that meet
// their condition.
INSTANTIATE_TEST_SUITE_P(Editions, AboutTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);
INSTANTIATE_TEST_SUITE_P(Modeless, ModelessAboutTest,
                         ::testing::ValuesIn(editionsWith([](const Edition& e) { return !e.about.modal; })), editionName);
INSTANTIATE_TEST_SUITE_P(PictureText, PictureTextAboutTest,
                         ::testing::ValuesIn(editionsWith([](const Edition& e) { return e.about.pictureTextButton; })),
                         editionName);

} // namespace

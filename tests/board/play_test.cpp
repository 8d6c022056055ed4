// Playing a game on the real main window: clicks, keys, the clock and the completion window.
#include "mainwindowfixture.h"

#include "info/completionwindow.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using PlayTest = MainWindowTest;

// Left-clicks the piece image at this index, as a player does.
void click(MainWindow& window, int piece)
{
    QTest::mouseClick(window.img_spil(piece), Qt::LeftButton);
}

TEST_P(PlayTest, AClickMarksAndASecondClickSwapsWithTheSwapSound)
{
    load();
    // The first of the swaps that solve the board, so this swap cannot end the game.
    const auto [first, second] = solvingSwaps().front();
    const CellRef a = window->img_spil(first)->picture();
    const CellRef b = window->img_spil(second)->picture();

    // The first click only marks the piece with its circle and plays no sound.
    click(*window, first);
    EXPECT_FALSE(window->cirkel(first)->isHidden());
    EXPECT_TRUE(sound().calls.isEmpty());

    click(*window, second);
    EXPECT_EQ(window->img_spil(first)->picture(), b);
    EXPECT_EQ(window->img_spil(second)->picture(), a);
    EXPECT_EQ(window->img_hlp()->picture(), a) << "the holding image keeps the first picture";
    EXPECT_TRUE(window->img_hlp()->isHidden());
    EXPECT_FALSE(window->img_spil(first)->framed()) << "the piece now shows its own cell";
    // After a swap no circle is left, not just the first piece's.
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(window->cirkel(i)->isHidden()) << i;
    // Exactly one sound is asked for, the swap sound, and nothing else.
    EXPECT_EQ(sound().calls, QStringList{QStringLiteral("play ") + in("/sfx/byt.wav")});
}

TEST_P(PlayTest, ClickingTheMarkedPieceAgainTakesTheMarkAwaySilently)
{
    load();
    const auto pieces = board().pieces;
    click(*window, 7);
    // A second click on the same piece unmarks it: sel_first goes back to -1, no piece moves and
    // no sound plays.
    click(*window, 7);
    EXPECT_TRUE(window->cirkel(7)->isHidden());
    EXPECT_EQ(board().sel_first, -1);
    EXPECT_EQ(board().pieces, pieces);
    EXPECT_TRUE(sound().calls.isEmpty());
}

TEST_P(PlayTest, TheClockCountsMinutesAndSeconds)
{
    load();
    EXPECT_EQ(window->Tid()->interval(), 1000);
    // Tid_Timer is called directly for each second: 61 calls are 1 * 60 + 1, so both labels read
    // 1.
    for (int i = 0; i < 61; ++i)
        window->Tid_Timer();
    EXPECT_EQ(window->Min()->text(), QStringLiteral("1"));
    EXPECT_EQ(window->Sek()->text(), QStringLiteral("1"));
}

TEST_P(PlayTest, SolvingTheBoardStopsTheClockOpensTheWindowThenPlaysTheFinishSound)
{
    load();
    // tick(186) and one more timer call make 187 seconds, that is 3 * 60 + 7, which the completion
    // text must show as 3 Min. 7 Sec.
    tick(3 * 60 + 6);
    window->Tid_Timer();

    bool windowShownAtFinishSound = false;
    // The hook runs while the finish sound is being played, so it records whether the completion
    // window was already visible at that moment; this proves the window comes before the sound.
    sound().onPlay = [&](const QString& file) {
        if (file == v.snd_finish)
            windowShownAtFinishSound = window->faerdig() && window->faerdig()->isVisible();
    };
    const auto swaps = solvingSwaps();
    for (const auto& [a, b] : swaps) {
        // faerdig stays null until the last swap, so no earlier swap may end the game.
        EXPECT_EQ(window->faerdig(), nullptr) << "finished too early";
        click(*window, a);
        click(*window, b);
    }
    EXPECT_TRUE(v.session.game_over());
    EXPECT_FALSE(window->Tid()->isActive());
    ASSERT_NE(window->faerdig(), nullptr);
    EXPECT_TRUE(windowShownAtFinishSound);
    EXPECT_EQ(sound().calls.last(), QStringLiteral("play ") + v.snd_finish);
    const QString expected = english() ? QStringLiteral("You made it in: 3 Min. 7 Sec.")
                                       : QStringLiteral("Du klarede det på: 3 Min. 7 Sek.");
    EXPECT_EQ(window->faerdig()->tiden()->text(), expected);
    EXPECT_EQ(window->Min()->text(), QStringLiteral("3"));
    EXPECT_EQ(window->Sek()->text(), QStringLiteral("7"));
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(window->img_spil(i)->framed()) << i;

    // Finished: clicks and keys change nothing until a new game.
    const int soundsBefore = int(sound().calls.size());
    // Both a click and a digit key are tried after the finish; neither marks a piece nor asks for
    // a sound.
    click(*window, 0);
    QTest::keyClick(window.get(), Qt::Key_1);
    EXPECT_EQ(board().sel_first, -1);
    EXPECT_TRUE(window->cirkel(0)->isHidden());
    EXPECT_EQ(sound().calls.size(), soundsBefore);

    // shufflepic starts a new game, after which piece 0 can be marked again; the completion window
    // is still open and is closed at the end.
    window->shufflepic();
    click(*window, 0);
    EXPECT_EQ(board().sel_first, 0);
    window->faerdig()->close();
}

TEST_P(PlayTest, TypedKeysPlayOnlyInTheEnglishEdition)
{
    load();
    const auto pieces = board().pieces;
    // In English, q marks piece 4 and Q is the same piece, which takes the mark away, so both
    // editions end with nothing marked or moved.
    QTest::keyClicks(window.get(), QStringLiteral("qQ"));
    EXPECT_EQ(board().sel_first, -1);
    EXPECT_EQ(board().pieces, pieces);

    QTest::keyClick(window.get(), Qt::Key_Q);
    EXPECT_EQ(board().sel_first, english() ? 4 : -1);
    QTest::keyClick(window.get(), Qt::Key_V);
    auto expected = pieces;
    // Q marked piece 4 and V names piece 15, so in English the second key swaps them; in Danish
    // neither key does anything.
    if (english())
        std::swap(expected[4], expected[15]);
    EXPECT_EQ(board().pieces, expected);

    QTest::keyClicks(window.get(), QStringLiteral("5y0 "));
    EXPECT_EQ(board().sel_first, -1);
}

TEST_P(PlayTest, KeysWithCtrlAltOrMetaHeldAreNoPieceKeys)
{
    load();
    struct Case {
        const char* what;
        char key;
        Qt::KeyboardModifiers modifiers;
        // Unused in the Danish edition, where every case must leave sel_first at -1.
        int marked; // in the English edition
    };
    // Ctrl, Alt or Meta, even together with Shift, stop a key from naming a piece. Shift alone and
    // the keypad do not: Shift+Q marks 4 as q does, and keypad 1 marks 0.
    const Case cases[] = {
        {"Alt+Q", 'q', Qt::AltModifier, -1},
        {"Ctrl+W", 'w', Qt::ControlModifier, -1},
        {"Meta+E", 'e', Qt::MetaModifier, -1},
        {"Alt+Shift+4", '4', Qt::AltModifier | Qt::ShiftModifier, -1},
        {"Shift+Q", 'Q', Qt::ShiftModifier, 4},
        {"1 on the keypad", '1', Qt::KeypadModifier, 0},
    };
    for (const Case& c : cases) {
        QTest::keyClick(window.get(), c.key, c.modifiers);
        EXPECT_EQ(board().sel_first, english() ? c.marked : -1) << c.what;
        // Clicking the marked piece again removes its mark, so each case starts with nothing
        // marked.
        if (board().sel_first >= 0)
            window->img_spil_Click(board().sel_first); // takes the mark away again
    }
}

TEST_P(PlayTest, ARightPressOnAPieceAsksForThePopupMenu)
{
    load();
    QSignalSpy popup(window.get(), &MainWindow::popupMenuRequested);
    QTest::mousePress(window->img_spil(5), Qt::RightButton);
    EXPECT_EQ(popup.count(), 1);
    EXPECT_EQ(board().sel_first, -1) << "the right button does not mark";
}

// Each test runs once per edition, and editionName gives each instance its name.
INSTANTIATE_TEST_SUITE_P(Editions, PlayTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

using CompletionWindowTest = MainWindowTest;

TEST_P(CompletionWindowTest, ShowsTheTimeOverTheFixedPictureAndClosesOnEnterOnly)
{
    struct Case {
        const char* min;
        const char* sec;
        const char* english;
        const char* danish;
    };
    // A time under a minute and a whole number of minutes, so a zero is written out as 0 in either
    // place.
    const Case cases[] = {
        {"0", "59", "You made it in: 0 Min. 59 Sec.", "Du klarede det på: 0 Min. 59 Sek."},
        {"12", "0", "You made it in: 12 Min. 0 Sec.", "Du klarede det på: 12 Min. 0 Sek."},
    };
    for (const Case& c : cases) {
        // The QPointer turns null once the window is deleted, which lets the test see that Enter
        // unloads it.
        QPointer<CompletionWindow> faerdig = new CompletionWindow(*app, QLatin1String(c.min), QLatin1String(c.sec));
        faerdig->show();
        EXPECT_EQ(faerdig->tiden()->text(), QString::fromUtf8(english() ? c.english : c.danish));
        EXPECT_EQ(faerdig->size(), twipsSize(9450, 7350));
        EXPECT_TRUE(faerdig->windowFlags() & Qt::FramelessWindowHint);
        auto* title = faerdig->findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), english() ? QStringLiteral("Congratulation! ") : QStringLiteral("Tillykke"));
        if (english()) {
            auto* bagimage = faerdig->findChild<QLabel*>(QStringLiteral("bagimage"));
            ASSERT_NE(bagimage, nullptr);
            EXPECT_EQ(bagimage->pixmap().size(), QSize(160, 160)) << "shown at its own size";
        }
        EXPECT_EQ(faerdig->cmd_faerdig_ok()->text(), QStringLiteral("&Ok"));

        QTest::keyClick(faerdig, Qt::Key_Escape);
        EXPECT_TRUE(faerdig->isVisible()) << "Esc does nothing";
        QTest::keyClick(faerdig, Qt::Key_Return);
        // Pending deleteLater requests are carried out now, so the deletion that Enter asked for
        // has happened before the QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(faerdig.isNull()) << "Enter closes and unloads it";
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, CompletionWindowTest, ::testing::Values(&englishEdition(), &danishEdition()),
                         editionName);

} // namespace

// The main window's shell: menus and pop-up menu, Show Solution and the closing steps.
#include "mainwindowfixture.h"

#include "info/endingwindow.h"
#include "board/solutionwindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

using ShellTest = MainWindowTest;

// One expected menu row as C strings; rowsOf turns a list of them into the same tuples that
// entriesOf gives, so the two compare directly.
struct MenuRow {
    const char* name;
    const char* caption;
    const char* shortcut;
};

// The entries of a menu, in order, as name, caption and shortcut.
std::vector<std::tuple<QString, QString, QString>> entriesOf(const QMenu* menu)
{
    // A separator is listed with "-" as its caption, and an action without a shortcut gives an
    // empty shortcut text.
    std::vector<std::tuple<QString, QString, QString>> rows;
    for (const QAction* action : menu->actions())
        rows.emplace_back(action->objectName(), action->isSeparator() ? QStringLiteral("-") : action->text(),
                          action->shortcut().toString());
    return rows;
}

std::vector<std::tuple<QString, QString, QString>> rowsOf(std::initializer_list<MenuRow> rows)
{
    std::vector<std::tuple<QString, QString, QString>> out;
    for (const MenuRow& row : rows)
        out.emplace_back(QString::fromUtf8(row.name), QString::fromUtf8(row.caption), QString::fromUtf8(row.shortcut));
    return out;
}

// The editions differ beyond wording. English keeps a Language entry that is present but hidden
// and disabled. Danish Options holds only its settings entry, and Danish Help has neither Help nor
// the readme. The two pop-up menus also order Show Solution and the first separator differently.
TEST_P(ShellTest, MenusFollowTheEditionsTables)
{
    load();
    const QMenuBar* bar = window->menuBar();
    const auto menu = [&](const char* name) { return bar->findChild<QMenu*>(QLatin1String(name)); };
    if (english()) {
        EXPECT_EQ(menu("mnu_filer")->title(), QStringLiteral("&File"));
        EXPECT_EQ(entriesOf(menu("mnu_filer")), rowsOf({{"mnu_filer_nyt_spil", "&New Game", "F2"},
                                                        {"mnu_filer_sep1", "-", ""},
                                                        {"mnu_flier_afslut", "&Quit", "Ctrl+Q"}}));
        EXPECT_EQ(menu("men_opt")->title(), QStringLiteral("&Options"));
        EXPECT_EQ(entriesOf(menu("men_opt")),
                  rowsOf({{"men_opt_opt", "&Settings", "F5"}, {"men_opt_lan", "&Language", ""}}));
        const QAction* language = window->findChild<QAction*>(QStringLiteral("men_opt_lan"));
        EXPECT_FALSE(language->isVisible());
        EXPECT_FALSE(language->isEnabled());
        EXPECT_EQ(menu("men_hlp")->title(), QStringLiteral("&Help"));
        EXPECT_EQ(entriesOf(menu("men_hlp")), rowsOf({{"men_hlp_hlp", "&Help", "F1"},
                                                       {"men_hlp_loes", "&Show Solution", "F3"},
                                                       {"men_hlp_sep", "-", ""},
                                                       {"men_hlp_readme", "&View the readme file", "F4"},
                                                       {"men_hlp_about", "&About", "Ctrl+A"}}));
        EXPECT_EQ(entriesOf(window->mnu_popup()),
                  rowsOf({{"pop_new", "&New Game", ""}, {"pop_set", "&Options", ""}, {"pop_sol", "&Show Solution", ""},
                          {"pop_sep", "-", ""}, {"pop_hlp_hlp", "&Help", ""}, {"pop_about", "&About", ""},
                          {"pop_readme", "&View the readme file", ""}, {"pop_sep2", "-", ""}, {"pop_quit", "&Quit", ""}}));
    } else {
        EXPECT_EQ(menu("mnu_filer")->title(), QStringLiteral("&Filer"));
        EXPECT_EQ(entriesOf(menu("mnu_filer")), rowsOf({{"mnu_filer_nyt_spil", "&Nyt Spil", "F2"},
                                                        {"mnu_filer_sep1", "-", ""},
                                                        {"mnu_flier_afslut", "&Afslut", "Ctrl+Q"}}));
        EXPECT_EQ(menu("men_opt")->title(), QStringLiteral("&Opsætning"));
        EXPECT_EQ(entriesOf(menu("men_opt")), rowsOf({{"men_opt_opt", "&Indstilninger", "F5"}}));
        EXPECT_EQ(menu("men_hlp")->title(), QStringLiteral("&Hjælp"));
        EXPECT_EQ(entriesOf(menu("men_hlp")), rowsOf({{"men_hlp_loes", "&Vis Løsning", "F3"},
                                                       {"men_hlp_sep", "-", ""},
                                                       {"men_hlp_about", "&Om", "Ctrl+A"}}));
        EXPECT_EQ(entriesOf(window->mnu_popup()),
                  rowsOf({{"pop_new", "&Nyt Spil", ""}, {"pop_set", "&Indstilninger", ""}, {"pop_sep", "-", ""},
                          {"pop_sol", "&Vis Løsning", ""}, {"pop_about", "&Om", ""}, {"pop_sep2", "-", ""},
                          {"pop_quit", "&Afslut", ""}}));
    }
    // The pop-up menu hangs under the menu bar with its menu action hidden, so it never shows as a
    // bar title.
    EXPECT_EQ(window->mnu_popup()->title(), QStringLiteral("popup"));
    EXPECT_FALSE(window->mnu_popup()->menuAction()->isVisible());
}

TEST_P(ShellTest, NewGameFromEitherMenuReshufflesWithTheSound)
{
    load();
    for (const char* entry : {"mnu_filer_nyt_spil", "pop_new"}) {
        // Each entry is tried on a finished game: triggering it must start a new game and add
        // exactly one sound call.
        finishGame();
        const int before = int(sound().calls.size());
        window->findChild<QAction*>(QLatin1String(entry))->trigger();
        EXPECT_FALSE(v.session.game_over()) << entry;
        EXPECT_EQ(sound().calls.size(), before + 1) << entry;
    }
}

// Opens Show Solution, looks at the window while it stands, and closes it with a click.
void lookAtSolution(MainWindow& window, const std::function<void()>& command)
{
    bool seen = false;
    // Show Solution is modal, so the command does not return while its window stands. The checks
    // are queued with a zero timer and run inside the modal window's event loop; seen proves they
    // ran at all.
    QTimer::singleShot(0, [&] {
        auto* help = qobject_cast<SolutionWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(help, nullptr);
        seen = true;
        EXPECT_EQ(help->objectName(), QStringLiteral("help"));
        // Right beside the main window; the platform's frame may shift either by a pixel or two.
        const QRect main = window.frameGeometry();
        EXPECT_NEAR(help->frameGeometry().left(), main.left() + main.width(), 3);
        EXPECT_NEAR(help->frameGeometry().top(), main.top(), 3);
        for (int i = 0; i < 16; ++i) {
            auto* image = help->findChild<PieceImage*>(QStringLiteral("img_spil_%1").arg(i));
            // For the solution window, cell i is compared with the grid's cell i by identity, so a
            // piece's picture must be the very cell at its own index.
            EXPECT_EQ(image->picture(), window.img_gem().cell(i)) << "the picture is always whole";
        }
        // Escape leaves the window open; a click on one of its pieces closes it, and only then
        // does the command return.
        QTest::keyClick(help, Qt::Key_Escape);
        EXPECT_TRUE(help->isVisible()) << "only a click closes it";
        QTest::mouseClick(help->findChild<PieceImage*>(QStringLiteral("img_spil_5")), Qt::LeftButton);
    });
    command();
    EXPECT_TRUE(seen);
}

TEST_P(ShellTest, ShowSolutionCostsTenSeconds)
{
    load();
    struct Case {
        int min, sec, minAfter, secAfter;
    };
    // Each case adds ten seconds and carries into the minutes: 0:50 becomes 1:00 and 0:55 becomes
    // 1:05.
    const Case cases[] = {{0, 45, 0, 55}, {0, 50, 1, 0}, {0, 55, 1, 5}, {2, 0, 2, 10}};
    for (const Case& c : cases) {
        window->shufflepic();
        tick(c.min * 60 + c.sec);
        lookAtSolution(*window, [&] { window->men_hlp_loes_Click(); });
        EXPECT_EQ(window->Min()->text(), QString::number(c.minAfter)) << c.min << ":" << c.sec;
        EXPECT_EQ(window->Sek()->text(), QString::number(c.secAfter)) << c.min << ":" << c.sec;
    }
    EXPECT_EQ(sound().calls.last(), QStringLiteral("play ") + v.snd_solution);
}

TEST_P(ShellTest, AfterTheFinishOnlyThePopupVariantCharges)
{
    load();
    // 80 seconds is 1:20. After the finish the menu entry leaves the seconds at 20, while the
    // pop-up entry moves them to 30.
    tick(80);
    finishGame();
    lookAtSolution(*window, [&] { window->men_hlp_loes_Click(); });
    EXPECT_EQ(window->Sek()->text(), QStringLiteral("20"));
    lookAtSolution(*window, [&] { window->pop_sol_Click(); });
    EXPECT_EQ(window->Sek()->text(), QStringLiteral("30"));
}

TEST_P(ShellTest, EveryWayOfClosingStopsTheSoundsAndShowsTheClosingAnimationOnce)
{
    // Each way of closing is used twice, to show that a second close adds no second stop, ending
    // or animation.
    const std::function<void(MainWindow&)> ways[] = {
        [](MainWindow& w) { w.close(); },
        [](MainWindow& w) { w.findChild<QAction*>(QStringLiteral("mnu_flier_afslut"))->trigger(); },
        [](MainWindow& w) { w.findChild<QAction*>(QStringLiteral("pop_quit"))->trigger(); },
    };
    for (const auto& closeIt : ways) {
        load();
        window->show();
        const FakeMediaControl& windowSound = sound();
        const FakeMediaControl& windowMusic = music();
        // media.made counts the media controls made so far; the closing animation must add exactly
        // one.
        const std::size_t controls = media.made.size();
        closeIt(*window);
        closeIt(*window);
        EXPECT_EQ(windowMusic.calls.last(), QStringLiteral("stop"));
        EXPECT_EQ(windowSound.calls, QStringList{QStringLiteral("stop")});
        EXPECT_FALSE(v.music_enabled);
        ASSERT_NE(window->ending(), nullptr);
        EXPECT_EQ(media.made.size(), controls + 1) << "one closing animation with its own sound";
        EXPECT_TRUE(window->isHidden());
        // The test deletes the ending window itself before it tries the next way.
        delete window->ending();
    }
}

TEST_P(ShellTest, ARightPressOnTheFreeAreaOpensThePopupMenu)
{
    load();
    window->show();
    QSignalSpy popup(window.get(), &MainWindow::popupMenuRequested);
    // A right press on the central widget at a spot outside the pieces asks for the pop-up menu
    // once.
    QTest::mousePress(window->centralWidget(), Qt::RightButton, {}, QPoint(235, 240));
    EXPECT_EQ(popup.count(), 1);
    // The pop-up menu is hidden again so it does not stay open after the test.
    window->mnu_popup()->hide();
}

// A mouse motion over the board, with these buttons held, as the window system delivers it.
void moveMouse(MainWindow& window, QPoint at, Qt::MouseButtons held)
{
    QWidget* board = window.centralWidget();
    // The event's own button is NoButton and the held buttons go in buttons(), as for a real move.
    // It is sent straight to the central widget, with the global position mapped from the local
    // one.
    QMouseEvent motion(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(board, &motion);
}

TEST_P(ShellTest, TheWindowMovesOnlyWhileTheButtonPressedOnAFreeSpotIsHeld)
{
    load();
    window->show();
    const QPoint freeSpot(200, 245);
    const QPoint before = window->pos();
    // Press and release back to back, as a touchpad tap gives them: a plain click, never a move.
    QTest::mousePress(window->centralWidget(), Qt::LeftButton, {}, freeSpot);
    QTest::mouseRelease(window->centralWidget(), Qt::LeftButton, {}, freeSpot);
    moveMouse(*window, freeSpot + QPoint(40, 30), Qt::NoButton);
    EXPECT_EQ(window->pos(), before) << "the window follows a pointer with no button held";
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_NE(window->cursor().shape(), Qt::SizeAllCursor);

    // Held and moved: the window goes with the pointer where the edition moves it by a free spot.
    QTest::mousePress(window->centralWidget(), Qt::LeftButton, {}, freeSpot);
    // Only an edition with dragByFreeSpot shows the move cursor on a press and moves the window by
    // the pointer's offset, here 40, 30.
    EXPECT_EQ(window->cursor().shape() == Qt::SizeAllCursor, edition().dragByFreeSpot);
    moveMouse(*window, freeSpot + QPoint(40, 30), Qt::LeftButton);
    EXPECT_EQ(window->pos(), edition().dragByFreeSpot ? before + QPoint(40, 30) : before);
    QTest::mouseRelease(window->centralWidget(), Qt::LeftButton, {}, freeSpot + QPoint(40, 30));
    // After the release, later motion without a button leaves the window where the drag put it.
    const QPoint after = window->pos();
    moveMouse(*window, freeSpot + QPoint(90, 90), Qt::NoButton);
    EXPECT_EQ(window->pos(), after) << "the move ends with the release";
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_P(ShellTest, TheWindowKeepsItsSizeAndHasACloseBoxOnly)
{
    load();
    window->show();
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes keep the window from being resized, and the central widget
    // has the edition's layout size, converted by twipsSize.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->size(), window->minimumSize());
    EXPECT_EQ(window->centralWidget()->size(), twipsSize(edition().mainLayout.windowSize.width(),
                                                         edition().mainLayout.windowSize.height()));
}

INSTANTIATE_TEST_SUITE_P(Editions, ShellTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace

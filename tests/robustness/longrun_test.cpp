// A long run: a thousand games through the real windows leave no window, timer or memory behind.
#include "mainwindowfixture.h"

#include "completionwindow.h"
#include "procstatus.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <fstream>
#include <iostream>

namespace {

// What a game could leave behind: windows, and timers of their objects still registered.
struct Leftovers {
    int windows = 0;
    int timers = 0;
    bool operator==(const Leftovers&) const = default;
};

void PrintTo(const Leftovers& found, std::ostream* out)
{
    *out << found.windows << " windows, " << found.timers << " timers";
}

Leftovers leftovers()
{
    Leftovers found;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        ++found.windows;
        found.timers += int(dispatcher->registeredTimers(top).size());
        for (QObject* child : top->findChildren<QObject*>())
            found.timers += int(dispatcher->registeredTimers(child).size());
    }
    return found;
}

using LongRunTest = MainWindowTest;

TEST_P(LongRunTest, AThousandGamesLeaveNoWindowTimerOrMemoryBehind)
{
    constexpr int games = 1000;
    load();
    window->show();
    QAction* newGame = window->findChild<QAction*>(QStringLiteral("mnu_filer_nyt_spil"));
    // The peak is counted afresh from here (Linux 4.0 on), so earlier tests in this process do not hide growth.
    std::ofstream("/proc/self/clear_refs") << "5";
    long peakAt10 = 0;
    Leftovers at10;
    for (int game = 1; game <= games; ++game) {
        newGame->trigger();
        solveByClicks();
        ASSERT_TRUE(v.board.game_over) << "game " << game;
        const QPointer<CompletionWindow> done = window->faerdig();
        ASSERT_TRUE(done && done->isVisible()) << "game " << game;
        QApplication::processEvents(); // the board and the completion window are drawn
        QTest::mouseClick(done->cmd_faerdig_ok(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(done.isNull()) << "the completion window of game " << game << " was left behind";
        // The fake controls record every play; that record is the test's, not the game's.
        sound().calls.clear();
        music().calls.clear();
        if (game == 10) {
            peakAt10 = procStatusKb("VmHWM");
            at10 = leftovers();
        }
    }
    const long peakAtEnd = procStatusKb("VmHWM");
    const Leftovers atEnd = leftovers();
    std::cout << "[ LONG RUN ] " << edition().programName.toStdString() << ": peak memory " << peakAt10
              << " kB at game 10, " << peakAtEnd << " kB at game " << games << "; " << at10.windows << " and "
              << atEnd.windows << " windows, " << at10.timers << " and " << atEnd.timers << " timers\n";
    RecordProperty("peak_kb_game_10", int(peakAt10));
    RecordProperty("peak_kb_game_1000", int(peakAtEnd));
    EXPECT_EQ(atEnd, at10);
#ifndef __SANITIZE_ADDRESS__
    // Under AddressSanitizer freed memory waits in its quarantine, so the peak grows anyway; its leak
    // checker watches that build instead.
    EXPECT_LT(peakAtEnd - peakAt10, 4096) << "memory grew over the run";
#endif
}

INSTANTIATE_TEST_SUITE_P(Editions, LongRunTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace

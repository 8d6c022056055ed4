// A long run: a thousand games, and hundreds of chooser openings, through the real windows leave no window,
// timer or memory behind.
#include "mainwindowfixture.h"

#include "info/completionwindow.h"
#include "choosers/filelist.h"
#include "choosers/folderlist.h"
#include "dialogs/optionsdialog.h"
#include "choosers/picturechooser.h"
#include "procstatus.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <fstream>
#include <malloc.h>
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

// The bytes the process holds from the allocator, over all its threads' arenas.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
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
        ASSERT_TRUE(v.session.game_over()) << "game " << game;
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

// The picture and music choosers opened from Options, read, and cancelled, hundreds of times each. Each opening
// once left some 5 kB behind: new icons' pictures in Qt's pixmap cache.
TEST_P(LongRunTest, ChoosersOpenedAndCancelledLeaveNoWindowTimerOrMemoryBehind)
{
    constexpr int openings = 200;
    load();
    window->show();
    OptionsDialog options(window.get(), *window, window->playback(), v, *app, services, untrapped);
    options.show();
    struct Chooser {
        const char* browse;
        const char* cancel;
    };
    for (const Chooser& chooser : {Chooser{"cmd_opt_br_pic", "Command1"}, Chooser{"cmd_opt_br_mus", "Command2"}}) {
        SCOPED_TRACE(chooser.browse);
        auto* browse = options.findChild<QPushButton*>(QLatin1String(chooser.browse));
        // Once the chooser is up and has read its lists and its preview, Cancel as a player would.
        const auto cancelWhenRead = [&] {
            auto* open = qobject_cast<FileChooser*>(QApplication::activeModalWidget());
            ASSERT_NE(open, nullptr);
            auto* picture = qobject_cast<PictureChooser*>(open);
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return !open->fileList()->reading() && !open->folderList()->reading()
                    && !(picture && picture->previewBusy());
            }));
            QTest::mouseClick(open->findChild<QPushButton*>(QLatin1String(chooser.cancel)), Qt::LeftButton);
        };
        std::size_t heldAt10 = 0;
        Leftovers at10;
        for (int opening = 1; opening <= openings; ++opening) {
            QTimer::singleShot(0, &options, cancelWhenRead);
            QTest::mouseClick(browse, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "opening " << opening;
            if (opening == 10) {
                heldAt10 = heapInUse();
                at10 = leftovers();
            }
        }
        const std::size_t heldAtEnd = heapInUse();
        const Leftovers atEnd = leftovers();
        std::cout << "[ LONG RUN ] " << edition().programName.toStdString() << " " << chooser.browse
                  << ": heap in use " << heldAt10 / 1024 << " kB at opening 10, " << heldAtEnd / 1024
                  << " kB at opening " << openings << "; " << at10.windows << " and " << atEnd.windows << " windows, "
                  << at10.timers << " and " << atEnd.timers << " timers\n";
        EXPECT_EQ(atEnd, at10);
#ifndef __SANITIZE_ADDRESS__
        // What is held, not the peak of the resident memory: earlier tests' freed memory would hide the growth.
        EXPECT_LT(qint64(heldAtEnd) - qint64(heldAt10), 512 * 1024) << "memory grew over the openings";
#endif
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, LongRunTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace

// A main window loaded from a test installation folder with fake ports, for one edition.
#pragma once

#include "platform/appinfo.h"
#include "board/circleshape.h"
#include "editions/edition.h"
#include "editionparam.h"
#include "fakeservices.h"
#include "board/mainwindow.h"
#include "board/pieceimage.h"
#include "platform/runtimeerror.h"
#include "app/startup.h"
#include "game/settingstable.h"
#include "platform/twips.h"
#include "game/variabler.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// An installation folder with the default pictures, for one edition.
class MainWindowTest : public ::testing::TestWithParam<const Edition*>, protected FakeServices {
protected:
    QTemporaryDir install;
    Variabler v;
    std::unique_ptr<AppInfo> app;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        QDir(install.path()).mkpath(QStringLiteral("pic"));
        writePicture(QStringLiteral("pic/kv2_1.jpg"), "JPG");
        writePicture(QStringLiteral("pic/kv2_1.bmp"), "BMP");
        writePicture(QStringLiteral("pic/kv2_12.jpg"), "JPG");
        app = std::make_unique<AppInfo>(install.path(), edition());
    }

    const Edition& edition() const { return *GetParam(); }
    bool english() const { return &edition() == &englishEdition(); }
    QString in(const char* relative) const { return install.path() + QLatin1String(relative); }

    void writePicture(const QString& relative, const char* format) const
    {
        QImage image(160, 160, QImage::Format_RGB32);
        QPainter p(&image);
        p.fillRect(image.rect(), QLinearGradient(0, 0, 160, 160));
        p.end();
        ASSERT_TRUE(image.save(install.filePath(relative), format));
    }
    void save(const char* key, const QString& value)
    {
        store.write(QStringLiteral("vmztkvpuzzle"), QStringLiteral("Options"), QLatin1String(key), value);
    }
    // Reads the settings and loads the main window, as the start does; `with` may put real ports behind it.
    void load() { load(services); }
    void load(Services& with)
    {
        Main(v, store, *app);
        reportSettingsFault(store, prompter, edition().problems);
        setStartupFlags(v);
        window = std::make_unique<MainWindow>(v, *app, with, untrapped);
        window->Form_Load();
    }
    // The controls of the window loaded last.
    FakeMediaControl& sound() const { return *media.made.at(media.made.size() - 2); }
    FakeMediaControl& music() const { return *media.made.back(); }
    int framedCount() const
    {
        int framed = 0;
        for (int i = 0; i < 16; ++i)
            framed += window->img_spil(i)->framed() ? 1 : 0;
        return framed;
    }

    const BoardState& board() const { return v.session.board(); }
    // One second of the game clock, `seconds` times, as the window's timer gives them.
    void tick(int seconds) const
    {
        for (int i = 0; i < seconds; ++i)
            window->Tid_Timer();
    }

    // The clicks (pairs of pieces) that put every piece in its place.
    std::vector<std::pair<int, int>> solvingSwaps() const
    {
        std::vector<std::pair<int, int>> swaps;
        std::array<int, 16> order = board().pieces;
        for (int i = 0; i < 16; ++i) {
            if (order[i] == i)
                continue;
            const int j = int(std::find(order.begin(), order.end(), i) - order.begin());
            std::swap(order[i], order[j]);
            swaps.emplace_back(i, j);
        }
        return swaps;
    }
    // Plays the game on the board to its end, clicking the pieces as a player would.
    void solveByClicks() const
    {
        for (const auto& [a, b] : solvingSwaps()) {
            QTest::mouseClick(window->img_spil(a), Qt::LeftButton);
            QTest::mouseClick(window->img_spil(b), Qt::LeftButton);
        }
    }
    // Finishes the game as a player does, and closes the completion window that opens.
    void finishGame() const
    {
        solveByClicks();
        ASSERT_TRUE(v.session.game_over());
        window->faerdig()->close();
    }
};

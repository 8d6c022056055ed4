// The kill loop: a game killed at any moment of its Options save leaves the settings all old or all new.
#include "mainwindowfixture.h"

#include <QProcess>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace {

using Saved = std::array<QString, 4>;

class KilledSaveTest : public MainWindowTest {
protected:
    Saved saved() const
    {
        // A fresh store, as the next start reads the file.
        const IniSettingsStore next(config->path());
        Saved values;
        const char* keys[] = {"lastpicture", "musicon", "soundoff", "lastmidi"};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = next.read(QStringLiteral("vmztkvpuzzle"), QStringLiteral("Options"), QLatin1String(keys[i]),
                                  QStringLiteral("(missing)"));
        return values;
    }
    // Runs the saving game; kills it `delay` after it says it presses OK, or lets it finish when there is none.
    // Gives how long the click took when it finished.
    qint64 runSaver(std::optional<std::chrono::microseconds> delay)
    {
        QProcess saver;
        saver.start(QStringLiteral(KIVANDI_OPTIONS_SAVER),
                    {install.path(), config->path(), in("/pic/kv2_12.jpg"), QStringLiteral("/new.mid")});
        EXPECT_TRUE(saver.waitForStarted());
        while (!saver.canReadLine() && saver.waitForReadyRead(10000)) {
        }
        EXPECT_EQ(saver.readLine(), QByteArray("ok\n"));
        if (delay) {
            std::this_thread::sleep_for(*delay);
            ::kill(pid_t(saver.processId()), SIGKILL);
        }
        EXPECT_TRUE(saver.waitForFinished(10000));
        const QByteArray done = saver.readAll().trimmed();
        return done.startsWith("done ") ? done.mid(5).toLongLong() : -1;
    }
};

TEST_P(KilledSaveTest, AKillAtAnyMomentOfTheSaveLeavesAllOldOrAllNew)
{
    const Saved old{in("/pic/kv2_1.jpg"), QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("/old.mid")};
    const Saved chosen{in("/pic/kv2_12.jpg"), QStringLiteral("False"), QStringLiteral("True"), QStringLiteral("/new.mid")};
    const auto saveOld = [&] {
        store.write(QStringLiteral("vmztkvpuzzle"), QStringLiteral("Options"),
                    {{QStringLiteral("lastpicture"), old[0]},
                     {QStringLiteral("musicon"), old[1]},
                     {QStringLiteral("soundoff"), old[2]},
                     {QStringLiteral("lastmidi"), old[3]}});
    };
    saveOld();
    const qint64 click = runSaver(std::nullopt);
    ASSERT_GT(click, 0) << "the saving game did not finish";
    ASSERT_EQ(saved(), chosen);

    // Kills spread evenly from the moment OK is pressed to half as long again as the click takes.
    constexpr int runs = 40;
    int allOld = 0;
    int allNew = 0;
    for (int run = 0; run < runs; ++run) {
        saveOld();
        runSaver(std::chrono::microseconds(click * 3 / 2 * run / runs));
        const Saved found = saved();
        if (found == old)
            ++allOld;
        else if (found == chosen)
            ++allNew;
        else
            ADD_FAILURE() << "run " << run << ": a mix of old and new values: " << found[0].toStdString() << ", "
                          << found[1].toStdString() << ", " << found[2].toStdString() << ", " << found[3].toStdString();
    }
    std::cout << "[ KILL LOOP ] " << runs << " runs killed 0 to " << click * 3 / 2 << " us after OK (the click takes "
              << click << " us): " << allOld << " all old, " << allNew << " all new, " << runs - allOld - allNew
              << " mixed\n";
}

INSTANTIATE_TEST_SUITE_P(English, KilledSaveTest, ::testing::Values(&englishEdition()), editionName);

} // namespace

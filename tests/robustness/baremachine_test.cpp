// A bare machine: no sound device, no SoundFont, and in its own run no fonts but the default; the game plays on.
#include "mainwindowfixture.h"

#include "info/completionwindow.h"
#include "sound/sdlmediafactory.h"
#include "soundfiles.h"

#include <QAction>
#include <QPushButton>

namespace {

class BareMachineTest : public MainWindowTest {
protected:
    SdlMediaFactory realMedia{QStringLiteral("/nonexistent/kivandi.sf2")};
    Services bare{prompter, shell, store, clock, programEnd, realMedia, instance, helpViewer, volumes};

    void SetUp() override
    {
        MainWindowTest::SetUp();
        QDir(install.path()).mkpath(QStringLiteral("midi"));
        writeBytes(in("/midi/marovela2.mid"), tinyMidi(4));
    }
    void newGame() const { window->findChild<QAction*>(QStringLiteral("mnu_filer_nyt_spil"))->trigger(); }
};

TEST_P(BareMachineTest, AWholeGameIsPlayedWithoutSoundDeviceOrSoundFont)
{
    const bool noDevice = qgetenv("SDL_AUDIODRIVER") == KIVANDI_NO_AUDIO_DRIVER;
    save("musicon", QStringLiteral("True"));
    load(bare);
    // Real effects, so that only the missing device can make them fail.
    QDir(install.path()).mkpath(QStringLiteral("sfx"));
    for (const QString& effect : {v.snd_newgame, v.snd_change, v.snd_finish})
        writeSine(effect, {});

    newGame();
    solveByClicks();
    ASSERT_TRUE(v.session.game_over());
    ASSERT_TRUE(window->faerdig() && window->faerdig()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->music().failed(); })) << "music without a SoundFont";
    if (noDevice)
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->sound().failed(); })) << "effects without a device";
    else
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->sound().finished(); })) << "effects on the dummy device";
    EXPECT_TRUE(prompter.asked.empty()) << "nothing to tell the player";

    QTest::mouseClick(window->faerdig()->cmd_faerdig_ok(), Qt::LeftButton);
    newGame();
    EXPECT_FALSE(v.session.game_over());
    EXPECT_TRUE(window->Tid()->isActive());
}

INSTANTIATE_TEST_SUITE_P(Editions, BareMachineTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace

// Without any audio device every play fails at once and nothing hangs (run with an unknown SDL_AUDIODRIVER).
#include "sound/sdlmediafactory.h"
#include "soundfiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(NoDevice, EveryPlayFailsPromptly)
{
    // The test skips unless SDL_AUDIODRIVER names exactly the driver this build treats as absent,
    // because with a working device the plays would succeed.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::string(driver) != KIVANDI_NO_AUDIO_DRIVER)
        GTEST_SKIP() << "needs SDL_AUDIODRIVER=" KIVANDI_NO_AUDIO_DRIVER;

    SdlMediaFactory factory;
    auto effect = factory.create(MediaKind::Wave);
    auto music = factory.create(MediaKind::Midi);
    // Two rounds show that a failed play leaves both players able to fail again at once rather
    // than stuck, and that neither ever reports a finish.
    for (int attempt = 0; attempt < 2; ++attempt) {
        effect->play(soundFile("short.wav"));
        music->play(soundFile("tune.mid"));
        EXPECT_TRUE(eventually([&] { return effect->failed() && music->failed(); }, std::chrono::seconds(1)));
        EXPECT_FALSE(effect->finished());
        EXPECT_FALSE(music->finished());
    }
    EXPECT_EQ(factory.bufferFrames(), 0);
}

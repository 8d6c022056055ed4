// The game's media factory: plays asked for before the sound module is loaded, and a module that cannot be.
#include "sound/deferredmediafactory.h"
#include "soundfiles.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Runs the event loop, where the module's loading starts, until `done` holds or three seconds pass.
bool whileRunning(const std::function<bool()>& done)
{
    return eventually([&] {
        QCoreApplication::processEvents();
        return done();
    });
}

struct ModuleCase {
    const char* name;
    const char* module;
    bool plays;
};

class DeferredMedia : public testing::TestWithParam<ModuleCase> {};

TEST_P(DeferredMedia, PlaysAskedForBeforeTheModuleLoadsAreKeptAndTold)
{
    DeferredMediaFactory factory(QString::fromUtf8(GetParam().module));
    auto early = factory.create(MediaKind::Wave);
    auto dropped = factory.create(MediaKind::Wave);
    early->play(soundFile("short.wav"));
    dropped->play(soundFile("long.wav"));
    dropped.reset();
    QObject window;
    int told = 0;
    EXPECT_TRUE(early->whenOver(&window, [&] { ++told; }));
    EXPECT_EQ(early->filename(), soundFile("short.wav"));

    ASSERT_TRUE(whileRunning([&] { return told > 0; }));
    EXPECT_EQ(early->finished(), GetParam().plays);
    EXPECT_EQ(early->failed(), !GetParam().plays);

    // Once the loading is over, a new control plays at once.
    auto late = factory.create(MediaKind::Wave);
    late->play(soundFile("short.wav"));
    EXPECT_TRUE(late->whenOver(&window, [&] { ++told; }));
    EXPECT_TRUE(whileRunning([&] { return told > 1; }));
    EXPECT_EQ(late->failed(), !GetParam().plays);
    EXPECT_EQ(told, 2);
}

const ModuleCase moduleCases[] = {
    {"Module", KIVANDI_SOUND_MODULE, true},
    {"MissingModule", "/nonexistent/libkivandi_soundengine.so", false},
};
INSTANTIATE_TEST_SUITE_P(Loading, DeferredMedia, testing::ValuesIn(moduleCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

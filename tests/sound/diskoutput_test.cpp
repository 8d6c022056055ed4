// What reaches the ear, read back from SDL's "disk" driver (run with SDL_AUDIODRIVER=disk).
#include "sound/sdlmediafactory.h"
#include "soundfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {
constexpr std::size_t rate = 44100;
// A few buffers may have been mixed just before a change, or still wait in the file's write buffer.
constexpr std::size_t margin = 8192;

float peak(const std::vector<float>& samples, std::size_t fromFrame, std::size_t toFrame)
{
    float loudest = 0;
    for (std::size_t i = fromFrame * 2; i < std::min(toFrame * 2, samples.size()); ++i)
        loudest = std::max(loudest, std::abs(samples[i]));
    return loudest;
}
} // namespace

class DiskOutput : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // SDL reads these when a factory first opens the device; each opening starts the file afresh.
        static QTemporaryDir folder;
        setenv("SDL_DISKAUDIOFILE", QFile::encodeName(folder.filePath("output.raw")).constData(), 1);
    }

    void SetUp() override
    {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        if (!driver || std::string(driver) != "disk")
            GTEST_SKIP() << "needs SDL_AUDIODRIVER=disk";
        // The device reopens only after the first play: until then the last test's sound must not be read.
        QFile::remove(outputPath());
    }

    static QString outputPath() { return QString::fromLocal8Bit(std::getenv("SDL_DISKAUDIOFILE")); }

    // Everything written so far, as interleaved stereo floats.
    static std::vector<float> output()
    {
        QFile file(outputPath());
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        std::vector<float> samples(std::size_t(bytes.size()) / sizeof(float) / 2 * 2);
        if (!samples.empty())
            std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
        return samples;
    }

    static std::size_t writtenFrames() { return output().size() / 2; }

    static bool waitForFrames(std::size_t frames)
    {
        return eventually([&] { return writtenFrames() >= frames; }, 10s);
    }

    SdlMediaFactory factory;
};

TEST_F(DiskOutput, WaveAndMusicSoundTogetherUntilStopped)
{
    auto music = factory.create(MediaKind::Midi);
    auto effect = factory.create(MediaKind::Wave);
    music->play(soundFile("tune.mid"));
    effect->play(soundFile("long.wav"));
    std::this_thread::sleep_for(500ms);

    const std::size_t playing = writtenFrames();
    ASSERT_GT(playing, rate / 4);
    EXPECT_GT(peak(output(), playing - rate / 4, playing), 0.1f);
    EXPECT_FALSE(effect->finished());
    EXPECT_FALSE(music->failed());

    music->stop();
    effect->stop();
    const std::size_t stopped = writtenFrames();
    ASSERT_TRUE(waitForFrames(stopped + rate / 2));
    EXPECT_EQ(peak(output(), stopped + margin, SIZE_MAX), 0.0f);
}

TEST_F(DiskOutput, PlayCutsOffTheSoundItReplaces)
{
    auto effect = factory.create(MediaKind::Wave);
    effect->play(soundFile("long.wav"));
    std::this_thread::sleep_for(300ms);
    effect->play(soundFile("short.wav"));
    ASSERT_TRUE(eventually([&] { return effect->finished(); }));

    const std::size_t finished = writtenFrames();
    ASSERT_TRUE(waitForFrames(finished + rate / 2));
    EXPECT_EQ(peak(output(), finished + margin, SIZE_MAX), 0.0f) << "the 5 s sound plays on";
}

struct LengthCase {
    const char* name;
    const char* file;
};

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << c.file;
}

class ConvertedWave : public DiskOutput, public testing::WithParamInterface<LengthCase> {};

// A one-second sine must come out as one second at the device rate, on both sides.
TEST_P(ConvertedWave, KeepsItsLength)
{
    auto effect = factory.create(MediaKind::Wave);
    effect->play(soundFile(GetParam().file));
    ASSERT_TRUE(eventually([&] { return effect->finished(); }));
    ASSERT_TRUE(waitForFrames(writtenFrames() + margin));

    const std::vector<float> samples = output();
    std::size_t left = 0;
    std::size_t right = 0;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        left += std::abs(samples[i]) > 0.02f;
        right += std::abs(samples[i + 1]) > 0.02f;
    }
    // A 0.5 sine stays above 0.02 for 97.5 % of its samples.
    const double expected = 0.975 * rate;
    EXPECT_NEAR(double(left), expected, 0.03 * rate);
    EXPECT_NEAR(double(right), expected, 0.03 * rate);
    EXPECT_NEAR(peak(samples, 0, SIZE_MAX), 0.5f, 0.02f) << "the level changed on the way";
}

INSTANTIATE_TEST_SUITE_P(Files, ConvertedWave,
                         testing::Values(LengthCase{"EightKilohertzMono", "second.au"}, LengthCase{"FortyEightKilohertzThreeChannels", "second-3ch.wav"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiskOutput, MusicRepeatsAtItsEnd)
{
    auto music = factory.create(MediaKind::Midi);
    music->play(soundFile("one-note.mid"));
    ASSERT_TRUE(eventually([&] { return peak(output(), 0, SIZE_MAX) > 0.01f; }));
    const std::vector<float> early = output();
    const auto heard = std::find_if(early.begin(), early.end(), [](float sample) { return std::abs(sample) > 0.01f; });
    const std::size_t start = std::size_t(heard - early.begin()) / 2;

    // The tune is an eighth of a second; three seconds on, only a repeat can still be heard.
    ASSERT_TRUE(waitForFrames(start + 7 * rate / 2));
    EXPECT_GT(peak(output(), start + 3 * rate, start + 7 * rate / 2), 0.01f);
    EXPECT_FALSE(music->failed());
}

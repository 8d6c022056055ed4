// The media control contract on real files, played through SDL's dummy driver.
#include "platform/nativepath.h"
#include "procstatus.h"
#include "sound/sdlmediafactory.h"
#include "soundfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {
// How a play should end: Finishes is told once the sound has played out, Loops never ends by
// itself, and Fails is reported as failed().
enum class Outcome { Finishes, Loops, Fails };

struct PlayCase {
    const char* name;
    MediaKind kind;
    const char* file; // empty: play the empty path
    Outcome outcome;
};

void PrintTo(const PlayCase& c, std::ostream* out)
{
    *out << c.name;
}

// An empty name stands for the empty path, which is not the same as an empty file in the sound
// folder.
QString pathOf(const char* file)
{
    return *file ? soundFile(QString::fromLatin1(file)) : QString();
}

// Whether a window that asked to be told is told within `timeout`, its events running meanwhile.
bool toldWithin(const int& told, std::chrono::milliseconds timeout)
{
    // Events are run on every check because a control tells its window through the event loop, and
    // `told` only changes there.
    return eventually(
        [&] {
            QCoreApplication::processEvents();
            return told > 0;
        },
        timeout);
}

// Every case expects one of three outcomes. Files that are missing, empty, cut short, unreadable
// as their kind, or not regular files (a folder, a FIFO, an endless device) must fail rather than
// hang or play. A file whose content differs from its name plays by its content.
const PlayCase playCases[] = {
    {"Wave", MediaKind::Wave, "short.wav", Outcome::Finishes},
    {"AuAt8kHzMono", MediaKind::Wave, "short.au", Outcome::Finishes},
    {"WaveAt48kHzThreeChannels", MediaKind::Wave, "short-3ch.wav", Outcome::Finishes},
    {"Midi", MediaKind::Midi, "tune.mid", Outcome::Loops},
    {"Rmi", MediaKind::Midi, "tune.rmi", Outcome::Loops},
    {"MissingWave", MediaKind::Wave, "missing.wav", Outcome::Fails},
    {"MissingMidi", MediaKind::Midi, "missing.mid", Outcome::Fails},
    {"EmptyPathWave", MediaKind::Wave, "", Outcome::Fails},
    {"EmptyPathMidi", MediaKind::Midi, "", Outcome::Fails},
    {"FolderAsWave", MediaKind::Wave, "folder", Outcome::Fails},
    {"FolderAsMidi", MediaKind::Midi, "folder", Outcome::Fails},
    {"FifoAsWave", MediaKind::Wave, "fifo", Outcome::Fails},
    {"FifoAsMidi", MediaKind::Midi, "fifo", Outcome::Fails},
    {"EndlessDeviceAsWave", MediaKind::Wave, "endless", Outcome::Fails},
    {"EndlessDeviceAsMidi", MediaKind::Midi, "endless", Outcome::Fails},
    {"TruncatedWave", MediaKind::Wave, "truncated.wav", Outcome::Fails},
    {"TruncatedMidi", MediaKind::Midi, "truncated.mid", Outcome::Fails},
    {"GarbageWave", MediaKind::Wave, "garbage.wav", Outcome::Fails},
    {"GarbageMidi", MediaKind::Midi, "garbage.mid", Outcome::Fails},
    {"EmptyWaveFile", MediaKind::Wave, "empty.wav", Outcome::Fails},
    {"EmptyMidiFile", MediaKind::Midi, "empty.mid", Outcome::Fails},
    {"WaveWithoutFrames", MediaKind::Wave, "no-frames.wav", Outcome::Fails},
    {"MidiWithoutNotes", MediaKind::Midi, "no-notes.mid", Outcome::Fails},
    {"MidiAsWave", MediaKind::Wave, "tune.mid", Outcome::Fails},
    {"WaveAsMidi", MediaKind::Midi, "short.wav", Outcome::Fails},
    {"TextRenamedWave", MediaKind::Wave, "text.wav", Outcome::Fails},
    {"AuNamedWave", MediaKind::Wave, "au-named.wav", Outcome::Finishes},
    {"WaveNamedSnd", MediaKind::Wave, "wave-named.snd", Outcome::Finishes},
    {"GigabyteMidi", MediaKind::Midi, "gigabyte.mid", Outcome::Fails},
};
} // namespace

class MediaControls : public testing::Test {
protected:
    SdlMediaFactory factory;
};

class PlayContract : public MediaControls, public testing::WithParamInterface<PlayCase> {};

TEST_P(PlayContract, DecidesTheOutcomeOfEveryPlay)
{
    const PlayCase& c = GetParam();
    const QString path = pathOf(c.file);
    auto control = factory.create(c.kind);
    // The time is taken before play(), so the 200 ms below is measured from the start of the sound
    // and not from after the checks that follow it.
    const auto started = std::chrono::steady_clock::now();
    control->play(path);
    EXPECT_EQ(control->filename(), path);
    QObject window;
    int told = 0;
    // Asking to be told right after play() must be accepted before anything about the outcome is
    // known.
    EXPECT_TRUE(control->whenOver(&window, [&] { ++told; }));

    switch (c.outcome) {
    // Not finished at 200 ms, then finished within two seconds, shows the sound ran for its own
    // length rather than ending at once.
    case Outcome::Finishes:
        // The 0.3 s sounds are still playing at 0.2 s, whatever their rate and channels.
        EXPECT_FALSE(control->finished());
        EXPECT_FALSE(control->failed());
        std::this_thread::sleep_until(started + 200ms);
        EXPECT_FALSE(control->finished());
        EXPECT_TRUE(eventually([&] { return control->finished(); }, 2s));
        EXPECT_FALSE(control->failed());
        EXPECT_TRUE(toldWithin(told, 1s));
        break;
    case Outcome::Loops:
        EXPECT_FALSE(control->failed());
        // Loops waits 600 ms, longer than the short sounds last, and expects no telling, because
        // music starts over instead of ending.
        EXPECT_FALSE(toldWithin(told, 600ms)) << "background music repeats";
        EXPECT_FALSE(control->failed());
        EXPECT_FALSE(control->finished()) << "background music repeats";
        break;
    case Outcome::Fails:
        EXPECT_TRUE(eventually([&] { return control->failed(); }, 2s));
        EXPECT_FALSE(control->finished());
        EXPECT_TRUE(toldWithin(told, 1s));
        break;
    }
    // Whatever the outcome, the window is told at most once.
    EXPECT_LE(told, 1) << "told once";
    control->stop();
    // stop() leaves the name of the last file played in place.
    EXPECT_EQ(control->filename(), path);
}

INSTANTIATE_TEST_SUITE_P(Files, PlayContract, testing::ValuesIn(playCases), [](const auto& info) { return std::string(info.param.name); });

// A name from an old archive unpacked on Linux: Latin-1 bytes, not UTF-8. Music goes the same way.
TEST_F(MediaControls, AFileNamedInLatin1Plays)
{
    QTemporaryDir folder;
    // 0xE5 is a Latin-1 byte that is not valid UTF-8 on its own. A hard link gives the short wave
    // that name without copying it, and pathFromNative carries the raw bytes over into the QString
    // that play() receives.
    const QByteArray wave = nativePath(folder.path()) + "/l\xe5s.wav";
    ASSERT_EQ(link(nativePath(soundFile("short.wav")).constData(), wave.constData()), 0);
    auto control = factory.create(MediaKind::Wave);
    control->play(pathFromNative(wave));
    EXPECT_TRUE(eventually([&] { return control->finished(); }, 2s));
    EXPECT_FALSE(control->failed());
    // Qt's own removal of the temporary folder cannot reach this name.
    unlink(wave.constData());
}

// A failed play must not leave its failure behind. Each play() starts from a fresh state, and a
// later play cuts short the 5 s sound that was still going.
TEST_F(MediaControls, PlayReplacesTheSoundAndItsState)
{
    auto control = factory.create(MediaKind::Wave);
    control->play(soundFile("missing.wav"));
    ASSERT_TRUE(eventually([&] { return control->failed(); }));

    control->play(soundFile("long.wav"));
    EXPECT_FALSE(control->failed()) << "the state belongs to the latest play";
    std::this_thread::sleep_for(100ms);

    const auto replaced = std::chrono::steady_clock::now();
    control->play(soundFile("short.wav"));
    EXPECT_EQ(control->filename(), soundFile("short.wav"));
    ASSERT_TRUE(eventually([&] { return control->finished(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - replaced, 2s) << "the 5 s sound went on instead of the short one";
}

// The first wish to be told was made for long.wav. The replacing play() drops it, so the short
// sound's end tells no one until whenOver() is called again.
TEST_F(MediaControls, AnotherPlayDropsTheWishToBeToldOfTheEnd)
{
    auto control = factory.create(MediaKind::Wave);
    control->play(soundFile("long.wav"));
    QObject window;
    int told = 0;
    control->whenOver(&window, [&] { ++told; });
    control->play(soundFile("short.wav"));
    ASSERT_TRUE(eventually([&] { return control->finished(); }));
    EXPECT_FALSE(toldWithin(told, 200ms)) << "the wish was for the sound that was replaced";

    control->whenOver(&window, [&] { ++told; });
    EXPECT_TRUE(toldWithin(told, 200ms)) << "a sound already over is told at once";
}

// Stopping before any play is allowed at any time and changes nothing. Stopping twice while
// playing keeps the sound from ever counting as finished, and a new play afterwards works as
// usual.
TEST_F(MediaControls, StopIsHarmlessWhenIdleAndEndsASoundForGood)
{
    auto control = factory.create(MediaKind::Wave);
    control->stop();
    control->stop();
    EXPECT_FALSE(control->finished());
    EXPECT_FALSE(control->failed());
    EXPECT_TRUE(control->filename().isEmpty());

    control->play(soundFile("short.wav"));
    std::this_thread::sleep_for(50ms);
    control->stop();
    control->stop();
    std::this_thread::sleep_for(600ms);
    EXPECT_FALSE(control->finished()) << "a stopped sound never plays to its end";
    EXPECT_FALSE(control->failed());
    EXPECT_EQ(control->filename(), soundFile("short.wav"));

    control->play(soundFile("short.wav"));
    EXPECT_TRUE(eventually([&] { return control->finished(); }));
}

// Six effects in three formats and two songs share one factory and play at the same time. Each
// effect must still reach its end.
TEST_F(MediaControls, ManyControlsPlayAtOnce)
{
    std::vector<std::unique_ptr<MediaControl>> effects;
    for (const char* file : {"short.wav", "short.au", "short-3ch.wav", "short.wav", "short.au", "short-3ch.wav"}) {
        effects.push_back(factory.create(MediaKind::Wave));
        effects.back()->play(soundFile(file));
    }
    auto music = factory.create(MediaKind::Midi);
    auto moreMusic = factory.create(MediaKind::Midi);
    music->play(soundFile("tune.mid"));
    moreMusic->play(soundFile("tune.rmi"));

    for (const auto& effect : effects)
        EXPECT_TRUE(eventually([&] { return effect->finished(); }));
    EXPECT_FALSE(music->failed());
    EXPECT_FALSE(moreMusic->failed());
}

// No device is opened until the first play, so bufferFrames() reads 0 before it. After a play the
// buffer is at most 1024 frames at 44100 Hz, which is about 23 ms.
TEST_F(MediaControls, DeviceBufferIsShort)
{
    EXPECT_EQ(factory.bufferFrames(), 0) << "the device opens on the first play, not before";
    auto control = factory.create(MediaKind::Wave);
    control->play(soundFile("short.wav"));
    ASSERT_TRUE(eventually([&] { return control->finished(); }));
    EXPECT_GT(factory.bufferFrames(), 0);
    EXPECT_LE(factory.bufferFrames(), 1024);
    EXPECT_EQ(SdlMediaFactory::sampleRate(), 44100);
}

// Each hostile name is played both as a wave and as MIDI. A file called kivandi-was-here appearing
// in the working folder would show that a name was run as a command.
TEST_F(MediaControls, HostileFileNamesPlayLikeAnyOther)
{
    std::vector<std::unique_ptr<MediaControl>> effects;
    std::vector<std::unique_ptr<MediaControl>> songs;
    for (const QString& name : hostileNames()) {
        effects.push_back(factory.create(MediaKind::Wave));
        effects.back()->play(soundFile(name + QStringLiteral(".wav")));
        songs.push_back(factory.create(MediaKind::Midi));
        songs.back()->play(soundFile(name + QStringLiteral(".mid")));
    }
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_TRUE(eventually([&] { return effects[i]->finished(); })) << hostileNames()[qsizetype(i)].toStdString();
        EXPECT_FALSE(songs[i]->failed()) << hostileNames()[qsizetype(i)].toStdString();
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("kivandi-was-here")));
}

// VmRSS is the resident memory in kB. Growth of at most 64 * 1024 kB, that is 64 MiB, while a
// gigabyte file plays shows it is read a piece at a time.
TEST_F(MediaControls, AGigabyteWaveIsStreamedNotReadIntoMemory)
{
    const long before = procStatusKb("VmRSS");
    auto control = factory.create(MediaKind::Wave);
    control->play(soundFile("gigabyte.wav"));
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(control->failed());
    EXPECT_FALSE(control->finished()) << "it lasts for hours";
    EXPECT_LT(procStatusKb("VmRSS") - before, 64 * 1024) << "kB read into memory";
    control->stop();
}

// Controls are dropped after 0, 60 and 120 ms of playing, so destruction meets playback at
// different points. The survivor was made before the factory is destroyed and must still play
// after it.
TEST(MediaFactory, ControlsMayBeDestroyedWhilePlayingAndOutliveTheirFactory)
{
    auto factory = std::make_unique<SdlMediaFactory>();
    auto survivor = factory->create(MediaKind::Wave);
    for (int round = 0; round < 3; ++round) {
        auto music = factory->create(MediaKind::Midi);
        auto effect = factory->create(MediaKind::Wave);
        music->play(soundFile("tune.mid"));
        effect->play(soundFile("long.wav"));
        std::this_thread::sleep_for(std::chrono::milliseconds(60 * round));
    }
    factory.reset();

    survivor->play(soundFile("short.wav"));
    EXPECT_TRUE(eventually([&] { return survivor->finished(); }));
}

// A sound font path that does not exist makes only MIDI fail; wave effects from the same factory
// play and finish.
TEST(MediaFactory, WithoutSoundFontOnlyMusicFails)
{
    SdlMediaFactory factory(QStringLiteral("/nonexistent/kivandi.sf2"));
    auto music = factory.create(MediaKind::Midi);
    auto effect = factory.create(MediaKind::Wave);
    music->play(soundFile("tune.mid"));
    effect->play(soundFile("short.wav"));
    EXPECT_TRUE(eventually([&] { return music->failed(); }));
    EXPECT_TRUE(eventually([&] { return effect->finished(); }));
    EXPECT_FALSE(effect->failed());
}

// Measures play() on the calling thread and the CPU the sound output takes; prints the device buffer size.
// Runs on SDL's dummy driver unless SDL_AUDIODRIVER names a real one.
#include "sound/sdlmediafactory.h"
#include "soundfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <thread>

using namespace std::chrono_literals;

namespace {
struct Bench {
    QTemporaryDir folder;
    QString wave = QDir(folder.path()).filePath("ten-seconds.wav");
    QString music = QDir(folder.path()).filePath("music.mid");
    SdlMediaFactory factory;

    Bench()
    {
        writeSine(wave, {.seconds = 10});
        // A minute of notes: long enough never to reach its end while measured.
        writeBytes(music, tinyMidi(240));
        // Opens the device, so that the first measured play does not pay for it.
        auto control = factory.create(MediaKind::Wave);
        control->play(wave);
        eventually([&] { return factory.bufferFrames() > 0 || control->failed(); });
    }
};

Bench& bench()
{
    static Bench instance;
    return instance;
}

void reportBuffer(benchmark::State& state)
{
    const int frames = bench().factory.bufferFrames();
    state.counters["buffer_frames"] = frames;
    state.counters["buffer_ms"] = 1000.0 * frames / SdlMediaFactory::sampleRate();
}

void playCall(benchmark::State& state, MediaKind kind, const QString& path)
{
    auto control = bench().factory.create(kind);
    for (auto _ : state)
        control->play(path);
    control->stop();
    reportBuffer(state);
}

void BM_PlayWave(benchmark::State& state)
{
    playCall(state, MediaKind::Wave, bench().wave);
}
BENCHMARK(BM_PlayWave);

void BM_PlayMidi(benchmark::State& state)
{
    playCall(state, MediaKind::Midi, bench().music);
}
BENCHMARK(BM_PlayMidi);

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The share of one core the whole process uses over two seconds, with music playing or with nothing.
void BM_CpuShare(benchmark::State& state)
{
    auto music = bench().factory.create(MediaKind::Midi);
    if (state.range(0))
        music->play(bench().music);
    std::this_thread::sleep_for(500ms);
    double share = 0;
    for (auto _ : state) {
        const double before = processSeconds();
        std::this_thread::sleep_for(2s);
        share = (processSeconds() - before) / 2.0;
    }
    state.counters["cpu_percent"] = 100 * share;
    state.SetLabel(state.range(0) ? (music->failed() ? "music failed" : "music playing") : "nothing playing");
}
BENCHMARK(BM_CpuShare)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

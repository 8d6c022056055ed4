// The CPU the splash and the closing animation take while they wait for their sound to end (their 1 ms timers
// watch it), with the real sound output playing, on SDL's dummy driver unless SDL_AUDIODRIVER names another.
#include "benchports.h"
#include "info/endingwindow.h"
#include "sound/sdlmediafactory.h"
#include "soundfiles.h"
#include "dialogs/splashwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

namespace {

constexpr int settleMs = 300;
constexpr int measuredMs = 3000;

// An installation whose start-up and closing sounds outlast the measurement.
struct LongSounds {
    QTemporaryDir folder;
    SdlMediaFactory media;
    BenchPorts ports{&media};
    AppInfo app{folder.path(), englishEdition()};

    LongSounds()
    {
        QDir(folder.path()).mkpath(QStringLiteral("sfx"));
        for (const char* name : {"sfx/startup.wav", "sfx/end.wav"})
            writeSine(folder.filePath(QLatin1String(name)), {.seconds = 20});
        Main(ports.v, ports.store, app);
    }
};

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The share of one core the whole process takes while `Window` waits, once it has shown and its sound started.
template <class Window, class Make>
void waitingShare(benchmark::State& state, Make make)
{
    LongSounds install;
    double share = 0;
    for (auto _ : state) {
        const std::unique_ptr<Window> window = make(install);
        window->show();
        runEventsFor(settleMs);
        const double before = processSeconds();
        QElapsedTimer wall;
        wall.start();
        runEventsFor(measuredMs);
        share = (processSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu_percent"] = 100 * share;
}

void BM_SplashWaitsForSound(benchmark::State& state)
{
    waitingShare<SplashWindow>(state, [](LongSounds& install) {
        auto splash = std::make_unique<SplashWindow>(install.ports.v, install.app, install.ports.services,
                                                     install.ports.untrapped, [] {});
        splash->Form_Load();
        return splash;
    });
}
BENCHMARK(BM_SplashWaitsForSound)->Iterations(1)->Unit(benchmark::kSecond);

void BM_EndingWaitsForSound(benchmark::State& state)
{
    waitingShare<EndingWindow>(state, [](LongSounds& install) {
        return std::make_unique<EndingWindow>(install.app, install.ports.services, install.ports.untrapped);
    });
}
BENCHMARK(BM_EndingWaitsForSound)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

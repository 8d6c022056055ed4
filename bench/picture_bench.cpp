// Changing the board's picture to a 6000 x 4000 photo (load, slice, shuffle, frames, paint) beside its floor,
// a reduced-size decode of the same file by QImageReader alone.
// Run with --peak-memory=skiftpic|reduced to print one of them's peak memory growth instead.
#include "benchports.h"
#include "bigphoto.h"
#include "board/mainwindow.h"
#include "procstatus.h"
#include "app/startup.h"
#include "game/settingstable.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// The English game's main window, loaded from the built installation and shown.
struct Board {
    BenchPorts ports;
    AppInfo app{QStringLiteral(KIVANDI_BIN_DIR), englishEdition()};
    std::unique_ptr<MainWindow> window;

    Board()
    {
        Main(ports.v, ports.store, app);
        setStartupFlags(ports.v);
        window = std::make_unique<MainWindow>(ports.v, app, ports.services, ports.untrapped);
        window->Form_Load();
        window->show();
        QCoreApplication::processEvents();
    }

    void skiftpic(const QString& file) const
    {
        window->skiftpic(file);
        // Until the new pieces and their frames are painted.
        QCoreApplication::processEvents();
    }

    // The size the board decodes its picture at: four cells each way.
    QSize decodeSize() const
    {
        return window->img_gem().cell(0)->image().size() * PictureGrid::columns;
    }
};

// Made in main(), so that it goes before the application does.
Board* theBoard = nullptr;

Board& board()
{
    return *theBoard;
}

QImage reducedDecode(const QString& file, QSize size)
{
    QImageReader reader(file);
    reader.setScaledSize(size);
    return reader.read();
}

void BM_Skiftpic(benchmark::State& state)
{
    const QString file = bigPhoto();
    for (auto _ : state)
        board().skiftpic(file);
}
BENCHMARK(BM_Skiftpic)->Unit(benchmark::kMillisecond)->MinTime(1);

void BM_ReducedDecode(benchmark::State& state)
{
    const QString file = bigPhoto();
    board().skiftpic(file);
    const QSize size = board().decodeSize();
    for (auto _ : state)
        benchmark::DoNotOptimize(reducedDecode(file, size));
}
BENCHMARK(BM_ReducedDecode)->Unit(benchmark::kMillisecond)->MinTime(1);

int printPeakMemory(const char* mode)
{
    const QString file = bigPhoto();
    const Board& loaded = board();
    // A first change loads what is loaded once (the JPEG plugin) and tells the decode size.
    loaded.skiftpic(file);
    const QSize size = loaded.decodeSize();
    // Making the photo and the window raised the peak; count from what is resident now.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    clearRefs.close();
    const long before = procStatusKb("VmRSS");
    if (std::strcmp(mode, "reduced") == 0)
        benchmark::DoNotOptimize(reducedDecode(file, size));
    else
        loaded.skiftpic(file);
    std::printf("%s: peak memory growth %.1f MB\n", mode, double(procStatusKb("VmHWM") - before) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Board loaded;
    theBoard = &loaded;
    constexpr const char* peakFlag = "--peak-memory=";
    if (argc > 1 && std::strncmp(argv[1], peakFlag, std::strlen(peakFlag)) == 0)
        return printPeakMemory(argv[1] + std::strlen(peakFlag));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

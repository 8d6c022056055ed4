// Opening the picture chooser on a folder of 40,000 files until its file list shows the 20,000 pictures, and
// the longest time meanwhile that the window's thread could not answer its events.
#include "largefolder.h"

#include "benchports.h"
#include "choosers/filelist.h"
#include "choosers/picturechooser.h"
#include "stallmeter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void BM_ChooserShowsLargeFolder(benchmark::State& state)
{
    BenchPorts ports;
    QTemporaryDir installation;
    const AppInfo app(installation.path(), englishEdition());
    QWidget owner;
    auto* picture = new QLineEdit(&owner);
    // A picture that is not there: the pattern becomes "*.jpg" and nothing is selected.
    picture->setText(QString::fromStdString(largeFolder()) + QStringLiteral("/absent.jpg"));
    const auto open = [&] {
        return std::make_unique<PictureChooser>(&owner, *picture, ports.v, app, ports.services, ports.untrapped);
    };
    {
        // The program has drawn windows before a chooser opens: fonts and styles are loaded by then.
        const auto warmUp = open();
        warmUp->show();
        QCoreApplication::processEvents();
    }
    double longestStall = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const StallMeter meter;
        const auto chooser = open();
        chooser->show();
        // Opening and showing run in one go on the window's thread: a stall of their own.
        longestStall = std::max(longestStall, clock.nsecsElapsed() / 1e6);
        while (chooser->fileList()->entries().size() != largeFolderPictures)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Until the entries have been drawn.
        QCoreApplication::processEvents();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        longestStall = std::max(longestStall, meter.longestStallMs());
    }
    state.counters["longest_stall_ms"] = longestStall;
}
BENCHMARK(BM_ChooserShowsLargeFolder)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

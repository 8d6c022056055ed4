// Loading and slicing a large photo for the board, beside a full decode of the same file.
// Run with --peak-memory=reduced|full to print one mode's peak memory growth instead.
#include "classicrandom.h"
#include "clock.h"
#include "pictureloader.h"
#include "picturegrid.h"
#include "shuffle.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// The board's largest cell is 57 px; four of them make the picture size worth decoding.
const QSize boardDecodeSize(228, 228);

QString bigPhoto()
{
    static const QString path = [] {
        const QString file = QDir::temp().filePath(QStringLiteral("kivandi-bench-6000x4000.jpg"));
        if (QImage(file).size() == QSize(6000, 4000))
            return file;
        QImage image(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient sky(0, 0, 6000, 4000);
        sky.setColorAt(0, Qt::darkBlue);
        sky.setColorAt(1, QColor(255, 160, 60));
        painter.fillRect(image.rect(), sky);
        QRandomGenerator random(7);
        for (int i = 0; i < 4000; ++i) {
            painter.setBrush(QColor::fromHsv(random.bounded(360), 200, 230));
            painter.drawEllipse(QPoint(random.bounded(6000), random.bounded(4000)), random.bounded(10, 120),
                                random.bounded(10, 120));
        }
        painter.end();
        image.save(file, "JPG", 90);
        return file;
    }();
    return path;
}

// What a picture change costs: load, slice, shuffle.
void changePicture(const QString& file)
{
    PictureGrid grid;
    grid.setSource(loadPicture(file, boardDecodeSize));
    ClassicRandom random;
    SystemClock clock;
    benchmark::DoNotOptimize(shuffledOrder(random, clock));
}

void BM_BoardPictureChange(benchmark::State& state)
{
    const QString file = bigPhoto();
    for (auto _ : state)
        changePicture(file);
}
BENCHMARK(BM_BoardPictureChange)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_FullDecode(benchmark::State& state)
{
    const QString file = bigPhoto();
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage(file));
}
BENCHMARK(BM_FullDecode)->Unit(benchmark::kMillisecond)->MinTime(2);

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
long statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toLong();
    }
    return 0;
}

int printPeakMemory(const char* mode)
{
    const QString file = bigPhoto();
    // Making the photo raised the peak; start counting from what is resident now.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    clearRefs.close();
    const long before = statusKilobytes("VmRSS");
    if (std::strcmp(mode, "full") == 0)
        benchmark::DoNotOptimize(QImage(file));
    else
        changePicture(file);
    std::printf("%s: peak memory growth %.1f MB\n", mode, (statusKilobytes("VmHWM") - before) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    constexpr const char* peakFlag = "--peak-memory=";
    if (argc > 1 && std::strncmp(argv[1], peakFlag, std::strlen(peakFlag)) == 0) {
        bigPhoto();
        return printPeakMemory(argv[1] + std::strlen(peakFlag));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

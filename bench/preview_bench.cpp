// Moving the picture chooser's selection through 50 large photos with a held arrow key: the longest stall of
// the window's thread, and how long after the last key the last photo's preview shows, beside its floor,
// one reduced-size decode of the same photo at the preview's size by QImageReader alone.
#include "benchports.h"
#include "bigphoto.h"
#include "choosers/filelist.h"
#include "choosers/picturechooser.h"
#include "stallmeter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// The chooser opens on photo 0, so photoCount - 1 presses, which is 49, move the selection to the
// last photo.
constexpr int photoCount = 50;
// A held key repeats about thirty times a second.
constexpr int keyRepeatMs = 33;

QString photoName(int index)
{
    // The index is padded to two digits, so 7 gives "photo_07.jpg", and text order matches index
    // order for 0 to 49.
    return QStringLiteral("photo_%1.jpg").arg(index, 2, 10, QLatin1Char('0'));
}

QString photoFolder()
{
    // The folder is built once per process, and a photo already in it is not copied again.
    static const QString folder = [] {
        const QDir dir(QDir::temp().filePath(QStringLiteral("kivandi-bench-50-photos")));
        dir.mkpath(QStringLiteral("."));
        for (int i = 0; i < photoCount; ++i) {
            if (!dir.exists(photoName(i)))
                QFile::copy(bigPhoto(), dir.filePath(photoName(i)));
        }
        return dir.path();
    }();
    return folder;
}

// WaitForMoreEvents lets the thread sleep while idle instead of spinning. The check runs again
// after each batch of events, and the call returns only once it holds.
void waitUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The English picture chooser opened on the first photo, its list read and its preview shown.
struct OpenChooser {
    BenchPorts ports;
    AppInfo app{QStringLiteral(KIVANDI_BIN_DIR), englishEdition()};
    QWidget owner;
    // Members are destroyed in reverse order, so the chooser goes before `owner`, which then
    // deletes the box it parents.
    std::unique_ptr<PictureChooser> chooser;

    OpenChooser()
    {
        auto* box = new QLineEdit(QDir(photoFolder()).filePath(photoName(0)), &owner);
        chooser = std::make_unique<PictureChooser>(&owner, *box, ports.v, app, ports.services, ports.untrapped);
        chooser->show();
        // The measurement starts only after the list is read and the first preview is done, so
        // that work is not counted.
        waitUntil([this] { return !chooser->fileList()->reading() && !chooser->previewBusy(); });
    }
};

void BM_ArrowKeysThroughPhotos(benchmark::State& state)
{
    double longestStall = 0;
    double stallBusy = 0;
    double lastPreview = 0;
    // Each iteration builds a fresh chooser, stall meter and key timer.
    for (auto _ : state) {
        OpenChooser open;
        FileList* list = open.chooser->fileList();
        StallMeter stalls;
        QElapsedTimer sinceLastKey;
        int pressed = 0;
        QTimer keys;
        keys.setTimerType(Qt::PreciseTimer);
        keys.setInterval(keyRepeatMs);
        // The last constructor argument marks each press as an auto-repeat, like a held key. The
        // clock starts at the final press, after the timer is stopped.
        QObject::connect(&keys, &QTimer::timeout, [&] {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(list, &down);
            if (++pressed == photoCount - 1) {
                keys.stop();
                sinceLastKey.start();
            }
        });
        keys.start();
        // The loop returns once the last press has been sent and the preview is idle again.
        waitUntil([&] { return pressed == photoCount - 1 && !open.chooser->previewBusy(); });
        lastPreview = double(sinceLastKey.nsecsElapsed()) / 1e6;
        longestStall = stalls.longestStallMs();
        stallBusy = stalls.busyInLongestMs();
        if (list->fileName() != photoName(photoCount - 1))
            state.SkipWithError("the selection did not reach the last photo");
        // Manual time is in seconds, so a 250 ms wait is reported as 0.25.
        state.SetIterationTime(lastPreview / 1000);
    }
    // The counters keep the figures of the last iteration only.
    state.counters["last_preview_ms"] = lastPreview;
    state.counters["longest_stall_ms"] = longestStall;
    state.counters["stall_busy_ms"] = stallBusy;
}
BENCHMARK(BM_ArrowKeysThroughPhotos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_PreviewDecode(benchmark::State& state)
{
    // The preview's size is found once in device pixels, using a throwaway chooser. A 200x150
    // contents rect at ratio 2 gives 400x300.
    static const QSize previewSize = [] {
        const OpenChooser open;
        const QLabel* preview = open.chooser->preview();
        return preview->contentsRect().size() * preview->devicePixelRatioF();
    }();
    const QString file = QDir(photoFolder()).filePath(photoName(photoCount - 1));
    for (auto _ : state) {
        QImageReader reader(file);
        // Expanding keeps the aspect ratio while covering the preview in both directions. A
        // 4000x3000 photo scaled for 400x400 becomes 533x400.
        reader.setScaledSize(reader.size().scaled(previewSize, Qt::KeepAspectRatioByExpanding));
        benchmark::DoNotOptimize(reader.read());
    }
}
// MinTime(1) repeats the decode for at least a second.
BENCHMARK(BM_PreviewDecode)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv)
{
    // QApplication is made first, so it can take its own options from argv before the benchmark
    // library parses the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

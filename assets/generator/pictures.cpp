// Renders the game's pictures and saves them in its pic folder.
#include "pictures.h"

#include "cellcheck.h"
#include "scenes.h"

#include <cstdio>
#include <future>
#include <vector>

namespace {

constexpr int kJpegQuality = 90;
constexpr int kBitmapSide = 480; // the Danish edition's pictures
constexpr int kBitmapCount = 16;

bool save(const QImage &img, const QDir &dir, const QString &name, int quality = -1)
{
    if (img.save(dir.filePath(name), nullptr, quality))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

} // namespace

bool writePictures(const QDir &picDir)
{
    // The scenes are independent, so they are drawn side by side.
    std::vector<std::future<QImage>> drawn;
    // Each scene is drawn on its own thread while the splash is drawn here. The get() calls below
    // wait for the scenes in kPuzzleScenes order, so the numbering of files follows that array.
    for (SceneFn scene : kPuzzleScenes)
        drawn.push_back(std::async(std::launch::async, scene));

    bool ok = save(splash(), picDir, QStringLiteral("kv_1.jpg"), kJpegQuality);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const QImage img = drawn[i].get();
        const QString stem = QStringLiteral("kv2_%1").arg(i + 1);
        // Any fault is reported but the picture is still saved; ok only records that something
        // failed.
        for (const QString &fault : cellFaults(img)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(stem), qPrintable(fault));
            ok = false;
        }
        // save() comes before && ok so that an earlier failure never skips writing this file.
        ok = save(img, picDir, stem + ".jpg", kJpegQuality) && ok;
        // Only the first kBitmapCount scenes also get a smaller BMP, so 16 of the 20 scenes.
        if (i < kBitmapCount) {
            const QImage small = img.scaledToWidth(kBitmapSide, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
            ok = save(small, picDir, stem + ".bmp") && ok;
        }
    }
    return ok;
}

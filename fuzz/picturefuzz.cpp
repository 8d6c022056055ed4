// Fuzzes picture loading and slicing: any bytes handed to the game as its puzzle picture.
#include "fuzzinput.h"
#include "board/picturegrid.h"
#include "platform/pictureloader.h"
#include "platform/runtimeerror.h"

#include <QGuiApplication>
#include <QImageReader>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt finds its image plugins (JPEG and the rest) through the application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // Declared sizes up to Qt's own limit would spend the run allocating blank pixels; the tests cover that limit.
    QImageReader::setAllocationLimit(16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = inputFile(data, size, QStringLiteral("picture.jpg"));
    QImage picture;
    try {
        // The size the main window asks for at 100 % scale.
        picture = loadPicture(path, {228, 228});
    } catch (const RuntimeError&) {
        return 0;
    }
    if (picture.isNull())
        __builtin_trap();
    PictureGrid grid;
    grid.setSource(picture);
    for (int i = 0; i < PictureGrid::cellCount; ++i) {
        if (!grid.cell(i) || grid.cell(i)->image().isNull())
            __builtin_trap();
    }
    return 0;
}

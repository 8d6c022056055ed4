// Picture loading through QImageReader with size checks and reduced-size decoding.
#include "pictureloader.h"

#include "nativepath.h"
#include "runtimeerror.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {
QSize reducedSize(QSize full, QSize atLeast)
{
    if (atLeast.isEmpty())
        return full;
    const double factor = std::max(double(atLeast.width()) / full.width(), double(atLeast.height()) / full.height());
    if (factor >= 1.0)
        return full;
    return {std::max(1, int(std::ceil(full.width() * factor))), std::max(1, int(std::ceil(full.height() * factor)))};
}

// A file that reads as ended once its reader is told to stop.
class StoppableFile final : public QFile {
public:
    explicit StoppableFile(const std::function<bool()>& stop) : m_stop(stop) {}

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        return m_stop && m_stop() ? -1 : QFile::readData(data, maxSize);
    }

private:
    const std::function<bool()>& m_stop;
};
}

QImage loadPicture(const QString& path, QSize atLeast, const std::function<bool()>& stop)
{
    if (!pathExists(path))
        throw RuntimeError(errnum::FileNotFound);
    if (isFolder(path))
        throw RuntimeError(errnum::PathFileAccess);

    StoppableFile file(stop);
    if (!openForReading(file, path))
        throw RuntimeError(errnum::PermissionDenied);

    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (!reader.canRead() || full.isEmpty())
        throw RuntimeError(errnum::InvalidPicture);
    if (qint64(full.width()) * full.height() > maxPicturePixels)
        throw RuntimeError(errnum::OutOfMemory);

    const QSize size = reducedSize(full, atLeast);
    if (size != full)
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        throw RuntimeError(errnum::InvalidPicture);
    return image;
}

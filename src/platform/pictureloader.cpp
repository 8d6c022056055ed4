// Picture loading through QImageReader with size checks and reduced-size decoding.
#include "platform/pictureloader.h"

#include "platform/nativepath.h"
#include "platform/jpeglayout.h"
#include "platform/regularfile.h"
#include "platform/runtimeerror.h"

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

int openError(OpenFailure failure)
{
    switch (failure) {
    case OpenFailure::Missing: return errnum::FileNotFound;
    case OpenFailure::Denied: return errnum::PermissionDenied;
    default: return errnum::PathFileAccess; // a folder, a FIFO, a device
    }
}

// The bytes of the decoded picture: a JPEG decodes at a reduced size of 1/2, 1/4 or 1/8; other formats
// decode whole and are reduced afterwards.
qint64 imageBytes(QSize full, QSize size, bool jpeg)
{
    int scale = 1;
    while (jpeg && scale < 8 && full.width() / (scale * 2) >= size.width() && full.height() / (scale * 2) >= size.height())
        scale *= 2;
    return 4 * qint64((full.width() + scale - 1) / scale) * ((full.height() + scale - 1) / scale);
}
} // namespace

QImage loadPicture(const QString& path, QSize atLeast, const std::function<bool()>& stop)
{
    const OpenedFile opened = openRegularFile(nativePath(path));
    if (opened.fd < 0)
        throw RuntimeError(openError(opened.failure));
    StoppableFile file(stop);
    if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        throw RuntimeError(errnum::PathFileAccess);

    // The markers first: the decoder would work through every scan, and keep the whole picture's
    // coefficients for a progressive one, however small it is asked to decode.
    const JpegLayout layout = readJpegLayout(file);
    if (layout.scans > maxJpegScans)
        throw RuntimeError(errnum::InvalidPicture);
    file.seek(0);

    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (!reader.canRead() || full.isEmpty())
        throw RuntimeError(errnum::InvalidPicture);
    if (qint64(full.width()) * full.height() > maxPicturePixels)
        throw RuntimeError(errnum::OutOfMemory);
    const QSize size = reducedSize(full, atLeast);
    if (layout.coefficientBytes + imageBytes(full, size, layout.framed) > maxDecodeBytes)
        throw RuntimeError(errnum::OutOfMemory);

    if (size != full)
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        throw RuntimeError(errnum::InvalidPicture);
    return image;
}

// Builds the test pictures in memory, by Qt's encoders or byte by byte.
#include "picturefiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <algorithm>

namespace {
// Paints a gradient over the whole picture, because a new QImage holds whatever memory it was
// given until something is drawn on it. The painter is ended before the image is returned, so all
// painting is done by then.
QImage gradient(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QLinearGradient(0, 0, size.width(), size.height()));
    painter.end();
    return image;
}
}

// Encodes into a byte array held in memory, so no file is written. The bool that save() returns is
// not checked, so the caller gets whatever the encoder put into the buffer.
QByteArray encodedPicture(QSize size, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    gradient(size).save(&buffer, format);
    return bytes;
}

QByteArray progressiveJpeg(QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setProgressiveScanWrite(true);
    writer.write(gradient(size));
    return bytes;
}

// 0xFFDA is the JPEG start-of-scan marker and 0xFFD9 the end-of-image marker. The piece from the
// last scan header up to the end marker is copied `times` times, then the end marker is put back
// after the copies. With `times` 1 the file comes back unchanged; with 3 the decoder sees the last
// scan three times over.
QByteArray withLastScanRepeated(const QByteArray& jpeg, int times)
{
    const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    return jpeg.left(lastScan) + jpeg.mid(lastScan, end - lastScan).repeated(times) + jpeg.mid(end);
}

namespace {
// Writes the low `bytes` bytes of `value`, least significant first, as BMP headers need. With
// `bytes` 2 only the low 16 bits are written.
void appendLE(QByteArray& to, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to.append(char((value >> (8 * i)) & 0xFF));
}
}

QByteArray bmpBytes(QSize size, int bitsPerPixel)
{
    // Each row is padded to a multiple of four bytes. At width 3 and 8 bits that is (24 + 31) / 32
    // * 4 = 4 bytes; at 16 bits it is (48 + 31) / 32 * 4 = 8 bytes. The pixel data starts after
    // the 14-byte file header, the 40-byte info header and a palette of four bytes per entry, so
    // at 8 bits it starts at 1078.
    const int paletteEntries = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    const int rowBytes = (size.width() * bitsPerPixel + 31) / 32 * 4;
    const quint32 dataOffset = 14 + 40 + 4 * paletteEntries;
    QByteArray bmp("BM");
    appendLE(bmp, dataOffset + quint32(rowBytes * size.height()), 4);
    appendLE(bmp, 0, 4);
    appendLE(bmp, dataOffset, 4);
    appendLE(bmp, 40, 4);
    appendLE(bmp, quint32(size.width()), 4);
    // A positive height marks the bitmap as bottom-up, so the first row written below is the
    // bottom row of the picture.
    appendLE(bmp, quint32(size.height()), 4);
    appendLE(bmp, 1, 2);
    appendLE(bmp, quint32(bitsPerPixel), 2);
    for (int field = 0; field < 6; ++field) // no compression, and sizes and colour counts left to the reader
        appendLE(bmp, 0, 4);
    for (int i = 0; i < paletteEntries; ++i) {
        const quint32 grey = quint32(i * 255 / (paletteEntries - 1));
        appendLE(bmp, grey | grey << 8 | grey << 16, 4);
    }
    for (int y = 0; y < size.height(); ++y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < size.width(); ++x) {
            // The level runs from 0 at the first corner to 31 at the opposite one, where x + y
            // equals width + height - 2. std::max keeps a 1×1 picture from dividing by zero.
            const int level = (x + y) * 31 / std::max(1, size.width() + size.height() - 2);
            // At 16 bits the same five-bit level goes into red, green and blue, giving grey. At 8
            // bits the level is scaled to a palette index from 0 to 255, and palette entry i holds
            // grey i.
            if (bitsPerPixel == 16)
                qToLittleEndian(quint16(level << 10 | level << 5 | level), row.data() + 2 * x);
            else
                row[x * bitsPerPixel / 8] = char(level * (paletteEntries - 1) / 31);
        }
        bmp.append(row);
    }
    return bmp;
}

// Going by the JPEG frame header layout, the marker and the two-byte segment length are followed
// by one byte of precision, then the height and the width, each big-endian. That puts them at
// offsets 5 and 7 from the marker.
QByteArray withDeclaredJpegSize(QByteArray jpeg, quint16 width, quint16 height)
{
    // The baseline frame header, or the progressive one.
    qsizetype sof = jpeg.indexOf("\xFF\xC0");
    if (sof < 0)
        sof = jpeg.indexOf("\xFF\xC2");
    qToBigEndian(height, jpeg.data() + sof + 5);
    qToBigEndian(width, jpeg.data() + sof + 7);
    return jpeg;
}

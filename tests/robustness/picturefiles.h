// Picture files made by the tests and the fuzz seeds: encoded gradients, BMP variants, a JPEG that lies about its size.
#pragma once

#include <QByteArray>
#include <QSize>

// A diagonal gradient of `size`, encoded by Qt in `format` ("JPG", "BMP", "PNG", ...).
QByteArray encodedPicture(QSize size, const char* format);

// A bottom-up Windows bitmap Qt itself never writes: `bitsPerPixel` 8 (a grey palette) or 16 (5-5-5).
QByteArray bmpBytes(QSize size, int bitsPerPixel);

// The JPEG with its frame header claiming another size than its data holds: what a decompression bomb looks like.
QByteArray withDeclaredJpegSize(QByteArray jpeg, quint16 width, quint16 height);

// A progressive JPEG of a gradient, as Qt writes one (about ten scans).
QByteArray progressiveJpeg(QSize size);

// The JPEG with its last scan written `times` times over: each is worked through again by a decoder.
QByteArray withLastScanRepeated(const QByteArray& jpeg, int times);

// Loading Windows bitmap and JPEG pictures, decoding no more pixels than will be shown.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Pictures whose declared size is beyond this are refused before decoding: a reduced-size
// decode would otherwise let a decompression bomb past Qt's own allocation limit.
constexpr qint64 maxPicturePixels = 100'000'000;
// The memory a decode may take: the decoded picture, and for a progressive JPEG the coefficients of the
// whole picture; above it a picture is refused before decoding.
constexpr qint64 maxDecodeBytes = 48 * 1024 * 1024;
// Encoders write about ten scans; a decoder works through every one, so thousands freeze the game.
constexpr int maxJpegScans = 100;

// Loads a picture file. With a non-empty `atLeast`, decodes at a reduced size that is still at
// least that large in both directions (never larger than the file). Raises RuntimeError:
// 53 when the file is missing, 75 for a folder or any other file that is not a regular one (never waited on),
// 70 when it cannot be read, 7 when its declared size would take more memory than allowed, 481 when it is not
// a picture this program can decode (or a JPEG of more scans than allowed).
// `stop`, when given, is asked as the file is read; once it says so, reading ends as if the file did, and the
// decoder gives up early with whatever it has, for a caller that no longer wants the picture.
QImage loadPicture(const QString& path, QSize atLeast = {}, const std::function<bool()>& stop = {});

// Checks that a puzzle picture can be solved by eye.
#include "cellcheck.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Below these a piece looks empty, or two pieces look the same at a glance.
constexpr double kMinDetail = 10.0;
// The RMS difference of two thumbnails on the 0–255 channel scale.
constexpr double kMinDifference = 12.0;
constexpr int kThumb = 8;

// A piece shrunk to kThumb x kThumb block averages, red, green and blue in turn.
using Thumb = std::array<double, kThumb * kThumb * 3>;

// The standard deviation of the cell's gray levels. max(0, …) keeps rounding from giving a
// negative variance.
double detail(const QImage &cell)
{
    double sum = 0, sumSq = 0;
    const int n = cell.width() * cell.height();
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const double v = qGray(cell.pixel(x, y));
            sum += v;
            sumSq += v * v;
        }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sumSq / n - mean * mean));
}

Thumb thumbnail(const QImage &cell)
{
    Thumb t{};
    std::array<int, kThumb * kThumb> counts{};
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            // Maps each pixel to one of the 8 × 8 blocks. In a 160-wide cell, for example, x × 8 /
            // 160 puts 20 columns in each block.
            const int block = (y * kThumb / cell.height()) * kThumb + x * kThumb / cell.width();
            const QRgb p = cell.pixel(x, y);
            t[block * 3] += qRed(p);
            t[block * 3 + 1] += qGreen(p);
            t[block * 3 + 2] += qBlue(p);
            ++counts[block];
        }
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] /= std::max(1, counts[i / 3]);
    return t;
}

double difference(const Thumb &a, const Thumb &b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    // The RMS over all 192 values (64 blocks × 3 channels).
    return std::sqrt(sum / a.size());
}

} // namespace

QStringList cellFaults(const QImage &picture)
{
    QStringList faults;
    // Integer division: pixels left over at the right or bottom edge belong to no piece.
    const int w = picture.width() / kGrid, h = picture.height() / kGrid;
    std::array<Thumb, kGrid * kGrid> thumbs;
    for (int i = 0; i < kGrid * kGrid; ++i) {
        // Pieces are taken row by row, and the messages number them from 1.
        const QImage cell = picture.copy((i % kGrid) * w, (i / kGrid) * h, w, h);
        if (const double d = detail(cell); d < kMinDetail)
            faults << QStringLiteral("piece %1 is too flat (%2)").arg(i + 1).arg(d, 0, 'f', 1);
        thumbs[i] = thumbnail(cell);
    }
    // Each unordered pair is compared once, 120 pairs for a 4 × 4 grid.
    for (int i = 0; i < kGrid * kGrid; ++i)
        for (int j = i + 1; j < kGrid * kGrid; ++j)
            if (const double d = difference(thumbs[i], thumbs[j]); d < kMinDifference)
                faults << QStringLiteral("pieces %1 and %2 look alike (%3)").arg(i + 1).arg(j + 1).arg(d, 0, 'f', 1);
    return faults;
}

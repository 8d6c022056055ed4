// Window layouts are given in twips (1/1440 inch); 15 twips are one device-independent pixel.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

constexpr int twipsPerPixel = 15;

// Adds half of 15, which is 7, before integer division, so the result rounds to the nearest pixel:
// 1440 twips give 96, 22 give 1 and 7 give 0.
constexpr int twips(int units) { return (units + twipsPerPixel / 2) / twipsPerPixel; }

inline QPoint twipsPoint(int left, int top) { return {twips(left), twips(top)}; }
inline QSize twipsSize(int width, int height) { return {twips(width), twips(height)}; }
inline QRect twipsRect(int left, int top, int width, int height)
{
    // Position and size are rounded separately, so the right edge may land one pixel away from
    // rounding left plus width.
    return {twipsPoint(left, top), twipsSize(width, height)};
}
inline QRect twipsRect(const QRect& units) { return twipsRect(units.x(), units.y(), units.width(), units.height()); }

// Landscape pieces used by several pictures: hills, clouds, trees, birds, stars.
#pragma once

#include "paint.h"
#include "rng.h"

#include <QPainterPath>

// The height of a noisy skyline at x.
double ridgeY(double x, double baseY, double amplitude, double wavelength, std::uint32_t seed, double sharpness = 1.0);

// The area under that skyline from x = 0 to width, closed at the bottom.
QPainterPath ridge(double width, double baseY, double amplitude, double wavelength, double bottom,
                   std::uint32_t seed, double sharpness = 1.0);

void cloud(QPainter &p, QPointF centre, double width, const QColor &light, const QColor &shade, Rng &rng);
void pine(QPainter &p, QPointF foot, double height, const QColor &leaf);
void roundTree(QPainter &p, QPointF foot, double height, const QColor &leaf, Rng &rng);
void bird(QPainter &p, QPointF at, double span, const QColor &colour);
void stars(QPainter &p, QRectF area, int count, Rng &rng, double maxSize = 2.2);

// Short horizontal glints that make water look alive.
void ripples(QPainter &p, QRectF area, int count, const QColor &colour, Rng &rng);

// A small house: body, pitched roof, a door and windows.
void house(QPainter &p, QRectF body, const QColor &wall, const QColor &roof, const QColor &window);

// A mountain range painted pixel by pixel: sunlit slopes, shaded slopes, snow above a ragged line.
struct Range {
    double baseY, amplitude, wavelength;
    std::uint32_t seed;
    double sharpness;
    QColor lit, shaded;
    double snowLine; // negative for no snow
    QColor snow = QColor(250, 250, 255);
};
void mountainRange(QImage &img, const Range &range, double bottom);

// Mirrors the picture above waterTop into the water below it, wavering and tinted.
void reflect(QImage &img, int waterTop, const QColor &tint, double tintAmount);

// Drawing helpers shared by all generated pictures: colours, noise, gradients.
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cstdint>
#include <initializer_list>
#include <utility>

// Every puzzle picture is drawn on a square canvas of this side.
inline constexpr int kSide = 640;

QImage newCanvas(int width = kSide, int height = kSide);

// Starts (or restarts, after pixel work) painting on img: antialiased, no outline pen.
void beginPainting(QPainter &p, QImage &img);

// Hue in degrees (wraps), saturation/lightness/alpha in [0, 1].
QColor hsl(double hue, double sat, double light, double alpha = 1.0);
QColor mix(const QColor &a, const QColor &b, double t);
QColor withAlpha(QColor c, double alpha);

// Smooth value noise in [0, 1] and its fractal sum.
double noise(double x, double y, std::uint32_t seed);
double fbm(double x, double y, int octaves, std::uint32_t seed);

using Stops = std::initializer_list<std::pair<double, QColor>>;
QLinearGradient linear(QPointF from, QPointF to, Stops stops);
QRadialGradient radial(QPointF centre, double radius, Stops stops);

// A soft round light that fades to nothing at its edge.
void glow(QPainter &p, QPointF centre, double radius, const QColor &colour);

// Fills the image pixel by pixel from f(x, y) -> QRgb.
template <class F>
void shadePixels(QImage &img, F f)
{
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = f(x, y);
    }
}

// A regular star or polygon; inner == outer gives a polygon.
QPolygonF starShape(QPointF centre, double outer, double inner, int points, double turn = 0.0);

// Checks that a puzzle picture can be solved by eye: no flat piece, no two pieces alike.
#pragma once

#include <QImage>
#include <QStringList>

inline constexpr int kGrid = 4;

// One line per fault found; empty when the picture is fit to play.
QStringList cellFaults(const QImage &picture);

// A 6000 x 4000 JPEG photo for the picture benchmarks, made once in the temporary folder.
#pragma once

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>

inline QString bigPhoto()
{
    // The path is computed once per process by this static initializer, and later calls return it
    // directly.
    static const QString path = [] {
        const QString file = QDir::temp().filePath(QStringLiteral("kivandi-bench-6000x4000.jpg"));
        // QImageReader::size reads only the header. A photo already made at 6000 × 4000 is reused,
        // while a missing or differently sized file is redrawn.
        if (QImageReader(file).size() == QSize(6000, 4000))
            return file;
        QImage image(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient sky(0, 0, 6000, 4000);
        sky.setColorAt(0, Qt::darkBlue);
        sky.setColorAt(1, QColor(255, 160, 60));
        painter.fillRect(image.rect(), sky);
        // A fixed seed, so each regeneration draws the same 4000 ellipses, and the benchmarks
        // decode the same picture from run to run.
        QRandomGenerator random(7);
        for (int i = 0; i < 4000; ++i) {
            painter.setBrush(QColor::fromHsv(random.bounded(360), 200, 230));
            // bounded(10, 120) gives radii from 10 to 119.
            painter.drawEllipse(QPoint(random.bounded(6000), random.bounded(4000)), random.bounded(10, 120),
                                random.bounded(10, 120));
        }
        painter.end();
        image.save(file, "JPG", 90);
        return file;
    }();
    return path;
}

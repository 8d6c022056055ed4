// The slides the game ships, under the About window's small yellow and orange lines: each keeps a contrast it reads at.
#include "aboutwindow.h"
#include "clockpauses.h"
#include "appinfo.h"
#include "edition.h"
#include "editionparam.h"
#include "fakeservices.h"
#include "slideshow.h"
#include "variabler.h"

#include <QFile>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Relative luminance of a screen colour, as the usual contrast ratio measures it.
double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast that nine in ten of the background's pixels under the text reach.
double readability(const QImage& background, const QRect& text, const QColor& colour)
{
    const double ink = luminance(colour.rgb());
    std::vector<double> ratios;
    const QRect area = text.intersected(background.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ratios.push_back(contrast(ink, luminance(background.pixel(x, y))));
    if (ratios.empty())
        return 0;
    const auto tenth = ratios.begin() + std::ptrdiff_t(ratios.size() / 10);
    std::nth_element(ratios.begin(), tenth, ratios.end());
    return *tenth;
}

class AboutSlidesTest : public ::testing::TestWithParam<const Edition*>, protected FakeServices {};

TEST_P(AboutSlidesTest, TheSmallLinesReadOnEverySlide)
{
    const AppInfo app(QStringLiteral(KIVANDI_DATA_DIR), *GetParam());
    const QStringList slides = slidePictures(app);
    if (slides.isEmpty() || !QFile::exists(slides.first()))
        GTEST_SKIP() << "the game's pictures are not generated in " << KIVANDI_DATA_DIR;

    Variabler v;
    QTimer clock;
    ClockPauses pauses(clock, v.board, nullptr);
    AboutWindow about(v, app, shell, pauses, nullptr);
    // The slides are made dark behind the two small lines, which read only on dark.
    const char* const texts[] = {"txt_about_trademark", "txt_about_copyright"};
    constexpr double least = 3.0;
    for (const QString& slide : slides) {
        ASSERT_EQ(v.slide_picture, slide);
        const QImage shown = about.about_back_pic()->grab().toImage();
        for (const char* name : texts) {
            const auto* label = about.findChild<QLabel*>(QLatin1String(name));
            const QRect ink = label->fontMetrics()
                                  .boundingRect(label->rect(), Qt::TextWordWrap | label->alignment(), label->text())
                                  .translated(label->pos());
            const double measured = readability(shown, ink, label->palette().color(QPalette::WindowText));
            EXPECT_GE(measured, least) << slide.section(QLatin1Char('/'), -1).toStdString() << " under " << name;
        }
        about.Slide_timer_Timer();
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, AboutSlidesTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace

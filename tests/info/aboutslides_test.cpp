// The slides the game ships, under the About window's texts: each text keeps a contrast it reads at.
#include "info/aboutwindow.h"
#include "platform/appinfo.h"
#include "editions/edition.h"
#include "editionparam.h"
#include "fakeservices.h"
#include "info/slideshow.h"
#include "game/variabler.h"

#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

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

// A text of the About window, the contrast it keeps, and the slides (by file stem) it is held to; none: all.
struct Reading {
    const char* label;
    double least;
    QStringList slides;
};

// The dark scenes carry a light haze behind the links and the red notes.
const QStringList kHazed{u"kv2_5"_s, u"kv2_8"_s, u"kv2_13"_s, u"kv2_15"_s, u"kv2_18"_s};

// The small yellow and orange lines read only on dark, and every slide is dark behind them. The blue links and
// the red notes read only on light; pure red reaches 3 only on near white or near black, and a haze that light
// would wash the scene out, so the red is held to 2.
const Reading kReadings[] = {
    {"txt_about_trademark", 3.0, {}}, {"txt_about_copyright", 3.0, {}}, {"Label2", 3.0, kHazed},
    {"Label4", 3.0, kHazed},          {"Label1", 2.0, kHazed},          {"Label3", 2.0, kHazed},
};

class AboutSlidesTest : public ::testing::TestWithParam<const Edition*>, protected FakeServices {};

TEST_P(AboutSlidesTest, TheTextsReadOnTheirSlides)
{
    const AppInfo app(QStringLiteral(KIVANDI_DATA_DIR), *GetParam());
    const QStringList slides = slidePictures(app);
    if (slides.isEmpty() || !QFile::exists(slides.first()))
        GTEST_SKIP() << "the game's pictures are not generated in " << KIVANDI_DATA_DIR;

    Variabler v;
    AboutWindow about(v, app, shell, nullptr);
    for (const QString& slide : slides) {
        ASSERT_EQ(v.slide_picture, slide);
        const QImage shown = about.about_back_pic()->grab().toImage();
        const QString file = slide.section(QLatin1Char('/'), -1);
        for (const Reading& text : kReadings) {
            if (!text.slides.isEmpty() && !text.slides.contains(file.section(QLatin1Char('.'), 0, 0)))
                continue;
            const auto* label = about.findChild<QLabel*>(QLatin1String(text.label));
            if (label == nullptr) { // only an edition with a message board links to it
                ASSERT_FALSE(GetParam()->about.messageBoardLink) << text.label;
                continue;
            }
            const QRect ink = label->fontMetrics()
                                  .boundingRect(label->rect(), Qt::TextWordWrap | label->alignment(), label->text())
                                  .translated(label->pos());
            const double measured = readability(shown, ink, label->palette().color(QPalette::WindowText));
            EXPECT_GE(measured, text.least) << file.toStdString() << " under " << text.label;
        }
        about.Slide_timer_Timer();
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, AboutSlidesTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace

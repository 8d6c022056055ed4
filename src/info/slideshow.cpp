// The About window's slide show: the picture list of the edition and the step to the next one.
#include "info/slideshow.h"

#include "platform/appinfo.h"

QStringList slidePictures(const AppInfo& app)
{
    const AboutDesign& design = app.edition().about;
    QStringList pictures;
    for (int n = 1; n <= design.slideCount; ++n)
        pictures << app.path(design.slidePattern.arg(n));
    return pictures;
}

QString nextSlide(const QStringList& pictures, const QString& current)
{
    if (pictures.isEmpty())
        return {};
    if (current.isEmpty())
        return pictures.first();
    const qsizetype at = pictures.indexOf(current);
    if (at < 0)
        return {};
    return pictures.at((at + 1) % pictures.size());
}

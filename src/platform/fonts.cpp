// The classic fonts the windows are designed with, mapped onto faces this desktop has.
#include "platform/fonts.h"

#include <QApplication>
#include <QFont>

void useClassicFonts()
{
    // fontconfig maps "Arial" to Liberation Sans by itself, but sends "MS Sans Serif" to a
    // wider generic face that overflows the small labels the windows were laid out for.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(designFont("MS Sans Serif", 8.25));
}

QFont designFont(const char* family, qreal points, bool bold)
{
    QFont font{QLatin1String(family)};
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

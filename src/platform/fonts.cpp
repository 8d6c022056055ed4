// The classic fonts the windows are designed with, mapped onto faces this desktop has.
#include "fonts.h"

#include <QApplication>
#include <QFont>

void useClassicFonts()
{
    // fontconfig maps "Arial" to Liberation Sans by itself, but sends "MS Sans Serif" to a
    // wider generic face that overflows the small labels the windows were laid out for.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

// The lists' shown names.
#include "shownnames.h"

#include "nativepath.h"

QString ShownNames::displayText(const QVariant& value, const QLocale& locale) const
{
    return shownPath(QStyledItemDelegate::displayText(value, locale));
}

// The lists' shown names.
#include "choosers/shownnames.h"

#include "platform/nativepath.h"

// Formats the value as the base delegate does, then turns that text into the shown path.
QString ShownNames::displayText(const QVariant& value, const QLocale& locale) const
{
    return shownPath(QStyledItemDelegate::displayText(value, locale));
}

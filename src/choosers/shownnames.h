// Shows the names of a chooser's lists as a player reads them, while the lists hold them as stored on disk.
#pragma once

#include <QStyledItemDelegate>

class ShownNames final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

// A chooser's file-type list: a drop-down with an edit field in which typed characters are discarded,
// so a type can only be chosen from the list.
#pragma once

#include <QComboBox>

class TypeList : public QComboBox {
    Q_OBJECT
public:
    TypeList(const QStringList& entries, QWidget* parent);

    // The entry the edit field shows, -1 when the field was emptied or shows no entry.
    int chosenEntry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

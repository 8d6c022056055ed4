// The file-type list.
#include "typelist.h"

#include <QKeyEvent>
#include <QLineEdit>

TypeList::TypeList(const QStringList& entries, QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(entries);
    lineEdit()->installEventFilter(this);
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
}

int TypeList::chosenEntry() const
{
    const int index = currentIndex();
    return index >= 0 && itemText(index) == currentText() ? index : -1;
}

bool TypeList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QComboBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter and Escape still reach the dialog's buttons, Delete may empty the field; every key that
    // types a character, Backspace included, is dropped.
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        return !key->text().isEmpty();
    }
}

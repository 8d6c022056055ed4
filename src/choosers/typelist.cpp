// The file-type list.
#include "choosers/typelist.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
// Enter and Escape still reach the dialog's buttons, Delete may empty the field; every key that
// types or pastes characters, Backspace included, is dropped.
bool changesText(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        return !key.text().isEmpty() || key.matches(QKeySequence::Paste);
    }
}
}

TypeList::TypeList(const QStringList& entries, QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(entries);
    // The window system delivers keys to the focused combo box, which hands them straight to its edit
    // field, past any filter there; the field gets keys of its own once clicked. Both are watched.
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
}

int TypeList::chosenEntry() const
{
    const int index = currentIndex();
    return index >= 0 && itemText(index) == currentText() ? index : -1;
}

bool TypeList::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == this || watched == lineEdit()) && event->type() == QEvent::KeyPress
        && changesText(*static_cast<const QKeyEvent*>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}

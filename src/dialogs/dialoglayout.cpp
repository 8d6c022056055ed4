// Small builders for dialogs laid out in twips.
#include "dialogs/dialoglayout.h"

#include "platform/twips.h"

namespace {
// Gives each builder's widget its object name and its geometry, converted from twips by twipsRect.
template <class Widget>
Widget* place(Widget* widget, const char* name, QRect twipsGeometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(twipsRect(twipsGeometry));
    return widget;
}
}

GroupFrame* makeFrame(QWidget* parent, const char* name, const QString& title, QRect twipsGeometry)
{
    return place(new GroupFrame(title, parent), name, twipsGeometry);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, QRect twipsGeometry)
{
    auto* button = place(new QPushButton(text, parent), name, twipsGeometry);
    // In a QDialog a push button is auto-default, so whichever has focus takes Enter; turning that
    // off leaves Enter to the one button a dialog marks default, such as OK.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeTextBox(QWidget* parent, const char* name, QRect twipsGeometry)
{
    return place(new QLineEdit(parent), name, twipsGeometry);
}

QRadioButton* makeOption(QWidget* parent, const char* name, const QString& text, QRect twipsGeometry)
{
    return place(new QRadioButton(text, parent), name, twipsGeometry);
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    // QLabel draws its text in the WindowText colour of its palette.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* styleLabel(QLabel* label, const char* name, QRect twipsGeometry, const QFont& font, const QColor& colour,
                   Qt::Alignment align)
{
    place(label, name, twipsGeometry);
    label->setFont(font);
    // Whatever horizontal alignment is asked for, the text starts at the top of its box.
    label->setAlignment(align | Qt::AlignTop);
    setTextColour(label, colour);
    return label;
}

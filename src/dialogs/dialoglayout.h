// Small builders for dialogs laid out in twips: group frames, buttons, text boxes, option buttons, coloured texts.
#pragma once

#include "dialogs/groupframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

GroupFrame* makeFrame(QWidget* parent, const char* name, const QString& title, QRect twipsGeometry);
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, QRect twipsGeometry);
QLineEdit* makeTextBox(QWidget* parent, const char* name, QRect twipsGeometry);
QRadioButton* makeOption(QWidget* parent, const char* name, const QString& text, QRect twipsGeometry);
// Draws a label's text in this colour.
void setTextColour(QLabel* label, const QColor& colour);
// Places a label drawn on its window's picture: its text in one font and colour, from the top of its box.
QLabel* styleLabel(QLabel* label, const char* name, QRect twipsGeometry, const QFont& font, const QColor& colour,
                   Qt::Alignment align);

// Window flags of a dialog with a title bar but no control box: only its own buttons close it.
constexpr Qt::WindowFlags dialogWithoutControlBox =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

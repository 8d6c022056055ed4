// The language chooser: reachable from no visible command; only Cancel does anything.
#pragma once

#include <QDialog>

class LanguageWindow : public QDialog {
    Q_OBJECT
public:
    explicit LanguageWindow(QWidget* owner);
};

// The solution view: the whole picture, every cell in its own place, right beside the main window.
#pragma once

#include <QDialog>

class PictureGrid;

class SolutionWindow : public QDialog {
    Q_OBJECT
public:
    SolutionWindow(QWidget* mainWindow, const PictureGrid& grid);

    // Only a click on the picture closes it.
    void reject() override {}
};

// Showing the game's help file, as a port.
#pragma once

#include <QString>

class QWidget;

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows the contents of the help file in a window owned by `owner` and returns at once;
    // false when the file cannot be shown.
    virtual bool showContents(QWidget* owner, const QString& helpFile) = 0;
};

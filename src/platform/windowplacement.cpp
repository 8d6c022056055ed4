// Placing a top-level window on the screen.
#include "platform/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

bool centreOnScreen(QWidget* window, const QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    window->move(screen->availableGeometry().center() - window->rect().center());
    return true;
}

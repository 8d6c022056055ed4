// Placing a top-level window on the screen.
#include "platform/windowplacement.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void placeWindow(QWidget* window, WindowPlacement placement, QPoint position, const QWidget* owner)
{
    if (placement == WindowPlacement::AtPosition) {
        // Positions are in twips: (1500, 3000) moves the window to pixel (100, 200).
        window->move(twipsPoint(position.x(), position.y()));
        return;
    }
    // Without an owner, the primary screen is used; with no screen, area stays invalid and the
    // later centring is skipped.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (placement == WindowPlacement::CentredOnOwner && owner) {
        // Subtracting the window's own centre lines up the two centres.
        QPoint at = owner->frameGeometry().center() - window->rect().center();
        // The title bar must stay within reach on a small screen.
        if (area.isValid()) {
            // This is the largest top-left that keeps the window inside the area: an area 1920
            // wide with an 800-wide window gives 1919 - 800 + 1 = 1120.
            const QPoint farthest = area.bottomRight() - QPoint(window->width(), window->height()) + QPoint(1, 1);
            // std::max keeps the bounds ordered when the window is larger than the area, so the
            // window sticks to the area's top-left.
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), farthest.x())));
            at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), farthest.y())));
        }
        window->move(at);
    } else if (area.isValid()) {
        window->move(area.center() - window->rect().center());
    }
}

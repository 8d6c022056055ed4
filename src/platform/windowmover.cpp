// Moving a window by any free spot.
//
// The window system's move (QWindow::startSystemMove) is preferred: it works on X11 and
// Wayland and respects the desktop's own rules. Without a window manager it is refused, and
// we move the window ourselves until the button is released.
#include "windowmover.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

class MouseFollower final : public QObject {
public:
    MouseFollower(QWidget* window, QWidget* pointerOwner)
        : QObject(window), m_window(window), m_pointerOwner(pointerOwner),
          m_grabOffset(QCursor::pos() - window->frameGeometry().topLeft())
    {
        qApp->installEventFilter(this);
        m_window->grabMouse();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            m_window->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_grabOffset);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            finish();
            return true;
        }
        return false;
    }

private:
    void finish()
    {
        m_window->releaseMouse();
        if (m_pointerOwner)
            m_pointerOwner->unsetCursor();
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QWidget* m_window;
    QPointer<QWidget> m_pointerOwner;
    QPoint m_grabOffset;
};

} // namespace

void moveWindowByMouse(QWidget* window, QWidget* pointerOwner)
{
    pointerOwner->setCursor(Qt::SizeAllCursor);
    QWindow* handle = window->windowHandle();
    if (handle && handle->startSystemMove()) {
        // The window manager owns the pointer during its move loop.
        pointerOwner->unsetCursor();
        return;
    }
    new MouseFollower(window, pointerOwner);
}

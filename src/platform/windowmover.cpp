// Moving a window by any free spot.
//
// The window system's move (QWindow::startSystemMove) is preferred: it works on X11 and
// Wayland and respects the desktop's own rules. Without a window manager it is refused, and
// we move the window ourselves until the button is released.
//
// The move waits for the first motion with the button held. A press and a release back to back (a
// touchpad tap) reach us together, and a system move begun after the release would wait for a release
// that never comes: the window would follow the pointer with no button held and take the keys.
#include "platform/windowmover.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the application's mouse events from a press until its release, with the move pointer shown.
class PressWatch final : public QObject {
public:
    PressWatch(QWidget* window, QWidget* pointerOwner, const QPoint& pressedAt)
        : QObject(window), m_window(window), m_pointerOwner(pointerOwner),
          m_grabOffset(pressedAt - window->frameGeometry().topLeft())
    {
        m_pointerOwner->setCursor(Qt::SizeAllCursor);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            finish();
            return m_following;
        }
        if (event->type() != QEvent::MouseMove)
            return false;
        const auto* motion = static_cast<QMouseEvent*>(event);
        if (motion->buttons() == Qt::NoButton) {
            finish();
            return false;
        }
        if (m_following || follow())
            m_window->move(motion->globalPosition().toPoint() - m_grabOffset);
        return true;
    }

private:
    // Starts the move; whether we move the window ourselves.
    bool follow()
    {
        QWindow* handle = m_window->windowHandle();
        if (handle && handle->startSystemMove()) {
            // The window manager owns the pointer during its move loop.
            finish();
            return false;
        }
        m_following = true;
        m_window->grabMouse();
        return true;
    }

    void finish()
    {
        if (m_following)
            m_window->releaseMouse();
        if (m_pointerOwner)
            m_pointerOwner->unsetCursor();
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QWidget* m_window;
    QPointer<QWidget> m_pointerOwner;
    QPoint m_grabOffset;
    bool m_following = false;
};

} // namespace

bool moveByFreeSpot(bool editionMovesWindows, QWidget* window, const QMouseEvent* press, QWidget* pointerOwner)
{
    if (!editionMovesWindows || press->button() == Qt::RightButton)
        return false;
    new PressWatch(window, pointerOwner ? pointerOwner : window, press->globalPosition().toPoint());
    return true;
}

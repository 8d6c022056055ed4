// Cell pictures drawn stretched, scaled once per change rather than on every paint.
#include "board/pieceimage.h"

#include <QMouseEvent>
#include <QPainter>

PieceImage::PieceImage(QWidget* parent) : QWidget(parent)
{
    // Left unset so that Qt fills the background before each paint; without a picture, paintEvent
    // draws nothing but the optional frame.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PieceImage::setPicture(CellRef picture)
{
    // Comparison is by the shared pointer, so handing over the same cell object is no change and
    // the scaled cache survives.
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    // Emptying the cache makes the next paint scale the new picture.
    m_scaled = QPixmap();
    update();
}

void PieceImage::setFramed(bool framed)
{
    if (framed == m_framed)
        return;
    m_framed = framed;
    update();
}

void PieceImage::resizeEvent(QResizeEvent*)
{
    // A new size makes the cache stale; the next paint scales again.
    m_scaled = QPixmap();
}

void PieceImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture) {
        const qreal ratio = devicePixelRatioF();
        // Example: a 48 x 48 control at ratio 1.5 scales to 72 x 72 device pixels, and the
        // pixmap's ratio draws it back at 48 x 48.
        const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
        if (m_scaled.isNull() || m_scaled.size() != deviceSize) {
            m_scaled = QPixmap::fromImage(
                m_picture->image().scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            m_scaled.setDevicePixelRatio(ratio);
        }
        painter.drawPixmap(0, 0, m_scaled);
    }
    if (m_framed) {
        painter.setPen(QPen(Qt::black, 1));
        // Shrunk by one so the one-pixel pen's right and bottom lines fall inside the control.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PieceImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    else if (event->button() == Qt::RightButton)
        emit rightPressed(event->globalPosition().toPoint());
}

void PieceImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    // A press dragged off the image and released elsewhere emits nothing, and the pressed flag is
    // cleared either way.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// An image control that shows a cell picture stretched to its size, with an optional frame.
#pragma once

#include "board/picturegrid.h"

#include <QPixmap>
#include <QWidget>

class PieceImage : public QWidget {
    Q_OBJECT
public:
    explicit PieceImage(QWidget* parent);

    void setPicture(CellRef picture);
    const CellRef& picture() const { return m_picture; }
    // A single-line frame drawn on the image's edge.
    void setFramed(bool framed);
    bool framed() const { return m_framed; }

signals:
    // A left-button click: pressed and released on the image.
    void clicked();
    // The right button pressed, at this screen position.
    void rightPressed(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CellRef m_picture;
    QPixmap m_scaled; // the picture at the widget's device size, made once per change
    bool m_framed = false;
    bool m_leftPressed = false;
};

// A group frame with its caption on the top line.
//
// Styles such as Fusion draw the caption above the frame and the frame's top line below it, across
// the controls that the dialogs place near the frame's top, so the frame draws itself.
#include "dialogs/groupframe.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {
constexpr int lineWidth = 2;     // an etched line: a dark one and a light one
constexpr int captionIndent = 6; // from the frame's left edge to the caption's gap
constexpr int captionGap = 2;    // free space each side of the caption
}

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

int GroupFrame::captionHeight() const
{
    return fontMetrics().height();
}

QRect GroupFrame::innerRect() const
{
    // A caption reaches below the top line, which runs through its middle.
    const int top = title().isEmpty() ? lineWidth : captionHeight();
    return rect().adjusted(lineWidth, top, -lineWidth, -lineWidth);
}

void GroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, title().isEmpty() ? 0 : captionHeight() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
    if (title().isEmpty())
        return;
    const QRect caption(captionIndent, 0,
                        fontMetrics().size(Qt::TextShowMnemonic, title()).width() + 2 * captionGap, captionHeight());
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

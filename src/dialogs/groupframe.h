// A group frame as the dialogs are designed with: its caption sits on the top line of the frame, so
// the controls placed from the frame's top-left corner stand inside the frame, below the caption.
#pragma once

#include <QGroupBox>

class GroupFrame final : public QGroupBox {
    Q_OBJECT
public:
    GroupFrame(const QString& title, QWidget* parent);

    // The area inside the frame's lines and below its caption: the place of the controls it holds.
    QRect innerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int captionHeight() const;
};

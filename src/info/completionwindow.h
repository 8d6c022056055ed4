// The completion window: congratulates the player and shows the time over a fixed picture.
#pragma once

#include <QPixmap>
#include <QWidget>

class AppInfo;
class QLabel;
class QPushButton;

class CompletionWindow : public QWidget {
    Q_OBJECT
public:
    // minutes and seconds are the final captions of the main window's clock.
    CompletionWindow(const AppInfo& app, const QString& minutes, const QString& seconds);

    QLabel* tiden() const { return m_tiden; }
    QPushButton* cmd_faerdig_ok() const { return m_ok; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const AppInfo& m_app;
    QPixmap m_background; // drawn by the window itself where the edition has no picture control
    QLabel* m_tiden = nullptr;
    QPushButton* m_ok = nullptr;
};

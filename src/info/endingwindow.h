// The closing animation: the last window, which ends the program when the closing sound has played.
#pragma once

#include <QWidget>

#include <memory>

class AppInfo;
class MediaControl;
class SoundEndWait;
class QLabel;
class QTimer;
class UntrappedErrors;
struct Services;

class EndingWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window and starts the sound, the blinking and the scene timer. Showing the window
    // is left to the caller.
    EndingWindow(const AppInfo& app, Services& services, UntrappedErrors& untrapped);
    // The destructor is defined in the source file, where SoundEndWait is a complete type, as
    // std::unique_ptr needs for its deletion.
    ~EndingWindow() override;

    // The timers' handlers.
    void closer_Timer();
    void blinking_Timer();
    void Timer1_Timer();
    void nowave_Timer();

    QLabel* Label1() const { return m_label; }
    QWidget* Hjerte() const { return m_heart; }
    QWidget* arrowAndCircle() const { return m_arrow; }
    QTimer* closer() const { return m_closer; }
    QTimer* blinking() const { return m_blinking; }
    QTimer* Timer1() const { return m_timer1; }
    QTimer* nowave() const { return m_nowave; }
    // The reference is valid only while the window exists.
    MediaControl& sound() const { return *m_sound; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Services& m_services;
    UntrappedErrors& m_untrapped;
    // The sound control is owned here and created through the media factory as a wave player.
    std::unique_ptr<MediaControl> m_sound;
    QPixmap m_picture;
    QLabel* m_label = nullptr;
    QWidget* m_arrow = nullptr;
    QWidget* m_heart = nullptr;
    QTimer* m_closer = nullptr;
    QTimer* m_blinking = nullptr;
    QTimer* m_timer1 = nullptr;
    QTimer* m_nowave = nullptr;
    // Declared last so that it is destroyed first, while the sound it refers to still exists. The
    // timers are child objects and are deleted later, by the QObject destructor.
    std::unique_ptr<SoundEndWait> m_soundWait;
};

// The splash screen: name and version over a picture, the start-up sound, then the main window.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class AppInfo;
class MediaControl;
class SoundEndWait;
class QLabel;
class QTimer;
class UntrappedErrors;
struct Services;
struct Variabler;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // showMainWindow runs once the start-up sound has ended (or failed) and the splash is gone.
    SplashWindow(Variabler& v, const AppInfo& app, Services& services, UntrappedErrors& untrapped,
                 std::function<void()> showMainWindow);
    ~SplashWindow() override;

    // The load: second-copy check (where the edition makes it here), texts, picture, sound, flags.
    void Form_Load();

    void wavedone_Timer();
    void closeform_Timer();
    void nowave_Timer();

    QLabel* Programname() const { return m_programName; }
    QLabel* Copyright() const { return m_copyright; }
    QTimer* wavedone() const { return m_wavedone; }
    QTimer* closeform() const { return m_closeform; }
    QTimer* nowave() const { return m_nowave; }
    MediaControl& sound() const { return *m_sound; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void unloadAndShowMain();

    Variabler& m_v;
    const AppInfo& m_app;
    Services& m_services;
    UntrappedErrors& m_untrapped;
    std::function<void()> m_showMainWindow;
    std::unique_ptr<MediaControl> m_sound;
    QPixmap m_background;
    QLabel* m_programName = nullptr;
    QLabel* m_copyright = nullptr;
    QTimer* m_wavedone = nullptr;
    QTimer* m_closeform = nullptr;
    QTimer* m_nowave = nullptr;
    std::unique_ptr<SoundEndWait> m_soundWait;
};

// The About window: version texts over a slide show of the game's pictures, and the maker's links.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class AppInfo;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class Shell;
struct CommandContext;
struct Variabler;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // The window as loaded: first picture shown, slide show running. It holds the game clock while
    // it stands.
    AboutWindow(Variabler& v, const AppInfo& app, Shell& shell, QWidget* owner);

    // Shows the picture file at `path` behind the texts.
    void showslide(const QString& path);
    // One second of the slide show.
    void Slide_timer_Timer();

    void cmd_about_ok_Click();
    void Label2_Click();
    void Label4_Click();
    void cmd_pic_Click();

    QTimer* Slide_timer() const { return m_slideTimer; }
    QLabel* about_back_pic() const { return m_backPic; }
    QPushButton* cmd_about_ok() const { return m_ok; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void build();
    void Form_Load();

    Variabler& m_v;
    const AppInfo& m_app;
    Shell& m_shell;
    QTimer* m_slideTimer = nullptr;
    QStringList m_slides;
    QLabel* m_backPic = nullptr;
    QLabel* m_trademark = nullptr;
    QLabel* m_copyright = nullptr;
    QFrame* m_frame = nullptr;
    QPushButton* m_ok = nullptr;
};

// The About command: the About sound, the clock stopped, and About opened; where the window
// is modeless and already open, it is brought forward as it is.
void aboutCommand(const CommandContext& context, QPointer<AboutWindow>& about);

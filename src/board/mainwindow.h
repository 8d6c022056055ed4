// The main window: the board of sixteen pieces, the clock line, and the game's procedures.
#pragma once

#include "info/aboutwindow.h"
#include "game/classicrandom.h"
#include "info/completionwindow.h"
#include "info/endingwindow.h"
#include "sound/mediacontrol.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/picturechanger.h"
#include "board/picturegrid.h"
#include "sound/playback.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class AppInfo;
class CircleShape;
class QMenu;

class PieceImage;
class QLabel;
class QTimer;
class RuntimeError;
class UntrappedErrors;
struct CommandContext;
struct Services;
struct Variabler;

class MainWindow : public QMainWindow, public PictureChanger {
    Q_OBJECT
public:
    MainWindow(Variabler& v, const AppInfo& app, Services& services, UntrappedErrors& untrapped);
    ~MainWindow() override;

    // The window's load: sets up the board, the first game and the music.
    void Form_Load();

    // Changes the puzzle picture and starts a new game with it; a failed load leaves the board as it was.
    void skiftpic(const QString& file) override;
    // Frames every piece that does not stand in its place.
    void markpieces();
    // Starts a new game: shuffles the cells over the pieces and restarts the clock.
    void shufflepic();

    // A click on piece p, by mouse or by keyboard play.
    void img_spil_Click(int p);
    // One second of the game clock.
    void Tid_Timer();
    // Shows the end of a game that a click has just finished: the completion window, then the finish sound.
    void checkfinish();
    // Keyboard play: a typed character acts as a click on its piece.
    void Form_KeyPress(QChar typed);

    // Menu commands.
    void newGame();
    void quit();
    // Show Solution from the menu bar; after a finished game it costs nothing.
    void men_hlp_loes_Click();
    // Show Solution from the pop-up menu; it costs ten seconds even after a finished game.
    void pop_sol_Click();
    // Settings: the Options dialog, modal; the clock stops while it is open. Where the pop-up menu's
    // dialog is open already, that one is brought forward as it is: shown without waiting, it cannot
    // become modal.
    void men_opt_opt_Click();
    // Options from the pop-up menu: the same dialog, modeless and without an owner; brought forward
    // where it is open.
    void pop_set_Click();
    // The language chooser, which no visible command reaches.
    void men_opt_lan_Click();
    // About, Help and the readme, also from the pop-up menu.
    void men_hlp_about_Click();
    void men_hlp_hlp_Click();
    void men_hlp_readme_Click();

    void playwave(const QString& file) { m_playback.playwave(file); }
    void stopmidi() { m_playback.stopmidi(); }
    Playback& playback() { return m_playback; }

    // Controls, named as the window's design names them.
    const PictureGrid& img_gem() const { return m_grid; }
    PieceImage* img_spil(int i) const { return m_pieces.at(i); }
    CircleShape* cirkel(int i) const { return m_markers.at(i); }
    PieceImage* img_hlp() const { return m_hlp; }
    QLabel* Min() const { return m_min; }
    QLabel* Sek() const { return m_sek; }
    QTimer* Tid() const { return m_tid; }
    OptionsDialog* options() const { return m_options; }
    MediaControl& sound() const { return *m_sound; }
    MediaControl& music() const { return *m_music; }
    CompletionWindow* faerdig() const { return m_faerdig; }
    QMenu* mnu_popup() const { return m_popup; }
    EndingWindow* ending() const { return m_ending; }
    AboutWindow* About() const { return m_about; }

signals:
    // A right-button press on a piece asks for the pop-up menu at this screen position.
    void popupMenuRequested(const QPoint& globalPos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The closing steps: they run for every way of closing and never cancel the close.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBoard();
    void buildMenus();
    void runCommand(const QString& name);
    void showSolution(bool chargeAfterFinish);
    bool bringOptionsForward();
    CommandContext commandContext();
    void loadSteps();
    void loadFailed(const RuntimeError& error);
    // The size a picture must keep when decoded so the largest cell on screen stays sharp.
    QSize pictureDecodeSize() const;
    void showPieces();
    void showMarkers();
    void showClock();

    Variabler& m_v;
    const AppInfo& m_app;
    Services& m_services;
    UntrappedErrors& m_untrapped;
    std::unique_ptr<MediaControl> m_sound;
    std::unique_ptr<MediaControl> m_music;
    Playback m_playback;
    PictureGrid m_grid;
    ClassicRandom m_random;

    std::array<PieceImage*, 16> m_pieces{};
    std::array<CircleShape*, 16> m_markers{};
    PieceImage* m_hlp = nullptr;
    QLabel* m_min = nullptr;
    QLabel* m_sek = nullptr;
    QTimer* m_tid = nullptr;
    QPointer<OptionsDialog> m_options;
    QPointer<CompletionWindow> m_faerdig;
    QMenu* m_popup = nullptr;
    QPointer<EndingWindow> m_ending;
    QPointer<AboutWindow> m_about;
    bool m_closing = false;
};

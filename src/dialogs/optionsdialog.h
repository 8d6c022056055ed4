// The Options dialog: sound and music on or off, the music file and the picture.
#pragma once

#include <QDialog>

class AppInfo;
class PictureChanger;
class Playback;
class QLineEdit;
class QPushButton;
class QRadioButton;
class UntrappedErrors;
struct Services;
struct Variabler;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // owner is the main window for the modal Settings command, or none for the pop-up Options. OK changes
    // the picture through `board` and starts or stops the music through `playback`.
    OptionsDialog(QWidget* owner, PictureChanger& board, Playback& playback, Variabler& v,
                  const AppInfo& app, Services& services, UntrappedErrors& untrapped);

    void Form_Load();
    // Applies the choices at once and saves them.
    void cmd_opt_ok_Click();
    // Drops the choices.
    void cmd_opt_cancel_Click();
    void cmd_opt_br_pic_Click();
    void cmd_opt_br_mus_Click();
    void Command1_Click();

    QRadioButton* Lyd_til() const { return m_lydTil; }
    QRadioButton* Lyd_fra() const { return m_lydFra; }
    QRadioButton* Musik_til() const { return m_musikTil; }
    QRadioButton* Musik_fra() const { return m_musikFra; }
    QLineEdit* txt_opt_musikfil() const { return m_musicFile; }
    QLineEdit* txt_opt_picfil() const { return m_pictureFile; }

    // Escape presses Cancel.
    void reject() override;

private:
    void applyPicture();
    void save();

    PictureChanger& m_board;
    Playback& m_playback;
    Variabler& m_v;
    const AppInfo& m_app;
    Services& m_services;
    UntrappedErrors& m_untrapped;
    QRadioButton* m_lydTil = nullptr;
    QRadioButton* m_lydFra = nullptr;
    QRadioButton* m_musikTil = nullptr;
    QRadioButton* m_musikFra = nullptr;
    QLineEdit* m_musicFile = nullptr;
    QLineEdit* m_pictureFile = nullptr;
};

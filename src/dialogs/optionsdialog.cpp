// The Options dialog of both editions.
#include "dialogs/optionsdialog.h"

#include "platform/appinfo.h"
#include "dialogs/dialoglayout.h"
#include "platform/guardedhandlers.h"
#include "choosers/musicchooser.h"
#include "choosers/picturechooser.h"
#include "dialogs/picturechanger.h"
#include "dialogs/problembox.h"
#include "platform/prompter.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/settingsrows.h"
#include "dialogs/soundsdialog.h"
#include "sound/playback.h"
#include "platform/twips.h"
#include "platform/untrapped.h"
#include "platform/windowplacement.h"
#include "game/variabler.h"

#include <QFileInfo>

OptionsDialog::OptionsDialog(QWidget* owner, PictureChanger& board, Playback& playback, Variabler& v,
                             const AppInfo& app, Services& services, UntrappedErrors& untrapped)
    : QDialog(owner, dialogWithoutControlBox | Qt::Tool),
      m_board(board),
      m_playback(playback),
      m_v(v),
      m_app(app),
      m_services(services),
      m_untrapped(untrapped)
{
    // Held from here until OK or Cancel releases it; both closing paths call release.
    m_v.session.hold(this);
    const OptionsTexts& texts = app.edition().options;
    setObjectName(QStringLiteral("options"));
    setWindowTitle(texts.title);
    setFixedSize(twipsSize(texts.size.width(), texts.size.height()));
    placeWindow(this, texts.placement, {}, owner);

    QGroupBox* sound = makeFrame(this, "Frame1", texts.sound, {113, 113, 2295, 975});
    // The option buttons leave "C&hange Sounds" the room its caption needs inside the frame.
    m_lydTil = makeOption(sound, "Lyd_til", texts.on, {120, 240, 720, 255});
    m_lydFra = makeOption(sound, "Lyd_fra", texts.off, {120, 600, 720, 255});
    // An edition with no Change Sounds caption gets no button, so the Sounds dialog cannot be
    // opened from it.
    if (!texts.changeSounds.isEmpty()) {
        onClick(makeButton(sound, "Command1", texts.changeSounds, {840, 360, 1335, 375}), this, m_untrapped,
                &OptionsDialog::Command1_Click);
    }
    QGroupBox* music = makeFrame(this, "Frame2", texts.music, {2513, 113, 2295, 975});
    m_musikTil = makeOption(music, "Musik_til", texts.on, {120, 240, 720, 255});
    m_musikFra = makeOption(music, "Musik_fra", texts.off, {120, 600, 720, 255});

    QGroupBox* musicFile = makeFrame(this, "Frame3", texts.musicFile, {113, 1200, 4695, 615});
    m_musicFile = makeTextBox(musicFile, "txt_opt_musikfil", {120, 240, 3255, 285});
    QPushButton* browseMusic = makeButton(musicFile, "cmd_opt_br_mus", texts.browseMusic, {3480, 225, 1095, 315});
    QGroupBox* picture = makeFrame(this, "Frame4", texts.picture, {113, 1920, 4695, 615});
    m_pictureFile = makeTextBox(picture, "txt_opt_picfil", {120, 240, 3255, 285});
    QPushButton* browsePicture = makeButton(picture, "cmd_opt_br_pic", texts.browsePicture, {3480, 225, 1095, 315});

    QPushButton* ok = makeButton(this, "cmd_opt_ok", texts.ok, {2280, 2640, 1215, 375});
    ok->setDefault(true);
    QPushButton* cancel = makeButton(this, "cmd_opt_cancel", texts.cancel, {3593, 2640, 1215, 375});

    onClick(ok, this, m_untrapped, &OptionsDialog::cmd_opt_ok_Click);
    onClick(cancel, this, m_untrapped, &OptionsDialog::cmd_opt_cancel_Click);
    onClick(browseMusic, this, m_untrapped, &OptionsDialog::cmd_opt_br_mus_Click);
    onClick(browsePicture, this, m_untrapped, &OptionsDialog::cmd_opt_br_pic_Click);

    Form_Load();
}

void OptionsDialog::Form_Load()
{
    (m_v.music_enabled ? m_musikTil : m_musikFra)->setChecked(true);
    (m_v.sound_disabled ? m_lydFra : m_lydTil)->setChecked(true);
    m_musicFile->setText(m_playback.musicFile());
    m_pictureFile->setText(m_v.current_picture);
    // Cleared on each opening, so a restart from an earlier OK cannot block the turn-on branch of
    // cmd_opt_ok_Click.
    m_v.music_restarted = false;
}

void OptionsDialog::cmd_opt_ok_Click()
{
    // The picture goes first; if it fails, the failure is reported and the music and sound choices
    // are still applied.
    applyPicture();

    const QString musicFile = m_musicFile->text();
    // A new file with On ticked restarts the music with that file, whether or not music was
    // playing.
    if (m_playback.musicFile() != musicFile && m_musikTil->isChecked()) {
        m_v.music_restarted = true;
        m_playback.playmidi(musicFile);
        m_v.music_enabled = true;
    }
    // Same file, with music off before and On ticked now: music_enabled and music_restarted are
    // both false, so this starts the current file; after a restart above it is skipped, so the
    // file is not started twice.
    if (m_musikTil->isChecked() && !m_v.music_enabled && !m_v.music_restarted) {
        m_playback.playmidi(musicFile);
        m_v.music_enabled = true;
    }
    // Off stops the music; the two branches above need On, so they never ran.
    if (m_musikFra->isChecked()) {
        m_playback.stopmidi();
        m_v.music_enabled = false;
    }
    if (m_lydFra->isChecked())
        m_v.sound_disabled = true;
    else if (m_lydTil->isChecked())
        m_v.sound_disabled = false;

    m_v.session.release(this);
    // Saved after the choices are in effect, so a failed save still leaves them applied.
    save();
    accept();
}

void OptionsDialog::applyPicture()
{
    const QString picture = m_pictureFile->text();
    // An unchanged path loads nothing, so OK without a new picture keeps the current game.
    if (picture == m_v.current_picture)
        return;
    // A picture that cannot be loaded keeps the current one, and is neither played nor saved,
    // so it can neither end the program nor break its next start.
    try {
        // skiftpic raises before changing the board when the file cannot be loaded, so
        // current_picture is updated only on success.
        m_board.skiftpic(picture);
        // What was loaded, wherever the next start is made from.
        m_v.current_picture = QFileInfo(picture).absoluteFilePath();
    } catch (const RuntimeError& error) {
        reportProblem(m_services.prompter, m_app.edition().problems, error, picture);
    }
}

void OptionsDialog::save()
{
    try {
        // Stores the picture as loaded, the music and sound switches as text, and the music file
        // as typed, even when it was not played.
        writeSettings(m_services.settings, {{&Variabler::lastpicture, m_v.current_picture},
                                            {&Variabler::musicon, switchText(m_v.music_enabled)},
                                            {&Variabler::soundoff, switchText(m_v.sound_disabled)},
                                            {&Variabler::lastmidi, m_musicFile->text()}});
    } catch (const RuntimeError& error) {
        // The choices are in effect for this run; only keeping them failed.
        const ProblemTexts& texts = m_app.edition().problems;
        reportProblem(m_services.prompter, texts, error, texts.settingsNotSaved);
    }
}

void OptionsDialog::cmd_opt_cancel_Click()
{
    m_v.session.release(this);
    // Calls the base directly: calling reject() here would reenter the override and recurse.
    QDialog::reject();
}

void OptionsDialog::reject()
{
    // Escape comes here; routing it through cmd_opt_cancel_Click releases the session as the
    // Cancel button does.
    m_untrapped.guard([&] { cmd_opt_cancel_Click(); });
}

void OptionsDialog::cmd_opt_br_pic_Click()
{
    // The chooser opens on the path in the text box and writes the chosen path back into it on OK;
    // nothing is applied until this dialog's OK.
    PictureChooser chooser(this, *m_pictureFile, m_v, m_app, m_services, m_untrapped);
    chooser.exec();
}

void OptionsDialog::cmd_opt_br_mus_Click()
{
    MusicChooser chooser(this, *m_musicFile, m_app, m_services, m_untrapped);
    chooser.exec();
}

void OptionsDialog::Command1_Click()
{
    // The Sounds dialog saves its own choices, so this dialog's Cancel does not undo them.
    SoundsDialog sounds(this, m_v, m_app, m_services, m_untrapped);
    sounds.exec();
}

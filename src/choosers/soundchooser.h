// The sound-file chooser `soundfile` of editions that let the player choose the sound effects: picks one
// of them for the Sounds dialog, and can play each file as it is selected.
#pragma once

#include "choosers/filechooser.h"

#include <memory>

class MediaControl;
class QCheckBox;

class SoundChooser : public FileChooser {
    Q_OBJECT
public:
    // OK writes the chosen path into `box`.
    SoundChooser(QWidget* owner, QLineEdit& box, const AppInfo& app, Services& services, UntrappedErrors& untrapped);
    ~SoundChooser() override;

    // The opening steps; the constructor runs them.
    void Form_Load();
    // A choice in the type list.
    void soundfile_filetype_Click();
    // A file selected: heard at once when Auto play is ticked.
    void soundfile_file_Click();
    void cmd_soundfile_ok_Click();
    void cmd_soundfile_cancel_Click();

    TypeList* soundfile_filetype() const { return m_filetype; }
    QCheckBox* autoplay() const { return m_autoplay; }
    MediaControl& prelis() const { return *m_prelis; }

private:
    std::unique_ptr<MediaControl> m_prelis;
    TypeList* m_filetype = nullptr;
    QCheckBox* m_autoplay = nullptr;
};

// The sound-file chooser.
#include "choosers/soundchooser.h"

#include "platform/appinfo.h"
#include "choosers/filelist.h"
#include "sound/mediacontrol.h"
#include "platform/services.h"
#include "choosers/typelist.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

SoundChooser::SoundChooser(QWidget* owner, QLineEdit& box, const AppInfo& app, Services& services,
                           UntrappedErrors& untrapped)
    : FileChooser(owner, box,
                  {.name = "soundfile",
                   .design = app.edition().choosers.sound,
                   .driveList = "soundsfile_drive",
                   .folderList = "soundfile_dir",
                   .fileList = "soundfile_file",
                   .closeBox = true,
                   .driveErrorReport = false},
                  app, services, untrapped),
      m_prelis(services.media.create(MediaKind::Wave))
{
    // The list's chosen index picks the file pattern in soundfile_filetype_Click.
    m_filetype = addTypeList(QStringLiteral("soundfile_filetype"));
    handle(m_filetype, &TypeList::currentIndexChanged, &SoundChooser::soundfile_filetype_Click);
    addButton(QStringLiteral("cmd_soundfile_ok"), &SoundChooser::cmd_soundfile_ok_Click)->setDefault(true);
    addButton(QStringLiteral("cmd_soundfile_cancel"), &SoundChooser::cmd_soundfile_cancel_Click);
    const ChooserControl* tick = control(QStringLiteral("autoplay"));
    // The Auto play box takes its caption, tip and place from the edition's control named
    // autoplay.
    m_autoplay = placed(new QCheckBox(tick->text, this), tick->name);
    m_autoplay->setToolTip(tick->tip);
    handle(fileList(), &FileList::fileSelected, &SoundChooser::soundfile_file_Click);
    // Runs last, since it ticks m_autoplay and sets the file list's pattern, both made above.
    Form_Load();
}

// Defined here rather than in the header, where MediaControl is only declared, because the
// unique_ptr's deleter needs the complete type.
SoundChooser::~SoundChooser() = default;

void SoundChooser::Form_Load()
{
    m_autoplay->setChecked(true);
    // Matches the first case of soundfile_filetype_Click, so the list opens on .wav files.
    fileList()->setPattern(QStringLiteral("*.wav"));
}

void SoundChooser::soundfile_filetype_Click()
{
    // An emptied field gives -1 and so falls to the default: -1 and 2 both show *.snd files.
    switch (m_filetype->chosenEntry()) {
    case 0: fileList()->setPattern(QStringLiteral("*.wav")); break;
    case 1: fileList()->setPattern(QStringLiteral("*.au")); break;
    default: fileList()->setPattern(QStringLiteral("*.snd")); break;
    }
}

void SoundChooser::soundfile_file_Click()
{
    if (!m_autoplay->isChecked())
        return;
    // Stopping first ends the previously selected file before the newly selected one starts.
    m_prelis->stop();
    m_prelis->play(chosenPath(true));
}

void SoundChooser::cmd_soundfile_ok_Click()
{
    // Writes the chosen path into the box given to the constructor, then closes as Accepted.
    fillBox(false);
    accept();
}

void SoundChooser::cmd_soundfile_cancel_Click()
{
    reject();
}

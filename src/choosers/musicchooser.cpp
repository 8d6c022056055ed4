// The music-file chooser.
#include "choosers/musicchooser.h"

#include "platform/appinfo.h"
#include "choosers/filelist.h"
#include "choosers/folderlist.h"
#include "choosers/typelist.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Lays out the labels, the type list and both buttons, connects their handlers, and then runs
// Form_Load. The chooser is therefore already placed on its folders and pattern before the caller
// shows it.
MusicChooser::MusicChooser(QWidget* owner, QLineEdit& box, const AppInfo& app, Services& services,
                           UntrappedErrors& untrapped)
    : FileChooser(owner, box,
                  {.name = "mid_file_dialog",
                   .design = app.edition().choosers.music,
                   .driveList = "Drive1",
                   .folderList = "Dir1",
                   .fileList = "File1",
                   .closeBox = false,
                   .driveErrorReport = app.edition().choosers.driveErrorReport},
                  app, services, untrapped)
{
    for (const char* label : {"Label1", "Label2", "Label3", "Label4"})
        addLabel(QLatin1String(label), Qt::AlignHCenter);
    m_combo = addTypeList(QStringLiteral("Combo1"));
    // Both a new choice and any typing in the type list's edit field run Combo1_Click. The pattern
    // then follows chosenEntry() either way.
    handle(m_combo, &TypeList::currentIndexChanged, &MusicChooser::Combo1_Click);
    handle(m_combo, &TypeList::editTextChanged, &MusicChooser::Combo1_Click);
    addButton(QStringLiteral("Command1"), &MusicChooser::Command1_Click)->setDefault(true);
    addButton(QStringLiteral("Command2"), &MusicChooser::Command2_Click);
    handle(fileList(), &FileList::fileDoubleClicked, &MusicChooser::File1_DblClick);
    Form_Load();
}

void MusicChooser::Form_Load()
{
    // The type list starts on its first entry, which Combo1_Click maps to *.mid. This holds even
    // for editions that do not open at the box's path.
    m_combo->setCurrentIndex(0);
    if (!choosers().opensAtBoxPath)
        return;
    // The folder list opens on the installation's midi folder, or on the installation folder when
    // that cannot be shown. The file list starts on the installation folder and moves to the box's
    // folder below only when the box names one.
    folderList()->setPath(folderOr(m_app.path(QStringLiteral("\\midi")), m_app.installFolder()));
    fileList()->setFolder(m_app.installFolder());
    const QString musicPath = box().text();
    // A folder that cannot be shown leaves the file list with the folder list.
    if (m_paths.lastSeparator(musicPath) > 0)
        fileList()->setFolder(folderOr(m_paths.folderOf(musicPath), folderList()->path()));
    fileList()->setPattern(QStringLiteral("*.mid"));
}

void MusicChooser::Combo1_Click()
{
    // Entry 0 gives *.mid, and every other value gives *.rmi.
    fileList()->setPattern(m_combo->chosenEntry() == 0 ? QStringLiteral("*.mid") : QStringLiteral("*.rmi"));
}

void MusicChooser::File1_DblClick()
{
    // In editions without this flag, a double click only selects the file.
    if (choosers().doubleClickAcceptsMusic)
        Command1_Click();
}

void MusicChooser::Command1_Click()
{
    // The path is built in the folder the file list shows, which is where the selected file is.
    fillBox(choosers().doubledSeparatorAtRoot);
    // The box is filled before accept(), so it already holds the path when the dialog closes.
    accept();
}

void MusicChooser::Command2_Click()
{
    reject();
}

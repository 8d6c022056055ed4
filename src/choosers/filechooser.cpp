// The choosers' shared window and list linkage.
#include "choosers/filechooser.h"

#include "platform/appinfo.h"
#include "choosers/driveerror.h"
#include "choosers/drivelist.h"
#include "choosers/filelist.h"
#include "choosers/folderlist.h"
#include "platform/nativepath.h"
#include "platform/prompter.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "choosers/typelist.h"
#include "choosers/volumes.h"
#include "platform/windowplacement.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

FileChooser::FileChooser(QWidget* owner, QLineEdit& box, const ChooserSetup& setup, const AppInfo& app,
                         Services& services, UntrappedErrors& untrapped)
    : QDialog(owner),
      m_app(app),
      m_services(services),
      m_untrapped(untrapped),
      m_volumes(services.volumes),
      m_box(box),
      m_setup(setup)
{
    setObjectName(QLatin1String(setup.name));
    setWindowTitle(setup.design.title);
    // With only the title hint there are no window buttons; the close button is added only where
    // the setup asks for it.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (setup.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // The design gives sizes and places in twips; they are turned into pixels here and in placed.
    setFixedSize(twipsSize(setup.design.place.width(), setup.design.place.height()));
    placeWindow(this, setup.design.placement, setup.design.place.topLeft(), owner);

    // The folder list comes first because the file and drive lists take their starting values from
    // its path.
    m_folders = placed(new FolderList(m_volumes, this), QLatin1String(setup.folderList));
    m_files = placed(new FileList(this), QLatin1String(setup.fileList));
    m_drives = placed(new DriveList(m_volumes, this), QLatin1String(setup.driveList));

    // Starts in the working folder where it can be shown, else in the root, else wherever the
    // folder list already is.
    m_folders->setPath(folderOr(m_volumes.workingFolder(), QDir::rootPath()));
    m_files->setFolder(m_folders->path());
    m_drives->setDrive(m_volumes.volumeOf(m_folders->path()));
    // Connected only after the lists have their starting values, so setting them fires neither
    // handler.
    handle(m_drives, &DriveList::currentIndexChanged, &FileChooser::driveChange);
    handle(m_folders, &FolderList::pathChanged, &FileChooser::folderChange);
}

const ChooserDesign& FileChooser::choosers() const
{
    return m_app.edition().choosers;
}

const ChooserControl* FileChooser::control(const QString& name) const
{
    // The first control with the name wins; where there is none, addLabel, makeButton and
    // addTypeList return null, and placed names the widget but leaves its geometry.
    for (const ChooserControl& c : m_setup.design.controls) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

QLabel* FileChooser::addLabel(const QString& name, Qt::Alignment alignment)
{
    const ChooserControl* design = control(name);
    if (!design)
        return nullptr;
    auto* label = placed(new QLabel(design->text, this), name);
    // Top alignment is added to whatever horizontal alignment the caller asks for.
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

QPushButton* FileChooser::makeButton(const QString& name)
{
    const ChooserControl* design = control(name);
    return design ? placed(new QPushButton(design->text, this), name) : nullptr;
}

TypeList* FileChooser::addTypeList(const QString& name)
{
    const ChooserControl* design = control(name);
    if (!design)
        return nullptr;
    auto* list = placed(new TypeList(design->entries, this), name);
    // With no entry chosen, the edit text can show the design's own text rather than an entry's.
    list->setCurrentIndex(-1);
    list->setEditText(design->text);
    return list;
}

void FileChooser::driveChange()
{
    // setPath runs only when enter returns, so a throw leaves the folder list where it was; the
    // catch then takes the edition's report handler, the edition's drive-not-ready texts, or the
    // error's own box, in that order.
    try {
        m_folders->setPath(m_volumes.enter(m_drives->drive()));
    } catch (const RuntimeError& error) {
        // The lists keep the folder they showed; the drive list keeps the drive just chosen.
        if (m_setup.driveErrorReport)
            reportDriveError(error, m_services.prompter, m_services.shell, this);
        else if (error.number() == errnum::DeviceUnavailable)
            m_services.prompter.ask(choosers().driveNotReady, choosers().driveNotReadyTitle, BoxIcon::None,
                                    BoxButtons::Ok, this);
        else
            showErrorBox(error, choosers().errorTitle, m_services.prompter, this);
    }
}

void FileChooser::folderChange()
{
    m_files->setFolder(m_folders->path());
    // The tree reaches folders of other volumes mounted inside it; the drive list names the one shown.
    const QSignalBlocker quiet(m_drives);
    // The blocker, held to the end of the method, keeps this setDrive from firing driveChange,
    // which would move the folder list to that drive's current folder.
    m_drives->setDrive(m_volumes.volumeOf(m_folders->path()));
}

QString FileChooser::folderOr(const QString& text, const QString& fallback) const
{
    // The text is tried first, then the fallback; a candidate that does not resolve to a folder,
    // or that throws, passes on to the next.
    for (const QString& candidate : {text, fallback}) {
        try {
            if (const QString folder = m_folders->resolve(candidate); isFolder(folder))
                return folder;
        } catch (const RuntimeError&) {
            // A drive that cannot be entered: try the next.
        }
    }
    // Neither one could be shown: the folder list stays where it is.
    return m_folders->path();
}

QString FileChooser::chosenPath(bool separatorAlways) const
{
    // The file list's folder, not the folder list's; the two agree once folderChange has run.
    const QString& folder = m_files->folder();
    const QString name = m_files->fileName();
    return separatorAlways ? m_paths.joinedAlways(folder, name) : m_paths.joined(folder, name);
}

void FileChooser::fillBox(bool separatorAlways)
{
    m_box.setText(chosenPath(separatorAlways));
}

void FileChooser::showError(int errorNumber)
{
    // The error is made from its number alone, so the box shows that number's own description.
    showErrorBox(RuntimeError(errorNumber), choosers().errorTitle, m_services.prompter, this);
}

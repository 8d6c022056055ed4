// The picture chooser.
#include "choosers/picturechooser.h"

#include "platform/appinfo.h"
#include "choosers/drivelist.h"
#include "choosers/filelist.h"
#include "choosers/folderlist.h"
#include "choosers/previewloader.h"
#include "platform/prompter.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "choosers/typelist.h"
#include "choosers/volumes.h"
#include "game/variabler.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The type entry a picture's ending chooses: 0 bitmap, 1 JPEG, -1 none.
int typeOfEnding(const QString& path)
{
    // Only the last three characters are compared, ignoring case. For example, "Sky.JPG" gives
    // "jpg" and so 1, while "a.jpeg" gives "peg" and so -1.
    const QString ending = path.right(3).toLower();
    if (ending == QLatin1String("bmp"))
        return 0;
    return ending == QLatin1String("jpg") ? 1 : -1;
}
}

PictureChooser::PictureChooser(QWidget* owner, QLineEdit& box, Variabler& v, const AppInfo& app, Services& services,
                               UntrappedErrors& untrapped)
    : FileChooser(owner, box,
                  {.name = "Pic_file_dialog",
                   .design = app.edition().choosers.picture,
                   .driveList = "Drive1",
                   .folderList = "Dir1",
                   .fileList = "File1",
                   .closeBox = false,
                   .driveErrorReport = app.edition().choosers.driveErrorReport},
                  app, services, untrapped),
      m_v(v),
      m_loader(new PreviewLoader(this))
{
    for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        addLabel(QLatin1String(label));
    // Scaled contents stretch whatever pixmap the loader delivers to fill the framed label.
    m_preview = addLabel(QStringLiteral("preview"));
    m_preview->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_preview->setScaledContents(true);
    addButton(QStringLiteral("cmd_picdlg_ok"), &PictureChooser::cmd_picdlg_ok_Click)->setDefault(true);
    addButton(QStringLiteral("Command1"), &PictureChooser::Command1_Click);
    m_ft = addTypeList(QStringLiteral("ft"));
    // When addTypeList gives no list, ft_Click is never connected. openAtBoxPath also skips
    // choosing a type in that case.
    if (m_ft)
        handle(m_ft, &TypeList::currentIndexChanged, &PictureChooser::ft_Click);
    handle(fileList(), &FileList::fileSelected, &PictureChooser::File1_Click);
    // Only in editions with this flag does each folder change go into pic_folder, which
    // openOnPicFolder reads back the next time the chooser opens.
    if (choosers().picFolderRemembered)
        connect(folderList(), &FolderList::pathChanged, this, [this] { m_v.pic_folder = folderList()->path(); });
    connect(m_loader, &PreviewLoader::loaded, this,
            [this](const QImage& picture) { m_preview->setPixmap(QPixmap::fromImage(picture)); });
    // Failures from the loader are reported through previewFailed, run inside m_untrapped.guard.
    connect(m_loader, &PreviewLoader::failed, this,
            [this](int errorNumber) { m_untrapped.guard([&] { previewFailed(errorNumber); }); });
    Form_Load();
}

void PictureChooser::Form_Load()
{
    const QString boxPath = box().text();
    if (choosers().opensAtBoxPath)
        openAtBoxPath(boxPath);
    else
        openOnPicFolder(boxPath);
}

void PictureChooser::openAtBoxPath(const QString& boxPath)
{
    fileList()->setPattern(QStringLiteral("*.bmp"));
    // A box that names no folder that can be shown opens on the installation's pictures.
    const QString pictures = m_app.path(QStringLiteral("\\pic"));
    // For example, a box holding "a.bmp" has no separator and opens on the installation's
    // pictures. If the named folder cannot be shown, folderOr falls back to those pictures too.
    const QString named = m_paths.lastSeparator(boxPath) > 0 ? m_paths.folderOf(boxPath) : pictures;
    const QString folder = folderOr(named, pictures);
    fileList()->setFolder(folder);
    folderList()->setPath(folder);
    // The opening preview shows the game's current picture without reporting a failure.
    showPreview(m_v.current_picture, false);
    // A box ending in jpg switches the type list to JPEG, which can change the file list's
    // pattern. selectWhenRead must come after this, because showing another pattern drops the wish
    // to select.
    if (const int type = typeOfEnding(boxPath); m_ft && type >= 0)
        m_ft->setCurrentIndex(type);
    fileList()->selectWhenRead(m_paths.nameOf(boxPath));
}

void PictureChooser::openOnPicFolder(const QString& boxPath)
{
    const bool namesFolder = m_paths.lastSeparator(boxPath) > 0;
    // When the box names no folder, the file list keeps the folder it had. The folder list below
    // opens separately, on the remembered pic_folder or the installation's pictures.
    if (namesFolder)
        fileList()->setFolder(folderOr(m_paths.folderOf(boxPath), fileList()->folder()));
    fileList()->setPattern(QStringLiteral("*.bmp"));
    folderList()->setPath(folderOr(m_v.pic_folder, m_app.path(QStringLiteral("\\pic"))));
    // The drive list is set to the volume of the box's path, not to that of the folder list.
    if (namesFolder)
        driveList()->setDrive(m_volumes.volumeOf(boxPath));
    showPreview(m_v.current_picture, false);
}

void PictureChooser::ft_Click()
{
    switch (m_ft->chosenEntry()) {
    case 0: fileList()->setPattern(QStringLiteral("*.bmp")); break;
    case 1: fileList()->setPattern(QStringLiteral("*.jpg")); break;
    // Any other entry leaves the pattern as it is.
    default: break;
    }
}

void PictureChooser::File1_Click()
{
    // An empty name means nothing is selected, so no preview is loaded. A chosen file's failure is
    // reported, unlike the opening preview's.
    if (!fileList()->fileName().isEmpty())
        showPreview(chosenPath(choosers().doubledSeparatorAtRoot), true);
}

void PictureChooser::showPreview(const QString& path, bool reportFailure)
{
    // Decoded no larger than the frame shows it.
    m_loader->load(path, m_preview->contentsRect().size() * m_preview->devicePixelRatioF(), reportFailure);
}

bool PictureChooser::previewBusy() const
{
    return m_loader->busy();
}

void PictureChooser::previewFailed(int errorNumber)
{
    // An unreadable picture gets the edition's warning box. Every other error number goes to
    // showError.
    if (errorNumber == errnum::InvalidPicture)
        m_services.prompter.ask(choosers().previewWarning, choosers().previewWarningTitle, BoxIcon::Exclamation,
                                BoxButtons::Ok, this);
    else
        showError(errorNumber);
}

void PictureChooser::cmd_picdlg_ok_Click()
{
    // The box is filled with the chosen path before accept(), as in the music chooser.
    fillBox(choosers().doubledSeparatorAtRoot);
    accept();
}

void PictureChooser::Command1_Click()
{
    reject();
}

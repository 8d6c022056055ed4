// Drives' current folders, and the machine's volumes through QStorageInfo.
#include "volumes.h"

#include "chooserpaths.h"
#include "runtimeerror.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {
QStringList rootsOf(const QList<Volume>& volumes)
{
    QStringList roots;
    for (const Volume& volume : volumes)
        roots << volume.root;
    return roots;
}
}

QList<Volume> Volumes::list()
{
    const QList<Volume> volumes = mounted();
    m_roots = rootsOf(volumes);
    return volumes;
}

QString Volumes::volumeOf(const QString& path) const
{
    if (m_roots.isEmpty())
        m_roots = rootsOf(mounted());
    return ChooserPaths().driveOf(path, m_roots);
}

QString Volumes::enter(const QString& root)
{
    check(root);
    const QString folder = m_currentFolders.value(root);
    return QFileInfo(folder).isDir() ? folder : root;
}

void Volumes::remember(const QString& folder)
{
    m_currentFolders.insert(volumeOf(folder), folder);
}

namespace {
class StorageVolumes final : public Volumes {
public:
protected:
    QList<Volume> mounted() const override
    {
        QList<Volume> volumes;
        for (const QStorageInfo& info : QStorageInfo::mountedVolumes())
            volumes.append({info.rootPath(), info.name()});
        std::sort(volumes.begin(), volumes.end(), [](const Volume& a, const Volume& b) {
            const bool aRoot = a.root == QDir::rootPath();
            const bool bRoot = b.root == QDir::rootPath();
            return aRoot != bRoot ? aRoot : a.root < b.root;
        });
        return volumes;
    }

public:
    void check(const QString& root) const override
    {
        const QStorageInfo info(root);
        if (!info.isValid() || info.rootPath() != root)
            throw RuntimeError(errnum::DeviceUnavailable);
        if (!info.isReady())
            throw RuntimeError(errnum::DiskNotReady);
        if (!QDir(root).isReadable())
            throw RuntimeError(QFileInfo::exists(root) ? errnum::PathFileAccess : errnum::PathNotFound);
    }
};
}

Volumes& systemVolumes()
{
    static StorageVolumes volumes;
    return volumes;
}

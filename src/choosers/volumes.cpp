// Drives' current folders.
#include "choosers/volumes.h"

#include "choosers/chooserpaths.h"
#include "platform/nativepath.h"

QStringList Volumes::list()
{
    // Refreshes the cache that volumeOf reads.
    m_roots = mounted();
    return m_roots;
}

QString Volumes::volumeOf(const QString& path) const
{
    // Reads the drives only when no list has been read yet, so many calls cost one read.
    if (m_roots.isEmpty())
        m_roots = mounted();
    return ChooserPaths().driveOf(path, m_roots);
}

QString Volumes::enter(const QString& root)
{
    check(root);
    const QString folder = m_currentFolders.value(root);
    return isFolder(folder) ? folder : root;
}

void Volumes::remember(const QString& folder)
{
    // Keyed by the drive's root, so enter() finds it.
    m_currentFolders.insert(volumeOf(folder), folder);
}

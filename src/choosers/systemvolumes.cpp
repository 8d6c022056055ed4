// This machine's drives.
#include "choosers/systemvolumes.h"

#include "choosers/mounttable.h"
#include "platform/nativepath.h"
#include "platform/runtimeerror.h"

#include <QFile>

#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

SystemVolumes::SystemVolumes(QString mountTable, QString home)
    : m_mountTable(std::move(mountTable)), m_home(std::move(home))
{
}

QStringList SystemVolumes::mounted() const
{
    QFile table(m_mountTable);
    // Without a mount table there are still the root and the home folder.
    const QByteArray text = table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
    return userDrives(parseMountTable(text), m_home);
}

void SystemVolumes::check(const QString& root) const
{
    // A drive unmounted since the list was read is gone, as a drive without its disk is.
    if (!mounted().contains(root))
        throw RuntimeError(errnum::DeviceUnavailable);
    const QByteArray path = nativePath(root);
    struct statvfs info {};
    if (statvfs(path.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw RuntimeError(errnum::PathNotFound);
        throw RuntimeError(errno == EACCES ? errnum::PathFileAccess : errnum::DiskNotReady);
    }
    if (access(path.constData(), R_OK | X_OK) != 0)
        throw RuntimeError(errnum::PathFileAccess);
}

QString SystemVolumes::workingFolder() const
{
    return currentFolder();
}

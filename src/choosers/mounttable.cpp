// Reading the mount table and choosing the drives from it.
#include "choosers/mounttable.h"

#include "platform/nativepath.h"

#include <QSet>

#include <algorithm>

namespace {
// File systems that hold no player's files.
const QSet<QString> notStorage = {
    // the kernel's views
    "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts", "devtmpfs", "efivarfs",
    "fusectl", "hugetlbfs", "mqueue", "nsfs", "proc", "pstore", "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",
    "tracefs",
    // memory, containers and the desktop's runtime
    "tmpfs", "ramfs", "overlay", "fuse.gvfsd-fuse", "fuse.portal",
    // read-only images that package systems mount (snaps)
    "squashfs", "erofs",
};

// Where removable media and a user's own mounts appear.
const QStringList userPlaces = {"/media", "/run/media", "/mnt", "/home"};
// The system's own folders: a file system mounted there belongs to the system.
const QStringList systemPlaces = {"/boot", "/dev", "/efi", "/etc", "/opt", "/proc", "/root", "/run", "/snap",
                                  "/srv", "/sys", "/tmp", "/usr", "/var"};

bool isUnder(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool isUserStorage(const MountEntry& entry, const QString& home)
{
    if (notStorage.contains(entry.type))
        return false;
    const auto under = [&](const QString& place) { return isUnder(entry.mountPoint, place); };
    return (!home.isEmpty() && under(home)) || std::any_of(userPlaces.begin(), userPlaces.end(), under)
        || std::none_of(systemPlaces.begin(), systemPlaces.end(), under);
}

// A mount point with its octal escapes (\040 for a space, \134 for a backslash) restored.
QString unescaped(const QByteArray& field)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const bool escape = field[i] == '\\' && i + 3 < field.size()
            && std::all_of(field.begin() + i + 1, field.begin() + i + 4, [](char c) { return c >= '0' && c <= '7'; });
        if (escape) {
            bytes += char(field.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            bytes += field[i];
        }
    }
    return pathFromNative(bytes);
}
}

QList<MountEntry> parseMountTable(const QByteArray& table)
{
    QList<MountEntry> entries;
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 3)
            entries.append({unescaped(fields[1]), QString::fromUtf8(fields[2])});
    }
    return entries;
}

QStringList userDrives(const QList<MountEntry>& mounts, const QString& home)
{
    QStringList drives = {QStringLiteral("/")};
    if (!home.isEmpty())
        drives << home;
    QStringList storage;
    for (const MountEntry& entry : mounts) {
        if (entry.mountPoint.startsWith(QLatin1Char('/')) && isUserStorage(entry, home))
            storage << entry.mountPoint;
    }
    storage.sort();
    drives << storage;
    drives.removeDuplicates();
    return drives;
}

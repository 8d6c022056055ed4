// The system's mount table, and which of its entries a player would open as a drive.
#pragma once

#include <QList>
#include <QString>

struct MountEntry {
    QString mountPoint;
    QString type;
};

// The entries of a mount table in the form of /proc/self/mounts, with the escaped characters of its
// mount points (a space as \040) restored.
QList<MountEntry> parseMountTable(const QByteArray& table);

// The drives of a Linux desktop as its user means them: the root folder always, even where it is not a
// mount point (a chroot, a container), then the home folder, then the mounted storage a user would open
// (also what the user mounts inside the home folder), each once. System, pseudo, runtime and read-only image file systems are left out.
QStringList userDrives(const QList<MountEntry>& mounts, const QString& home);

// The drive list.
#include "drivelist.h"

#include "volumes.h"

DriveList::DriveList(Volumes& volumes, QWidget* parent) : QComboBox(parent)
{
    for (const Volume& volume : volumes.list()) {
        const QString shown = volume.name.isEmpty() ? volume.root : QStringLiteral("%1  [%2]").arg(volume.root, volume.name);
        addItem(shown, volume.root);
    }
}

QString DriveList::drive() const
{
    return currentData().toString();
}

void DriveList::setDrive(const QString& root)
{
    if (const int index = findData(root); index >= 0)
        setCurrentIndex(index);
}

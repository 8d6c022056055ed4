// The drive list.
#include "choosers/drivelist.h"

#include "platform/nativepath.h"
#include "choosers/volumes.h"

DriveList::DriveList(Volumes& volumes, QWidget* parent) : QComboBox(parent)
{
    // Each item shows the root in its displayed form but keeps the root itself as its data, which
    // drive and setDrive compare against.
    for (const QString& root : volumes.list())
        addItem(shownPath(root), root);
}

QString DriveList::drive() const
{
    return currentData().toString();
}

void DriveList::setDrive(const QString& root)
{
    // findData gives -1 for a root not listed, which leaves the current item alone.
    if (const int index = findData(root); index >= 0)
        setCurrentIndex(index);
}

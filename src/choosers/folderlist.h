// A chooser's folder list: the folder tree of one volume, opened down to its one current folder. Folders
// are read away from the window's thread, so a folder of many thousands never freezes the window.
#pragma once

#include "choosers/chooserpaths.h"

#include <QTreeWidget>

class Volumes;

class FolderList : public QTreeWidget {
    Q_OBJECT
public:
    FolderList(Volumes& volumes, QWidget* parent);

    // The current folder, a full path that ends in a separator only at the root.
    const QString& path() const { return m_path; }
    // The folder a text stands for: a bare drive stands for that drive's current folder. Raises the
    // drive's error when it cannot be entered.
    QString resolve(const QString& text) const;
    // Makes a folder current; a bare drive stands for its current folder. Raises 76 for a folder that
    // does not exist, and the drive's error for a drive that cannot be entered.
    void setPath(const QString& text);
    // True while subfolders are being read.
    bool reading() const { return m_readings > 0; }

signals:
    // The current folder changed, by the player or by setPath().
    void pathChanged();

private:
    QTreeWidgetItem* openedDownTo(const QString& folder);
    QTreeWidgetItem* itemOf(const QString& folder) const;
    QTreeWidgetItem* newItem(const QString& folder, const QString& text) const;
    QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const QString& name);
    void read(QTreeWidgetItem* item);
    void addChildren(QTreeWidgetItem* parent, const QStringList& names);
    void showCurrent();
    void chosenByPlayer(QTreeWidgetItem* item);

    Volumes& m_volumes;
    ChooserPaths m_paths;
    QString m_path;
    bool m_showing = false;
    int m_readings = 0;
};

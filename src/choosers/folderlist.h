// A chooser's folder list: the folder tree of one volume, opened down to its one current folder.
#pragma once

#include "chooserpaths.h"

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

signals:
    // The current folder changed, by the player or by setPath().
    void pathChanged();

private:
    QTreeWidgetItem* itemFor(const QString& folder);
    QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const QString& name);
    void fill(QTreeWidgetItem* item);
    void chosenByPlayer(QTreeWidgetItem* item);

    Volumes& m_volumes;
    ChooserPaths m_paths;
    QString m_path;
    bool m_showing = false;
};

// The drives of the choosers' drive lists and the program's current folder: a port, so tests can lay them
// out, fail a drive change and say where the choosers start.
#pragma once

#include <QHash>
#include <QStringList>

class Volumes {
public:
    virtual ~Volumes() = default;

    // The drives' roots afresh, the root folder first, as a chooser's drive list reads them when it opens.
    QStringList list();
    // Raises the error of a drive that cannot be entered now: 68 when it is gone, 71 when it is
    // not ready, 75 or 76 when its root cannot be read.
    virtual void check(const QString& root) const = 0;
    // The program's current folder, where a chooser's lists start.
    virtual QString workingFolder() const = 0;

    // The root of the drive that holds path, among the drives read last; empty for none.
    QString volumeOf(const QString& path) const;
    // Changes to a drive: its current folder, which is its root unless a chooser has shown another
    // of its folders in this run. Raises as check() does.
    QString enter(const QString& root);
    // Takes note of the folder a chooser shows, as its drive's current folder.
    void remember(const QString& folder);

protected:
    virtual QStringList mounted() const = 0;

private:
    mutable QStringList m_roots; // read once for all the paths a chooser places, as reading them is slow
    QHash<QString, QString> m_currentFolders;
};

// The machine's volumes as the choosers' drive lists show them: a port, so tests can fail a drive change.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

struct Volume {
    QString root; // where it is mounted
    QString name; // its label; may be empty
};

class Volumes {
public:
    virtual ~Volumes() = default;

    // Reads the mounted volumes afresh, the root volume first, as a chooser's drive list does when it opens.
    QList<Volume> list();
    // Raises the error of a volume that cannot be entered now: 68 when it is gone, 71 when it is
    // not ready, 75 or 76 when its root cannot be read.
    virtual void check(const QString& root) const = 0;

    // The root of the volume that holds path, among the volumes read last; empty for none.
    QString volumeOf(const QString& path) const;
    // Changes to a drive: its current folder, which is its root unless a chooser has shown another
    // of its folders in this run. Raises as check() does.
    QString enter(const QString& root);
    // Takes note of the folder a chooser shows, as its volume's current folder.
    void remember(const QString& folder);

protected:
    virtual QList<Volume> mounted() const = 0;

private:
    mutable QStringList m_roots; // read once for all the paths a chooser places, as reading them is slow
    QHash<QString, QString> m_currentFolders;
};

// The volumes of this machine, through QStorageInfo; one for the whole run, as drives' current
// folders are.
Volumes& systemVolumes();

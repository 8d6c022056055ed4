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

    // The mounted volumes, the root volume first.
    virtual QList<Volume> mounted() const = 0;
    // Raises the error of a volume that cannot be entered now: 68 when it is gone, 71 when it is
    // not ready, 75 or 76 when its root cannot be read.
    virtual void check(const QString& root) const = 0;

    // The root of the volume that holds path.
    QString volumeOf(const QString& path) const;
    // Changes to a drive: its current folder, which is its root unless a chooser has shown another
    // of its folders in this run. Raises as check() does.
    QString enter(const QString& root);
    // Takes note of the folder a chooser shows, as its volume's current folder.
    void remember(const QString& folder);

private:
    QHash<QString, QString> m_currentFolders;
};

// The volumes of this machine, through QStorageInfo; one for the whole run, as drives' current
// folders are.
Volumes& systemVolumes();

// The drives of this machine, from its mount table and the player's home folder, and the process's
// working folder.
#pragma once

#include "choosers/volumes.h"

class SystemVolumes final : public Volumes {
public:
    // The mount table is read from this file each time the drives are asked for.
    SystemVolumes(QString mountTable, QString home);

    void check(const QString& root) const override;
    QString workingFolder() const override;

protected:
    QStringList mounted() const override;

private:
    QString m_mountTable;
    QString m_home;
};

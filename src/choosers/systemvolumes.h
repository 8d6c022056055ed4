// The drives of this machine, from its mount table and the player's home folder.
#pragma once

#include "choosers/volumes.h"

class SystemVolumes final : public Volumes {
public:
    // The mount table is read from this file each time the drives are asked for.
    SystemVolumes(QString mountTable, QString home);

    void check(const QString& root) const override;

protected:
    QStringList mounted() const override;

private:
    QString m_mountTable;
    QString m_home;
};

// The machine's drives; one for the whole run, as drives' current folders are.
Volumes& systemVolumes();

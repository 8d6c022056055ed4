// Volumes a test lays out in temporary folders, any of which can be made to fail a drive change, and the
// program's current folder the test chooses.
#pragma once

#include "platform/runtimeerror.h"
#include "choosers/volumes.h"

#include <QMap>

class FakeVolumes final : public Volumes {
public:
    QStringList mounted() const override { return volumes; }
    QString workingFolder() const override { return working; }
    void check(const QString& root) const override
    {
        if (const int error = failures.value(root); error != 0)
            throw RuntimeError(error);
    }

    QStringList volumes;
    QMap<QString, int> failures; // root -> the error a change to it raises
    QString working;
};

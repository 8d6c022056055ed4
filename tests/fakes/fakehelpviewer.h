// A help viewer that records what it was asked to show.
#pragma once

#include "platform/helpviewer.h"

#include <QStringList>

class FakeHelpViewer final : public HelpViewer {
public:
    bool showContents(QWidget* owner, const QString& helpFile) override
    {
        shown << helpFile;
        lastOwner = owner;
        return canShow;
    }

    QStringList shown;
    QWidget* lastOwner = nullptr;
    bool canShow = true;
};

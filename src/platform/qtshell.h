// Outside programs through QProcess, links through QDesktopServices.
#pragma once

#include "platform/shell.h"

class QtShell final : public Shell {
public:
    void startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    void openLink(const QString& link) override;
};

// Starting outside programs and opening links, as a port.
#pragma once

#include <QString>
#include <QStringList>

class Shell {
public:
    virtual ~Shell() = default;
    // Starts a program detached; each argument reaches it as one argument, never through a shell.
    // A program that cannot be started is simply not started.
    virtual void startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) = 0;
    // Hands a mailto: or web link to the desktop's handler.
    virtual void openLink(const QString& link) = 0;
};

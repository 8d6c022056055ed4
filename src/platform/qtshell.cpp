// Outside programs through QProcess, links through QDesktopServices.
#include "platform/qtshell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

void QtShell::startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    // Starts the program detached from this process; whether it started is not passed back to the
    // caller.
    QProcess::startDetached(program, arguments, workingFolder);
}

void QtShell::openLink(const QString& link)
{
    QDesktopServices::openUrl(QUrl(link));
}

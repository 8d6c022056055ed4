// The drive-error handler and the plain error box.
#include "choosers/driveerror.h"

#include "platform/contact.h"
#include "platform/prompter.h"
#include "platform/runtimeerror.h"
#include "platform/shell.h"

QString errorReportLink()
{
    // The contact address, with a fixed subject as its query.
    return QStringLiteral("mailto:") + contactEmail() + QStringLiteral("?subject=Error report");
}

void reportDriveError(const RuntimeError& error, Prompter& prompter, Shell& shell, QWidget* owner)
{
    // A drive without a disk gets only the insert prompt and no report offer.
    if (error.number() == errnum::DeviceUnavailable) {
        prompter.ask(QStringLiteral("Insert a disk in the drive!"), QStringLiteral("Drive not ready!"), BoxIcon::None,
                     BoxButtons::Ok, owner);
        return;
    }
    // Any other error is shown first, titled with its number; the report offer follows, and only a
    // Yes opens the mail link through the shell.
    showErrorBox(error, QStringLiteral("Runtime error %1").arg(error.number()), prompter, owner);
    if (prompter.ask(QStringLiteral("Do you wan't to e-mail a bug report?"), QStringLiteral("Error trapping"),
                     BoxIcon::None, BoxButtons::YesNo, owner)
        == BoxAnswer::Yes)
        shell.openLink(errorReportLink());
}

void showErrorBox(const RuntimeError& error, const QString& title, Prompter& prompter, QWidget* owner)
{
    // The text is the error's own description, with the error icon and a single OK button.
    prompter.ask(error.description(), title, BoxIcon::Error, BoxButtons::Ok, owner);
}

// The Help and readme commands of the main window (English edition).
#include "info/helpcommands.h"

#include "platform/appinfo.h"
#include "info/commandcontext.h"
#include "platform/helpviewer.h"
#include "sound/playback.h"
#include "platform/prompter.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "game/variabler.h"

namespace {

// Joins the message lines with Windows-style line breaks.
const QString crlf = QStringLiteral("\r\n");

// Returns true only when the player answers Yes.
bool playerTurnsMusicOff(Prompter& prompter)
{
    const QString question = QStringList{QStringLiteral("If you wish to play the video clip"),
                                         QStringLiteral("in the help file then i recommand"),
                                         QStringLiteral("that you turn off the music"),
                                         QStringLiteral("You need go go to the options to start midi playback again"),
                                         QString(),
                                         QStringLiteral("Will you turn off the music now?")}
                                 .join(crlf);
    return prompter.ask(question, QStringLiteral("Turn off music?"), BoxIcon::None, BoxButtons::YesNo)
        == BoxAnswer::Yes;
}

} // namespace

void helpCommand(const CommandContext& context)
{
    const AppInfo& app = context.app;
    Prompter& prompter = context.services.prompter;
    // Only the music is stopped: the saved setting still starts it at the next start.
    if (context.v.music_enabled && playerTurnsMusicOff(prompter))
        context.playback.stopmidi();
    // The help sound plays in every case, including when the help file then fails to open.
    context.playback.playwave(app.path(QStringLiteral("\\sfx\\help.wav")));
    // showContents returns false when the file cannot be shown. The warning then names the
    // installation folder through its %1 placeholder.
    if (!context.services.help.showContents(context.owner, app.path(QStringLiteral("\\Kveng.hlp")))) {
        const ProblemTexts& texts = app.edition().problems;
        prompter.ask(texts.helpMissing.arg(app.installFolder()), texts.helpMissingTitle, BoxIcon::Exclamation,
                     BoxButtons::Ok);
    }
}

void readmeCommand(const CommandContext& context)
{
    const AppInfo& app = context.app;
    const QString readme = app.path(QStringLiteral("\\readme.txt"));
    try {
        // The bundled viewer gets the readme's full path as its only argument and starts in the
        // installation folder.
        context.services.shell.startProgram(app.path(QStringLiteral("\\Lesaro")), {readme}, app.installFolder());
    } catch (const RuntimeError& error) {
        Prompter& prompter = context.services.prompter;
        // File-not-found here means the viewer program itself is missing, so the message gives the
        // readme's path for the player to open by hand.
        if (error.number() == errnum::FileNotFound) {
            prompter.ask(QStringList{QStringLiteral("Notepad not installed!"), QString(), QStringLiteral("Open the file"),
                                     readme, QStringLiteral("in a wordprocessor")}
                             .join(crlf),
                         QStringLiteral("Notepad is missing!"), BoxIcon::Information, BoxButtons::Ok);
        } else {
            // Any other failure shows the error's description followed by its number.
            prompter.ask(error.description() + QLatin1Char(' ') + QString::number(error.number()),
                         QStringLiteral("Error"), BoxIcon::Error, BoxButtons::Ok);
        }
    }
}

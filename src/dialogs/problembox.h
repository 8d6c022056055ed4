// A failure the player should know of, without losing the game.
#pragma once

#include "prompter.h"
#include "runtimeerror.h"

// Shows the error and what it concerns in a box the player closes with OK.
inline void reportProblem(Prompter& prompter, const RuntimeError& error, const QString& subject)
{
    prompter.ask(error.description() + QLatin1String("\r\n\r\n") + subject, QStringLiteral("Error"),
                 BoxIcon::Exclamation, BoxButtons::Ok);
}

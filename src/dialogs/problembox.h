// A failure the player should know of, without losing the game.
#pragma once

#include "editions/edition.h"
#include "platform/prompter.h"
#include "platform/runtimeerror.h"

// Shows the error and what it concerns in a box the player closes with OK, titled in the edition's language.
inline void reportProblem(Prompter& prompter, const ProblemTexts& texts, const RuntimeError& error,
                          const QString& subject)
{
    prompter.ask(error.description() + QLatin1String("\r\n\r\n") + subject, texts.title, BoxIcon::Exclamation,
                 BoxButtons::Ok);
}

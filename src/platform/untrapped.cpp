// The run-time error report that ends the program.
#include "platform/untrapped.h"

#include "platform/programend.h"
#include "platform/prompter.h"

#include <cstdlib>

UntrappedErrors::UntrappedErrors(Prompter& prompter, ProgramEnd& programEnd, QString programName)
    : m_prompter(prompter), m_programEnd(programEnd), m_programName(std::move(programName))
{
}

void UntrappedErrors::report(const RuntimeError& error)
{
    m_prompter.ask(QStringLiteral("Run-time error '%1':\r\n\r\n%2").arg(error.number()).arg(error.description()),
                   m_programName, BoxIcon::Error, BoxButtons::Ok);
    m_programEnd.endNow(1);
    std::abort(); // a port that returned from endNow broke its promise
}

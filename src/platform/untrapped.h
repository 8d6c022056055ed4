// Errors that no handler traps: one report box with the number and description, then the end.
#pragma once

#include "platform/runtimeerror.h"

#include <QString>
#include <exception>

class Prompter;
class ProgramEnd;

class UntrappedErrors {
public:
    UntrappedErrors(Prompter& prompter, ProgramEnd& programEnd, QString programName);

    [[noreturn]] void report(const RuntimeError& error);

    // Runs an event handler's body so that no error escapes into Qt's event loop.
    template <class Body>
    void guard(Body&& body)
    {
        try {
            body();
        } catch (const RuntimeError& error) {
            report(error);
        } catch (const std::exception&) {
            report(RuntimeError(errnum::Internal));
        }
    }

private:
    Prompter& m_prompter;
    ProgramEnd& m_programEnd;
    QString m_programName;
};

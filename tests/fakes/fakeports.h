// Fakes of the small ports: shell, clock, "end the program now".
#pragma once

#include "platform/clock.h"
#include "platform/programend.h"
#include "platform/runtimeerror.h"
#include "platform/shell.h"
#include "platform/singleinstance.h"

#include <vector>

struct StartedProgram {
    QString program;
    QStringList arguments;
    QString workingFolder;
};

class FakeShell final : public Shell {
public:
    void startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override
    {
        if (failWith != 0)
            throw RuntimeError(failWith);
        started.push_back({program, arguments, workingFolder});
    }
    void openLink(const QString& link) override { links.push_back(link); }

    std::vector<StartedProgram> started;
    QStringList links;
    int failWith = 0; // an error the request raises, as a missing shell library would
};

// A clock that stands still unless a test moves it, and counts how often it is read.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double seconds = 43200.25) : now(seconds) {}
    double secondsSinceMidnight() const override
    {
        ++reads;
        return now;
    }

    double now;
    mutable int reads = 0;
};

// Thrown instead of ending the test process.
struct ProgramEnded {
    int exitCode;
};

class FakeProgramEnd final : public ProgramEnd {
public:
    [[noreturn]] void endNow(int exitCode) override { throw ProgramEnded{exitCode}; }
};

class FakeInstance final : public SingleInstance {
public:
    bool anotherCopyRunning() override { return otherCopy; }
    bool otherCopy = false;
};

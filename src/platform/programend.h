// "End the program now", as a port: no window runs its closing events, nothing more runs.
#pragma once

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    // Never returns.
    [[noreturn]] virtual void endNow(int exitCode) = 0;
};

// Ends the process at once; the operating system releases windows and the audio device.
class ProcessEnd final : public ProgramEnd {
public:
    [[noreturn]] void endNow(int exitCode) override;
};

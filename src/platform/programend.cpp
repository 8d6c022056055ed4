// Ends the process at once, without running destructors or closing events.
#include "platform/programend.h"

#include <cstdio>
#include <unistd.h>

void ProcessEnd::endNow(int exitCode)
{
    std::fflush(nullptr);
    ::_exit(exitCode);
}

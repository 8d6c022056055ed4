// Reads this process's memory figures from /proc, for the tests and benchmarks that watch memory.
#pragma once

#include <fstream>
#include <string>

// A line of /proc/self/status in kB: "VmHWM" is the peak resident memory, "VmRSS" the present one; -1 if absent.
inline long procStatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':'))
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

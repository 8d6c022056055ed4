// The program's one error value: a classic run-time error number with its standard description.
#pragma once

#include <QString>
#include <exception>

namespace errnum {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int Internal = 51;
constexpr int FileNotFound = 53;
constexpr int DeviceIO = 57;
constexpr int DiskFull = 61;
constexpr int DeviceUnavailable = 68;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPicture = 481;
}

// The standard description of an error number ("File not found" for 53).
QString errorDescription(int number);

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number) : m_number(number) {}
    int number() const { return m_number; }
    QString description() const { return errorDescription(m_number); }
    const char* what() const noexcept override { return "run-time error"; }

private:
    int m_number;
};

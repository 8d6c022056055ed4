// Standard descriptions of the run-time error numbers the program raises.
#include "platform/runtimeerror.h"

#include <map>

// Looks the number up in a fixed table; any number the table lacks falls back to the generic
// application-defined text, so every number gets some description.
QString errorDescription(int number)
{
    // A function-local static, built once on the first call and never changed afterwards, so
    // lookups need no lock.
    static const std::map<int, const char*> descriptions = {
        {errnum::InvalidCall, "Invalid procedure call or argument"},
        {errnum::Overflow, "Overflow"},
        {errnum::OutOfMemory, "Out of memory"},
        {errnum::Internal, "Internal error"},
        {errnum::FileNotFound, "File not found"},
        {errnum::DeviceIO, "Device I/O error"},
        {errnum::DiskFull, "Disk full"},
        {errnum::DeviceUnavailable, "Device unavailable"},
        {errnum::PermissionDenied, "Permission denied"},
        {errnum::DiskNotReady, "Disk not ready"},
        {errnum::PathFileAccess, "Path/File access error"},
        {errnum::PathNotFound, "Path not found"},
        {errnum::InvalidPropertyValue, "Invalid property value"},
        {errnum::InvalidPicture, "Invalid picture"},
    };
    const auto it = descriptions.find(number);
    // For example, 53 yields "File not found", while 52, which the table lacks, yields the
    // fallback text.
    return it != descriptions.end() ? QString::fromLatin1(it->second)
                                    : QStringLiteral("Application-defined or object-defined error");
}

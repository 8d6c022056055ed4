// The look before the open and the second look after it.
#include "platform/regularfile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {
OpenFailure failureOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return OpenFailure::Missing;
    case EACCES:
    case EPERM: return OpenFailure::Denied;
    case EISDIR: return OpenFailure::Folder;
    default: return OpenFailure::Other;
    }
}

OpenFailure kindFailure(const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return OpenFailure::None;
    return S_ISDIR(info.st_mode) ? OpenFailure::Folder : OpenFailure::NotRegular;
}
} // namespace

OpenedFile openRegularFile(const QByteArray& path)
{
    OpenedFile file;
    // The look first, so that a device is never opened at all.
    if (::stat(path.constData(), &file.info) != 0)
        return {-1, failureOf(errno), {}};
    if (const OpenFailure kind = kindFailure(file.info); kind != OpenFailure::None)
        return {-1, kind, file.info};
    // The file may have been swapped for a FIFO since: without O_NONBLOCK the open would wait for a writer.
    file.fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0)
        return {-1, failureOf(errno), file.info};
    if (::fstat(file.fd, &file.info) != 0 || kindFailure(file.info) != OpenFailure::None) {
        const OpenFailure kind = kindFailure(file.info);
        ::close(file.fd);
        return {-1, kind == OpenFailure::None ? OpenFailure::Other : kind, file.info};
    }
    ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
    return file;
}

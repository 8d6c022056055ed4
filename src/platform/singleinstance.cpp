// One running copy per program, recognised by a lock file.
#include "platform/singleinstance.h"

#include "platform/nativepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <cstdio>

#include <sys/stat.h>

namespace {
// Nothing, or a regular file: anything else at the lock's place is no lock of ours, and reading it could wait.
bool mayHoldALock(const QString& path)
{
    struct stat info {};
    return ::lstat(nativePath(path).constData(), &info) != 0 || S_ISREG(info.st_mode);
}
} // namespace

LockFileInstance::LockFileInstance(const QString& runtimeFolder, const QString& programName)
    : m_lock(runtimeFolder.isEmpty() ? nullptr
                                     : std::make_unique<QLockFile>(QDir(runtimeFolder).filePath(
                                           QStringLiteral("kivandi-%1.lock").arg(programName))))
{
    // Never treat a live copy's lock as stale by its age alone.
    if (m_lock)
        m_lock->setStaleLockTime(0);
}

LockFileInstance::~LockFileInstance() = default;

bool LockFileInstance::anotherCopyRunning()
{
    QString why = QStringLiteral("there is no runtime folder");
    if (m_lock && !mayHoldALock(m_lock->fileName())) {
        why = m_lock->fileName() + QStringLiteral(" is no file");
    } else if (m_lock) {
        QDir().mkpath(QFileInfo(m_lock->fileName()).absolutePath());
        if (m_lock->tryLock(0))
            return false;
        // Only a lock that names a live copy of this program means another copy: Qt takes over one whose
        // owner is gone, and a file it cannot read as a lock is none.
        qint64 pid = 0;
        QString host;
        QString app;
        if (m_lock->error() == QLockFile::LockFailedError && m_lock->getLockInfo(&pid, &host, &app))
            return true;
        why = m_lock->fileName()
            + (m_lock->error() == QLockFile::LockFailedError ? QStringLiteral(" holds no lock of ours")
               : m_lock->error() == QLockFile::PermissionError ? QStringLiteral(": permission denied")
                                                               : QStringLiteral(" cannot be written"));
    }
    std::fprintf(stderr, "%s: the lock that keeps a second copy from starting cannot be made (%s); starting without it.\n",
                 qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(why));
    return false;
}

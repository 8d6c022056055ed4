// One running copy per program, recognised by a lock file.
#include "singleinstance.h"

#include <QDir>
#include <QLockFile>

LockFileInstance::LockFileInstance(const QString& runtimeFolder, const QString& programName)
    : m_lock(std::make_unique<QLockFile>(QDir(runtimeFolder).filePath(QStringLiteral("kivandi-%1.lock").arg(programName))))
{
    // Never treat a live copy's lock as stale by its age alone.
    m_lock->setStaleLockTime(0);
}

LockFileInstance::~LockFileInstance() = default;

bool LockFileInstance::anotherCopyRunning()
{
    QDir().mkpath(QFileInfo(m_lock->fileName()).absolutePath());
    return !m_lock->tryLock(0);
}

// "Is another copy of this program running?", as a port.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // True when another copy already runs; otherwise this copy claims the place for its lifetime where it can.
    virtual bool anotherCopyRunning() = 0;
};

// A lock file per program in the user's runtime folder. The lock names its owner's process,
// so a copy that crashed leaves nothing stuck: the next start finds the owner gone. Where no lock can be made
// (no runtime folder, a full or read-only one, something else in the lock's place) the game starts all the
// same and says so on standard error: that is no sign of another copy.
class LockFileInstance final : public SingleInstance {
public:
    LockFileInstance(const QString& runtimeFolder, const QString& programName);
    ~LockFileInstance() override;
    bool anotherCopyRunning() override;

private:
    std::unique_ptr<QLockFile> m_lock;
};

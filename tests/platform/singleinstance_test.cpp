// One running copy per program: a lock that a second copy sees and a crashed copy does not leave stuck.
#include "platform/singleinstance.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SingleInstanceTest, ASecondCopyOfTheSameProgramIsSeen)
{
    QTemporaryDir runtime;
    auto first = std::make_unique<LockFileInstance>(runtime.path(), QStringLiteral("Mosaro"));
    EXPECT_FALSE(first->anotherCopyRunning());
    LockFileInstance second(runtime.path(), QStringLiteral("Mosaro"));
    EXPECT_TRUE(second.anotherCopyRunning());
    LockFileInstance otherEdition(runtime.path(), QStringLiteral("Raredudoz"));
    EXPECT_FALSE(otherEdition.anotherCopyRunning()) << "the editions do not exclude each other";
    first.reset();
    EXPECT_FALSE(second.anotherCopyRunning()) << "the place is free once the first copy ends";
}

TEST(SingleInstanceTest, ALockLeftByACrashedCopyIsTakenOver)
{
    QTemporaryDir runtime;
    QFile stale(runtime.filePath(QStringLiteral("kivandi-Mosaro.lock")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // A process number that no live process has, on this host.
    stale.write("2147483600\nMosaro\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    LockFileInstance next(runtime.path(), QStringLiteral("Mosaro"));
    EXPECT_FALSE(next.anotherCopyRunning());
}

} // namespace

// A runtime folder where the single-copy lock cannot be made: the game starts and says so on standard error;
// only a lock held by a live copy refuses the start.
#include "editions/edition.h"
#include "fakeports.h"
#include "fakeprompter.h"
#include "dialogs/secondcopy.h"
#include "platform/singleinstance.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

// The runtime folder is not created up front, so each case builds whatever should stand there.
class BadLockTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    FakePrompter prompter;
    FakeProgramEnd programEnd;

    QString runtime() const { return temp.filePath(QStringLiteral("runtime")); }
    // The lock file's name joins a fixed prefix with the edition name.
    QString lock() const { return runtime() + QStringLiteral("/kivandi-Mosaro.lock"); }

    // Starts the English edition's check with this runtime folder: true when the game may go on.
    bool starts(const QString& runtimeFolder, std::string& said)
    {
        // The instance lives only for this one check, so each case starts with a lock instance of
        // its own.
        LockFileInstance instance(runtimeFolder, QStringLiteral("Mosaro"));
        // Standard error is captured across the check, so the warning text can be inspected.
        testing::internal::CaptureStderr();
        bool went = true;
        try {
            // A refusal ends the program by throwing ProgramEnded; returning normally means the
            // game goes on.
            refuseSecondCopy(instance, prompter, programEnd, englishEdition().splash);
        } catch (const ProgramEnded&) {
            went = false;
        }
        said = testing::internal::GetCapturedStderr();
        return went;
    }
};

TEST_F(BadLockTest, ALockThatCannotBeMadeIsNoSecondCopy)
{
    struct Case {
        const char* what;
        std::function<QString()> make; // gives the runtime folder
    };
    // In every case the lock cannot be made or read as ours, and no live copy exists, so the game
    // must start without asking and print the warning.
    const Case cases[] = {
        {"a file where the runtime folder should be",
         [&] {
             QFile blocker(runtime());
             blocker.open(QIODevice::WriteOnly);
             return runtime();
         }},
        {"a folder where the lock should be", [&] { return QDir().mkpath(lock()), runtime(); }},
        {"a FIFO where the lock should be",
         [&] {
             QDir().mkpath(runtime());
             ::mkfifo(QFile::encodeName(lock()).constData(), 0600);
             return runtime();
         }},
        {"a lock file that names no copy",
         [&] {
             QDir().mkpath(runtime());
             QFile junk(lock());
             junk.open(QIODevice::WriteOnly);
             junk.write("not a lock of ours\n");
             return runtime();
         }},
        {"no runtime folder at all", [] { return QString(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string said;
        EXPECT_TRUE(starts(c.make(), said));
        EXPECT_TRUE(prompter.asked.empty());
        EXPECT_NE(said.find("starting without it"), std::string::npos) << said;
        // Whatever the case made is removed in each of its possible forms (lock file or FIFO, lock
        // folder, runtime file), so the next case starts with nothing there.
        QFile::remove(lock());
        QDir().rmdir(lock());
        QFile::remove(runtime());
    }
}

TEST_F(BadLockTest, OnAReadOnlyOrFullRuntimeFolder)
{
    struct Case {
        const char* what;
        // spoil returns false when the file system could not be spoiled.
        std::function<bool(TmpfsMount&)> spoil;
    };
    const Case cases[] = {
        {"a read-only runtime folder", [](TmpfsMount& disk) { return disk.makeReadOnly(); }},
        {"a full runtime folder", [](TmpfsMount& disk) { return disk.fill(), true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case mounts its own 64 KB file system on the runtime folder.
        TmpfsMount disk(runtime(), QStringLiteral("64k"));
        // GTEST_SKIP inside the loop skips the rest of the test.
        if (!disk.mounted())
            GTEST_SKIP() << "only root can mount the small file system this needs";
        ASSERT_TRUE(c.spoil(disk));
        std::string said;
        EXPECT_TRUE(starts(runtime(), said));
        EXPECT_TRUE(prompter.asked.empty());
        EXPECT_NE(said.find("starting without it"), std::string::npos) << said;
    }
}

TEST_F(BadLockTest, ALiveCopysLockRefusesTheStart)
{
    // A lock held by the same edition in the same folder.
    LockFileInstance running(runtime(), QStringLiteral("Mosaro"));
    ASSERT_FALSE(running.anotherCopyRunning());
    // The refusal's box is answered once with Ok.
    prompter.expect(BoxAnswer::Ok);
    std::string said;
    EXPECT_FALSE(starts(runtime(), said));
    ASSERT_EQ(prompter.asked.size(), 1u);
    // The refusal shows the edition's second-copy title.
    EXPECT_EQ(prompter.asked[0].title, englishEdition().splash.secondCopyTitle);
    // A working lock prints nothing on standard error.
    EXPECT_EQ(said, "");
}

} // namespace

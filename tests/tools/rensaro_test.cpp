// Rensaro on a real settings store in a temporary home: "0" clears it, anything else changes nothing.
#include "clearsettings.h"

#include "platform/inisettingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order: home exists before configRoot is taken from it, and
// configRoot is set before the store is rooted there. Reordering these members would break the
// fixture.
class RensaroTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString configRoot = home.filePath(QStringLiteral(".config"));
    IniSettingsStore store{configRoot};
    const QString app = QStringLiteral("vmztkvpuzzle");

    // The two keys sit in different groups, so a clear has to remove the whole file, not just one
    // group.
    void SetUp() override
    {
        store.write(app, QStringLiteral("Options"), QStringLiteral("Lastpicture"), QStringLiteral("/gone/picture.jpg"));
        store.write(app, QStringLiteral("Sounds"), QStringLiteral("change"), QStringLiteral("/gone/swap.wav"));
    }
    // This returns "default" whenever the key is absent, which is how the tests see that the store
    // was cleared.
    QString saved() const { return store.read(app, QStringLiteral("Options"), QStringLiteral("Lastpicture"), QStringLiteral("default")); }
};

TEST_F(RensaroTest, ZeroClearsTheWholeStoreSoTheDefaultsComeBack)
{
    const QString file = store.filePath(app);
    const RensaroReport report = runRensaro({QStringLiteral("0")}, configRoot);
    EXPECT_EQ(report.exitCode, 0);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QDir(configRoot + QStringLiteral("/vmztkvpuzzle")).exists()) << "the empty folder goes too";
    EXPECT_TRUE(report.text.contains(file)) << "it says what it removed";
    EXPECT_EQ(saved(), QStringLiteral("default"));
    EXPECT_EQ(store.read(app, QStringLiteral("Sounds"), QStringLiteral("change"), {}), QString());

    // A second clear finds nothing to remove and still counts as success, with exit code 0.
    const RensaroReport again = runRensaro({QStringLiteral("0")}, configRoot);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.text.startsWith(QLatin1String("There were no saved settings")));
}

TEST_F(RensaroTest, LeavesOtherFilesAndOtherProgramsAlone)
{
    // This file goes into the program's own settings folder, which the store filled in SetUp.
    // Rensaro must remove only the settings file and leave this file, and therefore the folder, in
    // place.
    QFile mine(configRoot + QStringLiteral("/vmztkvpuzzle/notes.txt"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.close();
    store.write(QStringLiteral("otherprogram"), QStringLiteral("Options"), QStringLiteral("Keep"), QStringLiteral("yes"));
    EXPECT_EQ(runRensaro({QStringLiteral("0")}, configRoot).exitCode, 0);
    EXPECT_FALSE(QFile::exists(store.filePath(app)));
    EXPECT_TRUE(mine.exists());
    EXPECT_EQ(store.read(QStringLiteral("otherprogram"), QStringLiteral("Options"), QStringLiteral("Keep"), {}),
              QStringLiteral("yes"));
}

TEST_F(RensaroTest, AStoreThatCannotBeRemovedIsReported)
{
    // A folder in the file's place cannot be removed as a file, not even by the superuser.
    const QString file = store.filePath(app);
    // The inner folder keeps the replacement folder nonempty, so neither a file removal nor an
    // empty-folder removal can delete it. The run must give exit code 1 and leave it in place.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inside")));
    const RensaroReport report = runRensaro({QStringLiteral("0")}, configRoot);
    EXPECT_EQ(report.exitCode, 1);
    EXPECT_TRUE(report.text.startsWith(QLatin1String("The saved settings of Kivandi could not be removed")));
    EXPECT_TRUE(QDir(file).exists());
}

TEST_F(RensaroTest, AnyOtherArgumentsExplainItsUseAndChangeNothing)
{
    // The cases are no arguments, another digit, a zero with a leading zero, and zero given twice.
    // Only the single argument "0" clears, so each of these must give exit code 2 with a usage
    // text and keep the saved picture path.
    const QStringList uses[] = {{}, {QStringLiteral("1")}, {QStringLiteral("00")}, {QStringLiteral("0"), QStringLiteral("0")}};
    for (const QStringList& arguments : uses) {
        const RensaroReport report = runRensaro(arguments, configRoot);
        EXPECT_EQ(report.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(report.text.contains(QLatin1String("argument 0")));
        EXPECT_EQ(saved(), QStringLiteral("/gone/picture.jpg"));
    }
}

} // namespace

// The settings store: case-insensitive names, empty versus missing, hand-edited files, safe writes.
#include "inisettingsstore.h"
#include "runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QString app = QStringLiteral("vmztkvpuzzle");

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    IniSettingsStore store{root.path()};

    QString file() const { return store.filePath(app); }
    void writeFile(const QByteArray& bytes)
    {
        QDir().mkpath(root.path() + QStringLiteral("/vmztkvpuzzle"));
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray fileBytes() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString read(const char* section, const char* key, const char* fallback = "default") const
    {
        return store.read(app, QLatin1String(section), QLatin1String(key), QLatin1String(fallback));
    }
};

TEST_F(SettingsStoreTest, KeepsItsFileInTheApplicationsFolder)
{
    EXPECT_EQ(file(), root.path() + QStringLiteral("/vmztkvpuzzle/vmztkvpuzzle.ini"));
}

TEST_F(SettingsStoreTest, NamesMatchRegardlessOfCase)
{
    struct Case {
        const char* writeSection;
        const char* writeKey;
        const char* readSection;
        const char* readKey;
    };
    const Case cases[] = {
        {"Options", "lastpicture", "Options", "Lastpicture"},
        {"Options", "lastmidi", "Options", "lastMidi"},
        {"Sounds", "change", "sounds", "change"},
        {"Sounds", "newgame", "SOUNDS", "NewGame"},
    };
    for (const Case& c : cases) {
        const QString value = QStringLiteral("/x/%1.%2").arg(QLatin1String(c.writeSection), QLatin1String(c.writeKey));
        store.write(app, QLatin1String(c.writeSection), QLatin1String(c.writeKey), value);
        EXPECT_EQ(read(c.readSection, c.readKey), value) << c.readSection << "/" << c.readKey;
    }
    // One section, however it was spelled.
    EXPECT_EQ(fileBytes().count("[Sounds]"), 1);
    EXPECT_EQ(fileBytes().count("[sounds]"), 0);
}

TEST_F(SettingsStoreTest, OnlyAMissingKeyGivesTheDefault)
{
    EXPECT_EQ(read("Options", "Musicon", "True"), QStringLiteral("True"));
    store.write(app, QStringLiteral("Sounds"), QStringLiteral("newgame"), QString());
    EXPECT_EQ(read("sounds", "newgame"), QString());
    EXPECT_EQ(read("sounds", "finish"), QStringLiteral("default"));
    EXPECT_EQ(read("Nowhere", "newgame"), QStringLiteral("default"));
}

TEST_F(SettingsStoreTest, ValuesRoundTripExactly)
{
    const QString values[] = {
        QStringLiteral("/home/player/My Pictures/æøå, ünïcode.jpg"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("\"quoted\""),
        QStringLiteral("two\r\nlines"),
        QStringLiteral("back\\slash \\n not a newline"),
        QStringLiteral("a = b ; c # d [e]"),
    };
    for (const QString& value : values) {
        store.write(app, QStringLiteral("Options"), QStringLiteral("lastpicture"), value);
        EXPECT_EQ(store.read(app, QStringLiteral("Options"), QStringLiteral("Lastpicture"), QString()), value);
    }
}

TEST_F(SettingsStoreTest, ReadsAFileEditedByHand)
{
    writeFile("; written by hand\r\n"
              "[ OPTIONS ]\r\n"
              "  MUSICON =  False  \r\n"
              "soundoff=\r\n"
              "lastpicture=C:\\Game\\pic\\kv2_1.jpg\r\n"
              "[sounds]\r\n"
              "Finish = /tmp/f.wav\r\n");
    EXPECT_EQ(read("Options", "Musicon"), QStringLiteral("False"));
    EXPECT_EQ(read("Options", "Soundoff"), QString());
    EXPECT_EQ(read("Options", "Lastpicture"), QStringLiteral("C:\\Game\\pic\\kv2_1.jpg"));
    EXPECT_EQ(read("Sounds", "finish"), QStringLiteral("/tmp/f.wav"));
    EXPECT_EQ(read("Options", "finish"), QStringLiteral("default"));
}

TEST_F(SettingsStoreTest, AWriteKeepsEverythingElseByteForByte)
{
    static constexpr char junkBytes[] = "\x00\x01\xff\xfe binary junk\x80";
    const QByteArray junk(junkBytes, sizeof junkBytes - 1);
    writeFile("; comment stays\n[Options]\nMusicon=True\n" + junk + "\n[Other]\nkept=yes\n");
    store.write(app, QStringLiteral("options"), QStringLiteral("musicon"), QStringLiteral("False"));
    store.write(app, QStringLiteral("Options"), QStringLiteral("soundoff"), QStringLiteral("True"));
    store.write(app, QStringLiteral("Sounds"), QStringLiteral("change"), QStringLiteral("/c.wav"));

    const QByteArray bytes = fileBytes();
    EXPECT_TRUE(bytes.startsWith("; comment stays\n[Options]\nMusicon=False\nsoundoff=True\n")) << bytes.data();
    EXPECT_TRUE(bytes.contains(junk));
    EXPECT_TRUE(bytes.contains("[Other]\nkept=yes\n"));
    EXPECT_TRUE(bytes.endsWith("[Sounds]\nchange=/c.wav\n"));
    EXPECT_EQ(read("Other", "kept"), QStringLiteral("yes"));
}

TEST_F(SettingsStoreTest, AFailedWriteRaisesAndLeavesTheOldFileWhole)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    writeFile("[Options]\nMusicon=True\n");
    const QString folder = root.path() + QStringLiteral("/vmztkvpuzzle");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    try {
        store.write(app, QStringLiteral("Options"), QStringLiteral("musicon"), QStringLiteral("False"));
        ADD_FAILURE() << "the write reported success";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), errnum::PermissionDenied);
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(fileBytes(), QByteArray("[Options]\nMusicon=True\n"));
}

TEST_F(SettingsStoreTest, ASettingsPathThatIsNoFolderRaises)
{
    // A plain file where the store's folder should be: nothing can be saved there.
    QFile blocker(root.path() + QStringLiteral("/vmztkvpuzzle"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(store.write(app, QStringLiteral("Options"), QStringLiteral("musicon"), QStringLiteral("False")),
                 RuntimeError);
    EXPECT_EQ(read("Options", "Musicon", "True"), QStringLiteral("True"));
}

} // namespace

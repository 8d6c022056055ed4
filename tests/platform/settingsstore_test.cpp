// The settings store: case-insensitive names, empty versus missing, hand-edited files, safe writes.
#include "platform/inisettingsstore.h"
#include "platform/runtimeerror.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The application name picks both the folder and the file name inside the store's root.
const QString app = QStringLiteral("vmztkvpuzzle");

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    // This initializer can use root because root is declared first and is therefore constructed
    // first.
    IniSettingsStore store{root.path()};

    // The path is asked of the store, so the tests follow wherever the store keeps its file.
    QString file() const { return store.filePath(app); }
    void writeFile(const QByteArray& bytes)
    {
        // The application folder is made here, since the store may not have written anything yet.
        QDir().mkpath(root.path() + QStringLiteral("/vmztkvpuzzle"));
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray fileBytes() const
    {
        QFile f(file());
        // A missing file reads as empty bytes instead of failing the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString read(const char* section, const char* key, const char* fallback = "default") const
    {
        // The fallback defaults to "default", so a value that is found can be told apart from one
        // that is missing.
        return store.read(app, QLatin1String(section), QLatin1String(key), QLatin1String(fallback));
    }
};

TEST_F(SettingsStoreTest, KeepsItsFileInTheApplicationsFolder)
{
    // The file lives at root/<app>/<app>.ini.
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
    // Each case writes with one spelling and reads with another; section and key names must match
    // without regard to case.
    const Case cases[] = {
        {"Options", "lastpicture", "Options", "Lastpicture"},
        {"Options", "lastmidi", "Options", "lastMidi"},
        {"Sounds", "change", "sounds", "change"},
        {"Sounds", "newgame", "SOUNDS", "NewGame"},
    };
    for (const Case& c : cases) {
        // The value records the spelling it was written with, so a read that hits the wrong entry
        // shows which one it found.
        const QString value = QStringLiteral("/x/%1.%2").arg(QLatin1String(c.writeSection), QLatin1String(c.writeKey));
        store.write(app, QLatin1String(c.writeSection), QLatin1String(c.writeKey), value);
        EXPECT_EQ(read(c.readSection, c.readKey), value) << c.readSection << "/" << c.readKey;
    }
    // One section, however it was spelled.
    EXPECT_EQ(fileBytes().count("[Sounds]"), 1);
    // Reads under "sounds" and "SOUNDS" add no header of their own.
    EXPECT_EQ(fileBytes().count("[sounds]"), 0);
}

TEST_F(SettingsStoreTest, OnlyAMissingKeyGivesTheDefault)
{
    // Before any write there is no file, and the fallback comes back.
    EXPECT_EQ(read("Options", "Musicon", "True"), QStringLiteral("True"));
    // An empty value is stored as a value: reading it gives the empty string, not the fallback.
    store.write(app, QStringLiteral("Sounds"), QStringLiteral("newgame"), QString());
    EXPECT_EQ(read("sounds", "newgame"), QString());
    EXPECT_EQ(read("sounds", "finish"), QStringLiteral("default"));
    // A missing section gives the fallback, just as a missing key does.
    EXPECT_EQ(read("Nowhere", "newgame"), QStringLiteral("default"));
}

TEST_F(SettingsStoreTest, ValuesRoundTripExactly)
{
    // Surrounding spaces, quotes, CR LF, backslashes and INI punctuation must all come back
    // unchanged, so the store has to escape them on write and undo that on read.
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
        // The key is read with different case, so lookup is covered as well as escaping.
        EXPECT_EQ(store.read(app, QStringLiteral("Options"), QStringLiteral("Lastpicture"), QString()), value);
    }
}

TEST_F(SettingsStoreTest, ReadsAByteOrderMarkAndACommentAfterASectionHeader)
{
    // The byte order mark is skipped; headers followed by a ';' or '#' comment still open their
    // section, but "[Other]x" opens nothing, so key=no stays under [Sounds].
    writeFile("\xEF\xBB\xBF[Options] ; written by hand\nMusicon=False\n[Sounds]# mine\nchange=/c.wav\n[Other]x\nkey=no\n");
    EXPECT_EQ(read("Options", "Musicon"), QStringLiteral("False"));
    EXPECT_EQ(read("Sounds", "change"), QStringLiteral("/c.wav"));
    EXPECT_EQ(read("Sounds", "key"), QStringLiteral("no")) << "\"[Other]x\" opens no section";
    store.write(app, QStringLiteral("Options"), QStringLiteral("soundoff"), QStringLiteral("True"));
    // The new key goes right after the last key of its section, and the byte order mark and the
    // hand-written comment are kept.
    EXPECT_TRUE(fileBytes().startsWith("\xEF\xBB\xBF[Options] ; written by hand\nMusicon=False\nsoundoff=True\n"))
        << fileBytes().data();
    EXPECT_EQ(fileBytes().count("[Options]"), 1);
}

TEST_F(SettingsStoreTest, ReadsAFileEditedByHand)
{
    // CR LF line ends, a header with spaces inside its brackets and in upper case, spaces around
    // the key and value, an empty value, and backslashes that are plain characters.
    writeFile("; written by hand\r\n"
              "[ OPTIONS ]\r\n"
              "  MUSICON =  False  \r\n"
              "soundoff=\r\n"
              "lastpicture=C:\\Game\\pic\\kv2_1.jpg\r\n"
              "[sounds]\r\n"
              "Finish = /tmp/f.wav\r\n");
    // The spaces around the key and the value are trimmed: "  MUSICON =  False  " reads as False.
    EXPECT_EQ(read("Options", "Musicon"), QStringLiteral("False"));
    EXPECT_EQ(read("Options", "Soundoff"), QString());
    EXPECT_EQ(read("Options", "Lastpicture"), QStringLiteral("C:\\Game\\pic\\kv2_1.jpg"));
    EXPECT_EQ(read("Sounds", "finish"), QStringLiteral("/tmp/f.wav"));
    // finish exists only under [sounds], and a key is found only in its own section.
    EXPECT_EQ(read("Options", "finish"), QStringLiteral("default"));
}

TEST_F(SettingsStoreTest, AWriteKeepsEverythingElseByteForByte)
{
    static constexpr char junkBytes[] = "\x00\x01\xff\xfe binary junk\x80";
    // sizeof counts the literal's closing zero, hence the -1; the literal also holds a zero byte
    // of its own, so the length has to be given explicitly.
    const QByteArray junk(junkBytes, sizeof junkBytes - 1);
    // A line that is not key=value, with bytes that are not UTF-8, sits inside [Options].
    writeFile("; comment stays\n[Options]\nMusicon=True\n" + junk + "\n[Other]\nkept=yes\n");
    // The lower-case section and key update the existing Musicon line in place, which keeps the
    // file's own spelling.
    store.write(app, QStringLiteral("options"), QStringLiteral("musicon"), QStringLiteral("False"));
    store.write(app, QStringLiteral("Options"), QStringLiteral("soundoff"), QStringLiteral("True"));
    // A section not yet in the file is added at its end.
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
    writeFile("[Options]\nMusicon=True\n");
    const QString folder = root.path() + QStringLiteral("/vmztkvpuzzle");
    // Root writes into a folder without write permission, but not into a read-only file system.
    std::unique_ptr<TmpfsMount> readOnly;
    // Root ignores folder permissions, so a read-only tmpfs mounted over the folder is used
    // instead.
    if (::geteuid() == 0) {
        readOnly = std::make_unique<TmpfsMount>(folder, QStringLiteral("64k"));
        if (!readOnly->mounted())
            GTEST_SKIP() << "running as root without the right to mount the read-only file system this needs";
        // The mount hides the file written before, so it is written again on the new file system.
        writeFile("[Options]\nMusicon=True\n");
        ASSERT_TRUE(readOnly->makeReadOnly());
    } else {
        // The folder loses write permission but the file keeps it, so the write must fail with the
        // old file left as it was.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    try {
        store.write(app, QStringLiteral("Options"), QStringLiteral("musicon"), QStringLiteral("False"));
        ADD_FAILURE() << "the write reported success";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), errnum::PermissionDenied);
    }
    // The old bytes are untouched after the failure.
    EXPECT_EQ(fileBytes(), QByteArray("[Options]\nMusicon=True\n"));
    // Write permission is restored so that QTemporaryDir can remove the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SettingsStoreTest, OneWriteReplacesTheFileOnceWithAllItsValues)
{
    writeFile("[Options]\nMusicon=True\nSoundoff=False\n");
    // One call with several pairs: the existing keys keep their spelling, and the new key follows
    // them.
    store.write(app, QStringLiteral("Options"),
                {{QStringLiteral("musicon"), QStringLiteral("False")}, {QStringLiteral("soundoff"), QStringLiteral("True")},
                 {QStringLiteral("lastmidi"), QStringLiteral("/m.mid")}});
    EXPECT_EQ(fileBytes(), QByteArray("[Options]\nMusicon=False\nSoundoff=True\nlastmidi=/m.mid\n"));
}

TEST_F(SettingsStoreTest, AFileChangedByAnotherProgramIsReadAgain)
{
    writeFile("[Options]\nMusicon=False\n");
    EXPECT_EQ(read("Options", "Musicon"), QStringLiteral("False"));
    // The file is first replaced and then rewritten in place; the store must see both changes
    // instead of answering from what it read earlier.
    QFile::remove(file());
    writeFile("[Options]\nMusicon=True\n");
    EXPECT_EQ(read("Options", "Musicon"), QStringLiteral("True")) << "replaced";
    writeFile("[Options]\nMusicon=Maybe\n");
    EXPECT_EQ(read("Options", "Musicon"), QStringLiteral("Maybe")) << "rewritten in place";
}

TEST_F(SettingsStoreTest, ASettingsPathThatIsNoFolderRaises)
{
    // A plain file where the store's folder should be: nothing can be saved there.
    QFile blocker(root.path() + QStringLiteral("/vmztkvpuzzle"));
    // A plain file is made with the name the store's folder should have.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(store.write(app, QStringLiteral("Options"), QStringLiteral("musicon"), QStringLiteral("False")),
                 RuntimeError);
    // After the failed write, the read still gives the fallback.
    EXPECT_EQ(read("Options", "Musicon", "True"), QStringLiteral("True"));
}

} // namespace

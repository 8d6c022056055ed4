// Bad settings: a corrupt file starts the game with what can be read, one that cannot be read is reported and never
// written over, and a failed save is reported with the old file whole.
#include "mainwindowfixture.h"

#include "dialogs/optionsdialog.h"
#include "tmpfsmount.h"

#include <QRadioButton>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString appName = QStringLiteral("vmztkvpuzzle");

class BadSettingsTest : public MainWindowTest {
protected:
    QString folder() const { return config->filePath(appName); }
    QString file() const { return store.filePath(appName); }
    void writeFile(const QByteArray& bytes) const
    {
        QDir().mkpath(folder());
        QFile f(file());
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray fileBytes() const { return bytesOf(file()); }
    // What the start makes of the settings, and whether the game is ready to play.
    std::map<QString, QString> startAndRead()
    {
        load();
        EXPECT_TRUE(prompter.asked.empty());
        EXPECT_NE(window->img_spil(0)->picture(), nullptr);
        return {{QStringLiteral("musicon"), v.musicon},       {QStringLiteral("soundoff"), v.soundoff},
                {QStringLiteral("lastpicture"), v.lastpicture}, {QStringLiteral("lastmidi"), v.lastmidi},
                {QStringLiteral("change"), v.snd_change},      {QStringLiteral("picture"), v.current_picture}};
    }
    // The failed save's box speaks the edition's language.
    QString notSaved() const
    {
        return english() ? QStringLiteral("The settings could not be saved.")
                         : QStringLiteral("Indstillingerne kunne ikke gemmes.");
    }
    void okInOptions()
    {
        OptionsDialog options(window.get(), *window, window->playback(), v, *app, services, untrapped);
        options.Musik_fra()->setChecked(true);
        options.cmd_opt_ok_Click();
    }
};

// Bytes of every value but the line breaks, so each block stays one line that a save must keep as it was.
QByteArray junk(int size, int seed = 1)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        const char byte = char((i + seed) * 7919 % 251);
        bytes[i] = byte == '\n' || byte == '\r' ? '\xff' : byte;
    }
    return bytes;
}

TEST_P(BadSettingsTest, ACorruptFileStartsWithTheReadableValuesAndDefaultsForTheRest)
{
    const std::map<QString, QString> clean = startAndRead();
    const QString picture = in("/pic/kv2_12.jpg");
    const QByteArray sounds = QByteArray("\xff\xfe\x00\x01 [Sounds]\n", 14) + "[Sounds]\nchange=/x/c.wav\n" + junk(100);
    struct Case {
        const char* what;
        QByteArray bytes;
        std::map<QString, QString> readable; // the rest must read as on a clean start
        QList<QByteArray> kept;              // what a save must leave as it was
    };
    const Case cases[] = {
        {"zero bytes", {}, {}, {}},
        {"binary junk", junk(1000) + '\n' + junk(3000, 2), {}, {junk(1000) + '\n' + junk(3000, 2)}},
        {"readable lines among junk",
         junk(300) + "\n[Options]\nMusicon=False\n" + junk(50) + "\nlastpicture=" + picture.toUtf8() + "\n" + sounds,
         {{QStringLiteral("musicon"), QStringLiteral("False")},
          {QStringLiteral("lastpicture"), picture},
          {QStringLiteral("picture"), picture},
          {QStringLiteral("change"), QStringLiteral("/x/c.wav")}},
         {junk(300) + "\n[Options]\n", junk(50), sounds}},
        {"cut off in a line", "[Options]\nSoundoff=True\nlastMi", {{QStringLiteral("soundoff"), QStringLiteral("True")}},
         {"\nlastMi\n"}},
        {"a section that never closes", "[Options\nMusicon=False\n", {}, {"[Options\nMusicon=False\n"}},
        // Read as people write them, and saved into the same section.
        {"a byte-order mark before [Options]", "\xEF\xBB\xBF[Options]\nSoundoff=True\n",
         {{QStringLiteral("soundoff"), QStringLiteral("True")}}, {"\xEF\xBB\xBF[Options]\n"}},
        {"a comment after a section header", "[Options] ; my settings\nMusicon=False\n",
         {{QStringLiteral("musicon"), QStringLiteral("False")}}, {"[Options] ; my settings\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(c.bytes);
        std::map<QString, QString> expected = clean;
        for (const auto& [key, value] : c.readable)
            expected[key] = value;
        if (!edition().fixedSounds.isEmpty())
            expected[QStringLiteral("change")] = clean.at(QStringLiteral("change"));
        EXPECT_EQ(startAndRead(), expected);

        okInOptions();
        EXPECT_EQ(store.read(appName, QStringLiteral("Options"), QStringLiteral("musicon"), QString()),
                  QStringLiteral("False"));
        for (const QByteArray& part : c.kept)
            EXPECT_TRUE(fileBytes().contains(part)) << "lost: " << part.toHex().toStdString();
        EXPECT_EQ(fileBytes().count("[Options]"), 1) << fileBytes().toStdString();
    }
}

// Reads the file system as an ordinary user (nobody) for as long as it lives, also when the tests run as root: only
// the calling thread's file-system user changes, and root's right to read anything goes with it.
class ReadingAsUser {
public:
    ReadingAsUser() : m_root(::geteuid() == 0)
    {
        if (m_root)
            ::setfsuid(65534);
    }
    ~ReadingAsUser()
    {
        if (m_root)
            ::setfsuid(0);
    }
    ReadingAsUser(const ReadingAsUser&) = delete;
    ReadingAsUser& operator=(const ReadingAsUser&) = delete;

private:
    bool m_root;
};

// A settings file that is there but cannot be read: the game starts with the defaults and says why, OK says that
// nothing was saved, and the file stays as it was. None of them may make the game wait.
TEST_P(BadSettingsTest, AFileThatCannotBeReadStartsWithDefaultsIsReportedAndNeverWrittenOver)
{
    const std::map<QString, QString> clean = startAndRead();
    const QByteArray ordinary = "[Options]\nMusicon=False\n; the player's own note\n[Sounds]\nchange=/x/c.wav\n";
    // Folders an ordinary user may pass, to the game's pictures and to the settings file.
    QDir().mkpath(folder());
    for (const QString& passable : {config->path(), folder(), install.path()})
        ASSERT_EQ(::chmod(QFile::encodeName(passable).constData(), 0755), 0);
    struct Case {
        const char* what;
        int error;
        std::function<void()> make;
        bool asOrdinaryUser = false;
    };
    const Case cases[] = {
        {"a folder", errnum::PathFileAccess, [&] { QDir().mkpath(file()); }},
        {"a FIFO", errnum::PathFileAccess, [&] { ::mkfifo(QFile::encodeName(file()).constData(), 0600); }},
        {"a link to /dev/zero", errnum::PathFileAccess, [&] { QFile::link(QStringLiteral("/dev/zero"), file()); }},
        {"a link to itself", errnum::PathFileAccess, [&] { QFile::link(file(), file()); }},
        {"a file its owner may write but not read (0200)", errnum::PermissionDenied,
         [&] {
             writeFile(ordinary);
             QFile::setPermissions(file(), QFileDevice::WriteOwner);
         },
         true},
        {"a file whose reading fails (a link to /proc/self/mem)", errnum::DeviceIO,
         [&] { QFile::link(QStringLiteral("/proc/self/mem"), file()); }},
        {"a file of short lines over 1 MB", errnum::OutOfMemory,
         [&] { writeFile(ordinary + QByteArray("k=v\n").repeated(IniSettingsStore::largestFile / 4)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const auto before = [&] {
            const QFileInfo info(file());
            return std::tuple(info.isSymLink() ? info.symLinkTarget() : QString(), info.isDir(), info.size(),
                              info.permissions(), info.lastModified());
        }();
        {
            std::optional<ReadingAsUser> user;
            if (c.asOrdinaryUser)
                user.emplace();
            prompter.expect(BoxAnswer::Ok);
            load();
            ASSERT_EQ(prompter.asked.size(), 1u);
            const QString unreadable = english()
                ? QStringLiteral(" could not be read. The game starts with its defaults and saves nothing over that file.")
                : QStringLiteral(" kunne ikke læses. Spillet starter med sine standardindstillinger og gemmer intet over "
                                 "den fil.");
            EXPECT_EQ(prompter.asked[0].text, errorDescription(c.error) + QStringLiteral("\r\n\r\n")
                                                  + (english() ? QStringLiteral("The settings in ")
                                                               : QStringLiteral("Indstillingerne i "))
                                                  + file() + unreadable);
            EXPECT_EQ(prompter.asked[0].title, english() ? QStringLiteral("Error") : QStringLiteral("Fejl"));
            EXPECT_EQ(prompter.asked[0].icon, BoxIcon::Exclamation);
            EXPECT_EQ(v.musicon, clean.at(QStringLiteral("musicon")));
            EXPECT_EQ(v.current_picture, clean.at(QStringLiteral("picture")));

            prompter.asked.clear();
            prompter.expect(BoxAnswer::Ok);
            okInOptions();
            ASSERT_EQ(prompter.asked.size(), 1u);
            EXPECT_EQ(prompter.asked[0].text, errorDescription(c.error) + QStringLiteral("\r\n\r\n") + notSaved());
            EXPECT_FALSE(v.music_enabled) << "the choice holds for this run";
        }
        const QFileInfo after(file());
        EXPECT_EQ(std::tuple(after.isSymLink() ? after.symLinkTarget() : QString(), after.isDir(), after.size(),
                             after.permissions(), after.lastModified()),
                  before)
            << "written over";
        prompter.asked.clear();
        QFile::remove(file());
        QDir().rmdir(file());
    }
}

// Where the settings cannot be saved: OK says why, the choices hold for this run, and the old file stays whole.
class FailedSaveTest : public BadSettingsTest {
protected:
    const QByteArray old = "[Options]\nMusicon=True\n; the player's own note\n[Sounds]\nchange=/x/c.wav\n";

    // OK in Options after the place was spoilt; `kept` must be as it was, and no half-written copy may be left.
    void checkFailedSave(int error, const QString& kept)
    {
        load();
        prompter.asked.clear();
        prompter.expect(BoxAnswer::Ok);
        okInOptions();

        ASSERT_EQ(prompter.asked.size(), 1u);
        EXPECT_EQ(prompter.asked[0].text, errorDescription(error) + QStringLiteral("\r\n\r\n") + notSaved());
        EXPECT_EQ(prompter.asked[0].title, english() ? QStringLiteral("Error") : QStringLiteral("Fejl"));
        EXPECT_EQ(prompter.asked[0].icon, BoxIcon::Exclamation);
        EXPECT_FALSE(v.music_enabled) << "the choice holds for this run";
        EXPECT_EQ(bytesOf(kept), old);
        if (QFileInfo(folder()).isDir()) {
            const QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
            EXPECT_EQ(left.filter(appName).join(u' '), appName + QStringLiteral(".ini")) << "a half-written copy is left";
        }
    }
};

TEST_P(FailedSaveTest, AFileWhereTheSettingsFolderShouldBe)
{
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write(old);
    blocker.close();
    checkFailedSave(errnum::PathFileAccess, folder());
}

// A small file system mounted over the settings folder, so that even root meets a read-only folder or a full disk.
TEST_P(FailedSaveTest, OnAReadOnlyOrFullDisk)
{
    struct Case {
        const char* what;
        int error;
        std::function<bool(TmpfsMount&)> spoil;
    };
    const Case cases[] = {
        {"a read-only settings folder", errnum::PermissionDenied, [](TmpfsMount& disk) { return disk.makeReadOnly(); }},
        {"a full disk", errnum::DiskFull, [](TmpfsMount& disk) { return disk.fill(), true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TmpfsMount disk(folder(), QStringLiteral("64k"));
        if (!disk.mounted())
            GTEST_SKIP() << "only root can mount the small file system this needs";
        writeFile(old);
        ASSERT_TRUE(c.spoil(disk));
        checkFailedSave(c.error, file());
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, BadSettingsTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);
INSTANTIATE_TEST_SUITE_P(Editions, FailedSaveTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace

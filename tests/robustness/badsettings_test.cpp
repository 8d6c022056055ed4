// Bad settings: a corrupt file starts the game with what can be read, and a failed save is reported with the old file whole.
#include "mainwindowfixture.h"

#include "optionsdialog.h"
#include "tmpfsmount.h"

#include <QRadioButton>

namespace {

const QString appName = QStringLiteral("vmztkvpuzzle");

class BadSettingsTest : public MainWindowTest {
protected:
    QString folder() const { return config.filePath(appName); }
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
        OptionsDialog options(window.get(), *window, v, *app, services, untrapped);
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
    }
}

TEST_P(BadSettingsTest, ASettingsFileThatIsAFolderStartsWithDefaultsAndOkReportsTheFailedSave)
{
    const std::map<QString, QString> clean = startAndRead();
    QDir().mkpath(file());
    EXPECT_EQ(startAndRead(), clean);
    prompter.expect(BoxAnswer::Ok);
    okInOptions();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("Path/File access error\r\n\r\n") + notSaved());
    EXPECT_FALSE(v.music_enabled) << "the choice holds for this run";
}

// Where the settings cannot be saved: OK says why, the choices hold for this run, and the old file stays whole.
TEST_P(BadSettingsTest, AFailedSaveIsReportedAndTheOldFileIsNeverTruncated)
{
    const QByteArray old = "[Options]\nMusicon=True\n; the player's own note\n[Sounds]\nchange=/x/c.wav\n";
    std::unique_ptr<TmpfsMount> mount;
    // Each prepares its place and returns the file that must stay as it was; empty when only root can.
    const auto onSmallDisk = [&](const std::function<bool(TmpfsMount&)>& spoil) {
        mount = std::make_unique<TmpfsMount>(folder(), QStringLiteral("64k"));
        if (!mount->mounted())
            return QString();
        writeFile(old);
        return spoil(*mount) ? file() : QString();
    };
    struct Case {
        const char* what;
        int error;
        std::function<QString()> prepare;
    };
    const Case cases[] = {
        {"a file where the settings folder should be", errnum::PathFileAccess,
         [&] {
             QFile blocker(folder());
             blocker.open(QIODevice::WriteOnly);
             blocker.write(old);
             return folder();
         }},
        {"a read-only settings folder", errnum::PermissionDenied,
         [&] { return onSmallDisk([](TmpfsMount& disk) { return disk.makeReadOnly(); }); }},
        {"a full disk", errnum::DiskFull, [&] { return onSmallDisk([](TmpfsMount& disk) { return disk.fill(), true; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString kept = c.prepare();
        if (kept.isEmpty()) {
            std::cout << "[  SKIPPED ] " << c.what << ": only root can mount the small file system it needs\n";
            continue;
        }
        load();
        prompter.asked.clear();
        prompter.expect(BoxAnswer::Ok);
        okInOptions();

        ASSERT_EQ(prompter.asked.size(), 1u);
        EXPECT_EQ(prompter.asked[0].text,
                  errorDescription(c.error) + QStringLiteral("\r\n\r\n") + notSaved());
        EXPECT_EQ(prompter.asked[0].title, english() ? QStringLiteral("Error") : QStringLiteral("Fejl"));
        EXPECT_EQ(prompter.asked[0].icon, BoxIcon::Exclamation);
        EXPECT_FALSE(v.music_enabled) << "the choice holds for this run";
        EXPECT_EQ(bytesOf(kept), old);
        if (mount) {
            const QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
            EXPECT_EQ(left.filter(appName).join(u' '), appName + QStringLiteral(".ini")) << "a half-written copy is left";
        }
        mount.reset();
        QFile::remove(folder());
        QDir(folder()).removeRecursively();
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, BadSettingsTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace

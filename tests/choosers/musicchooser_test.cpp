// The music-file chooser: where it opens, its type rule, double-clicks and what OK writes.
#include "chooserfixture.h"

#include "choosers/musicchooser.h"

#include <QSignalSpy>

namespace {

// Runs for each edition, with the test's files under the temporary folder. Game/midi holds two
// .mid files and one .rmi, Game one .mid, Music two and home one.
class MusicChooserTest : public EachEdition {
protected:
    void SetUp() override
    {
        EachEdition::SetUp();
        QDir(temp.path()).mkpath(QStringLiteral("Music"));
        for (const char* name : {"Game/midi/marovela2.mid", "Game/midi/song.mid", "Game/midi/old.rmi", "Game/intro.mid",
                                 "Music/a.mid", "Music/b.mid", "home/here.mid"})
            makeFile(QLatin1String(name));
    }

    // The box is filled before construction, because the chooser opens according to the box's
    // text. Entries are waited for, so each test starts with a loaded file list.
    std::unique_ptr<MusicChooser> open(const QString& music)
    {
        box("txt_opt_musikfil")->setText(music);
        auto chooser = std::make_unique<MusicChooser>(&owner, *box("txt_opt_musikfil"), *app, services, untrapped);
        waitForEntries(chooser->fileList());
        return chooser;
    }
};

using EnglishMusicChooser = MusicChooserTest;
using DanishMusicChooser = MusicChooserTest;

TEST_P(EnglishMusicChooser, OpensOnTheMusicFolderAndTheBoxsFolder)
{
    struct Case {
        QString box;
        const char* fileFolder;
        QStringList entries;
    };
    const Case cases[] = {
        {at("Game/midi/marovela2.mid"), "Game/midi", {"marovela2.mid", "song.mid"}},
        {at("Music/a.mid"), "Music", {"a.mid", "b.mid"}},
        // A box without a folder leaves the file list on the installation folder.
        {QStringLiteral("marovela2.mid"), "Game", {"intro.mid"}},
        // One the list cannot show leaves it with the folder list.
        {at("Gone/a.mid"), "Game/midi", {"marovela2.mid", "song.mid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        const auto chooser = open(c.box);
        // The folder list opens on Game/midi whatever the box holds; only the file list follows
        // the box's folder.
        EXPECT_EQ(chooser->folderList()->path(), at("Game/midi"));
        EXPECT_EQ(chooser->fileList()->folder(), at(QLatin1String(c.fileFolder)));
        EXPECT_EQ(chooser->fileList()->entries(), c.entries);
        // No file is selected on opening, even when the box names one that is listed.
        EXPECT_EQ(chooser->fileList()->fileName(), QString());
        // The type list starts on "*.mid" in both cases, as OpensWhereTheProgramIs also checks.
        EXPECT_EQ(chooser->Combo1()->currentText(), QStringLiteral("*.mid"));
    }
}

TEST_P(EnglishMusicChooser, OkWritesTheFileFromTheFolderTheFileListShows)
{
    const auto chooser = open(at("Music/a.mid"));
    // The file list shows Music while the folder list stays on Game/midi.
    selectFile(chooser->fileList(), QStringLiteral("b.mid"));
    chooser->Command1_Click();
    // Built from the folder list, the path would name Game/midi/b.mid, which does not exist.
    EXPECT_EQ(box("txt_opt_musikfil")->text(), at("Music/b.mid"));
}

TEST_P(DanishMusicChooser, OpensWhereTheProgramIs)
{
    const auto chooser = open(at("Game/midi/marovela2.mid"));
    // The Danish chooser opens on the home folder, not the box's folder or Game/midi.
    EXPECT_EQ(chooser->folderList()->path(), at("home"));
    EXPECT_EQ(chooser->fileList()->entries(), QStringList({"here.mid"}));
    EXPECT_EQ(chooser->Combo1()->currentText(), QStringLiteral("*.mid"));
}

TEST_P(MusicChooserTest, TheTypeListAndItsEditFieldSetThePattern)
{
    const auto chooser = open(at("Game/midi/marovela2.mid"));
    // Both lists are put on Game/midi, where the .mid and .rmi files differ.
    chooser->folderList()->setPath(at("Game/midi"));
    TypeList* types = chooser->Combo1();
    struct Case {
        const char* step;
        std::function<void()> act;
        const char* pattern;
        QStringList entries;
    };
    // Index 1 gives "*.rmi" and index 0 "*.mid". Emptying the edit field keeps the last pattern
    // chosen, and typing into it changes neither the pattern nor the list.
    const Case cases[] = {
        {"choose *.rmi", [&] { types->setCurrentIndex(1); }, "*.rmi", {"old.rmi"}},
        {"choose *.mid", [&] { types->setCurrentIndex(0); }, "*.mid", {"marovela2.mid", "song.mid"}},
        {"empty the field",
         [&] {
             types->lineEdit()->selectAll();
             QTest::keyClick(types->lineEdit(), Qt::Key_Delete);
         },
         "*.rmi", {"old.rmi"}},
        {"type", [&] { QTest::keyClicks(types->lineEdit(), QStringLiteral("*.mid")); }, "*.rmi", {"old.rmi"}},
    };
    for (const Case& c : cases) {
        c.act();
        waitForEntries(chooser->fileList());
        EXPECT_EQ(chooser->fileList()->pattern(), QLatin1String(c.pattern)) << c.step;
        EXPECT_EQ(chooser->fileList()->entries(), c.entries) << c.step;
    }
    EXPECT_EQ(types->currentText(), QString()) << "typed characters are discarded";
}

TEST_P(MusicChooserTest, OkWritesThePathOfTheSelectedFile)
{
    struct Case {
        const char* file;
        QString english;
        QString danish;
    };
    // A selected file gives its full path; with none, the folder is written followed by '/'.
    const Case cases[] = {
        {"song.mid", at("Game/midi/song.mid"), at("Game/midi/song.mid")},
        {nullptr, at("Game/midi") + '/', at("Game/midi") + '/'},
    };
    for (const Case& c : cases) {
        const auto chooser = open(at("Game/midi/marovela2.mid"));
        chooser->folderList()->setPath(at("Game/midi"));
        waitForEntries(chooser->fileList());
        if (c.file)
            selectFile(chooser->fileList(), QLatin1String(c.file));
        // The spy is made per chooser, so exactly one accepted signal shows that OK closed it
        // once.
        QSignalSpy accepted(chooser.get(), &QDialog::accepted);
        chooser->Command1_Click();
        EXPECT_EQ(box("txt_opt_musikfil")->text(), english() ? c.english : c.danish);
        EXPECT_EQ(accepted.size(), 1);
    }
    const auto chooser = open(at("Game/midi/marovela2.mid"));
    // At the root, English writes "/" and Danish "//". These are the results of joined and
    // joinedAlways for "/" and an empty name.
    chooser->folderList()->setPath(QStringLiteral("/"));
    waitForEntries(chooser->fileList());
    chooser->Command1_Click();
    EXPECT_EQ(box("txt_opt_musikfil")->text(), english() ? QStringLiteral("/") : QStringLiteral("//"));
}

TEST_P(MusicChooserTest, ADoubleClickAcceptsOnlyWhereTheEditionSaysSo)
{
    const auto chooser = open(at("Game/midi/marovela2.mid"));
    chooser->folderList()->setPath(at("Game/midi"));
    // The chooser is shown so that visualRect and the mouse events work on a laid-out viewport.
    chooser->show();
    waitForEntries(chooser->fileList());
    QSignalSpy accepted(chooser.get(), &QDialog::accepted);
    FileList* files = chooser->fileList();
    // Row 1 is song.mid, because Game/midi lists marovela2.mid then song.mid under "*.mid".
    const QRect song = files->visualRect(files->model()->index(1, 0));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, song.center());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, song.center());
    // The click selects song.mid in either edition; only accepting depends on the edition.
    EXPECT_EQ(files->fileName(), QStringLiteral("song.mid"));
    const bool accepts = app->edition().choosers.doubleClickAcceptsMusic;
    EXPECT_EQ(accepted.size(), accepts ? 1 : 0);
    // Without acceptance the box keeps the path it was opened with.
    EXPECT_EQ(box("txt_opt_musikfil")->text(), accepts ? at("Game/midi/song.mid") : at("Game/midi/marovela2.mid"));
}

TEST_P(MusicChooserTest, CancelLeavesTheBoxAsItWas)
{
    const auto chooser = open(at("Game/midi/marovela2.mid"));
    selectFile(chooser->fileList(), chooser->fileList()->entries().first());
    // Command2 is Cancel, so the selection made before it must not reach the box.
    chooser->Command2_Click();
    EXPECT_EQ(box("txt_opt_musikfil")->text(), at("Game/midi/marovela2.mid"));
}

// The English and Danish suites hold the edition-specific tests. MusicChooserTest runs the shared
// ones for both editions, with editionName naming each run.
INSTANTIATE_TEST_SUITE_P(English, EnglishMusicChooser, ::testing::Values(&englishEdition()), editionName);
INSTANTIATE_TEST_SUITE_P(Danish, DanishMusicChooser, ::testing::Values(&danishEdition()), editionName);
INSTANTIATE_TEST_SUITE_P(Editions, MusicChooserTest, ::testing::Values(&englishEdition(), &danishEdition()),
                         editionName);

} // namespace

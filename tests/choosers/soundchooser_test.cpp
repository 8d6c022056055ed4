// The sound-file chooser: its opening, the box it fills, Auto play and the type rule.
#include "chooserfixture.h"

#include "choosers/soundchooser.h"

#include <QCheckBox>
#include <QSignalSpy>

namespace {

class SoundChooserTest : public ChooserFixture {
protected:
    void SetUp() override
    {
        ChooserFixture::SetUp();
        useEdition(englishEdition());
        QDir(temp.path()).mkpath(QStringLiteral("Media"));
        for (const char* name : {"Media/chord.wav", "Media/ding.wav", "Media/bell.au", "Media/old.snd", "home/here.wav"})
            makeFile(QLatin1String(name));
    }

    // target is the object name of the sound box the chooser is bound to and fills on OK; it
    // defaults to "change".
    std::unique_ptr<SoundChooser> open(const char* target = "change")
    {
        auto chooser = std::make_unique<SoundChooser>(&owner, *box(target), *app, services, untrapped);
        // The listing is asynchronous, so the chooser is returned only once its first folder has
        // been read.
        waitForEntries(chooser->fileList());
        return chooser;
    }
    // The fake media factory keeps every control it makes; the last one is the chooser's preview
    // player.
    FakeMediaControl& prelis() const { return *media.made.back(); }
};

TEST_F(SoundChooserTest, OpensWhereTheProgramIsWithAutoPlayTicked)
{
    const auto chooser = open();
    EXPECT_TRUE(chooser->autoplay()->isChecked());
    // The chooser opens in home, where only here.wav exists.
    EXPECT_EQ(chooser->folderList()->path(), at("home"));
    EXPECT_EQ(chooser->fileList()->entries(), QStringList({"here.wav"}));
    EXPECT_EQ(chooser->soundfile_filetype()->currentText(), QStringLiteral("*.wav"));
    // The type list shows "*.wav" while no entry is chosen, so its text does not come from a
    // chosen entry.
    EXPECT_EQ(chooser->soundfile_filetype()->chosenEntry(), -1);
    EXPECT_EQ(prelis().kind, MediaKind::Wave);
    // Opening makes the wave player but calls nothing on it.
    EXPECT_TRUE(prelis().calls.isEmpty());
}

TEST_F(SoundChooserTest, OkFillsTheBoxItIsGivenAndNoOther)
{
    // Each box is bound in turn. After each pass every box is reset to "untouched", so the next
    // pass catches a write to the wrong box.
    for (const char* target : {"change", "newgame", "finish", "solution"}) {
        SCOPED_TRACE(target);
        const auto chooser = open(target);
        chooser->folderList()->setPath(at("Media"));
        selectFile(chooser->fileList(), QStringLiteral("ding.wav"));
        QSignalSpy accepted(chooser.get(), &QDialog::accepted);
        chooser->cmd_soundfile_ok_Click();
        for (const char* name : {"change", "newgame", "finish", "solution"}) {
            const bool filled = qstrcmp(target, name) == 0;
            EXPECT_EQ(box(name)->text(), filled ? at("Media/ding.wav") : QStringLiteral("untouched")) << name;
            box(name)->setText(QStringLiteral("untouched"));
        }
        EXPECT_EQ(accepted.size(), 1);
    }
}

TEST_F(SoundChooserTest, OkWithoutAFileWritesTheFolder)
{
    for (const QString& folder : {at("Media"), QStringLiteral("/")}) {
        const auto chooser = open("finish");
        chooser->folderList()->setPath(folder);
        waitForEntries(chooser->fileList());
        chooser->cmd_soundfile_ok_Click();
        // A separator is appended to every folder except the root, which is written as "/".
        EXPECT_EQ(box("finish")->text(), folder == QLatin1String("/") ? folder : folder + '/');
    }
}

TEST_F(SoundChooserTest, AutoPlayStopsTheLastSoundAndPlaysTheNext)
{
    const auto chooser = open();
    chooser->folderList()->setPath(at("Media"));
    selectFile(chooser->fileList(), QStringLiteral("chord.wav"));
    selectFile(chooser->fileList(), QStringLiteral("ding.wav"));
    // Each selection first stops the player and then plays the file, so two selections give four
    // calls.
    EXPECT_EQ(prelis().calls, QStringList({"stop", "play " + at("Media/chord.wav"), "stop", "play " + at("Media/ding.wav")}));

    chooser->autoplay()->setChecked(false);
    selectFile(chooser->fileList(), QStringLiteral("chord.wav"));
    // The count stays at 4 because the unticked box skips both the stop and the play.
    EXPECT_EQ(prelis().calls.size(), 4) << "with the box cleared, selecting plays nothing";

    // Sound effects switched off do not silence it.
    v.sound_disabled = true;
    chooser->autoplay()->setChecked(true);
    selectFile(chooser->fileList(), QStringLiteral("ding.wav"));
    EXPECT_EQ(prelis().calls.last(), "play " + at("Media/ding.wav"));
}

TEST_F(SoundChooserTest, TheTypeListChangesTheListedFiles)
{
    const auto chooser = open();
    chooser->folderList()->setPath(at("Media"));
    struct Case {
        int entry;
        QStringList entries;
    };
    // Entry 2 lists .snd files, entry 1 lists .au files, and entry 0 lists wave files, in name
    // order.
    for (const Case& c : {Case{2, {"old.snd"}}, Case{1, {"bell.au"}}, Case{0, {"chord.wav", "ding.wav"}}}) {
        chooser->soundfile_filetype()->setCurrentIndex(c.entry);
        waitForEntries(chooser->fileList());
        EXPECT_EQ(chooser->fileList()->entries(), c.entries) << c.entry;
    }
    QTest::keyClicks(chooser->soundfile_filetype()->lineEdit(), QStringLiteral("*.mp3"));
    // Typed text is dropped, and the list keeps the text of entry 0, which the loop chose last.
    EXPECT_EQ(chooser->soundfile_filetype()->currentText(), QStringLiteral("*.wav")) << "typed characters are discarded";
}

TEST_F(SoundChooserTest, TheCloseBoxChangesNothing)
{
    const auto chooser = open();
    // The chooser is shown first, because QDialog rejects on close only when it is visible.
    chooser->show();
    chooser->folderList()->setPath(at("Media"));
    selectFile(chooser->fileList(), QStringLiteral("ding.wav"));
    QSignalSpy rejected(chooser.get(), &QDialog::rejected);
    chooser->close();
    EXPECT_EQ(rejected.size(), 1);
    EXPECT_EQ(box("change")->text(), QStringLiteral("untouched"));
}

} // namespace

// The Options, Sounds and Language dialogs: what OK and Cancel apply, start and save.
#include "mainwindowfixture.h"

#include "info/aboutwindow.h"
#include "choosers/filechooser.h"
#include "choosers/filelist.h"
#include "choosers/folderlist.h"
#include "dialogs/groupframe.h"
#include "dialogs/languagewindow.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/soundsdialog.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Room between a button's text and each of its edges: the button's lines and some air.
constexpr int buttonTextClearance = 4;

// Fixture for the Options and Sounds dialogs on a loaded main window. It keeps the Options dialog
// it builds directly, and it checks what OK writes to the settings store.
class OptionsTest : public MainWindowTest {
protected:
    std::unique_ptr<OptionsDialog> options;

    // The dialog belongs to the main window: it goes before the window is loaded again.
    void load()
    {
        options.reset();
        MainWindowTest::load();
    }
    // Stops the clock itself, as opening Options through the menu does, and destroys any earlier
    // dialog before building the new one. Later checks on Tid therefore see only what the dialog's
    // OK or Cancel restart.
    void open()
    {
        window->Tid()->stop();
        options.reset();
        options = std::make_unique<OptionsDialog>(window.get(), *window, window->playback(), v, *app, services,
                                                  untrapped);
    }
    // Returns "<missing>" for an absent key, so the tests can tell an absent key from a value
    // saved empty. Callers spell the same key in different letter cases and expect the same value.
    QString saved(const char* section, const char* key) const
    {
        return store.read(QStringLiteral("vmztkvpuzzle"), QLatin1String(section), QLatin1String(key),
                          QStringLiteral("<missing>"));
    }

    // A browse button of a dialog, the OK button of the chooser it opens, and the box that OK fills.
    struct BrowseCase {
        const char* browse;
        const char* ok;
        QLineEdit* box;
    };
    // Presses each browse button; in the chooser it opens, picks a file and presses OK. Only that button's
    // box takes the file's path.
    void expectEachBrowseFillsItsBox(const QDialog& dialog, const std::vector<BrowseCase>& cases)
    {
        // A temporary folder holding one empty file, which the chooser is steered to. The folder
        // is removed when this function returns.
        const QTemporaryDir chosen;
        QFile(chosen.filePath(QStringLiteral("picked.file"))).open(QIODevice::WriteOnly);
        // The fake volume list offers only the root and makes the temporary folder the working
        // folder.
        volumes.volumes = {QStringLiteral("/")};
        volumes.working = chosen.path();
        for (const BrowseCase& c : cases) {
            SCOPED_TRACE(c.browse);
            for (const BrowseCase& other : cases)
                other.box->setText(QStringLiteral("untouched"));
            bool chooserSeen = false;
            // The browse click below runs the chooser modally and does not return until it closes.
            // This zero-delay timer fires inside that modal loop and drives the chooser. If no
            // FileChooser is the active modal widget, the timer leaves chooserSeen false and the
            // ASSERT fails.
            QTimer::singleShot(0, [&] {
                auto* chooser = qobject_cast<FileChooser*>(QApplication::activeModalWidget());
                if (!chooser)
                    return;
                chooserSeen = true;
                chooser->folderList()->setPath(chosen.path());
                FileList* files = chooser->fileList();
                files->setPattern(QStringLiteral("*"));
                // The pattern change re-reads the folder, so the file is selected only once
                // reading has stopped.
                EXPECT_TRUE(QTest::qWaitFor([&] { return !files->reading(); }));
                files->setCurrentIndex(files->model()->index(int(files->entries().indexOf("picked.file")), 0));
                // The OK button is found by object name, because the two dialogs' choosers name it
                // differently.
                chooser->findChild<QPushButton*>(QLatin1String(c.ok))->click();
            });
            dialog.findChild<QPushButton*>(QLatin1String(c.browse))->click();
            ASSERT_TRUE(chooserSeen);
            // Only the pressed button's box holds the chosen path; every other box must still read
            // "untouched".
            for (const BrowseCase& other : cases) {
                const QString expected =
                    &other == &c ? chosen.filePath(QStringLiteral("picked.file")) : QStringLiteral("untouched");
                EXPECT_EQ(other.box->text().toStdString(), expected.toStdString())
                    << other.box->objectName().toStdString();
            }
        }
    }
};

TEST_P(OptionsTest, OpensWithTheCurrentState)
{
    // These values are saved before loading, because the dialog shows the state that the load read
    // from them.
    save("musicon", QStringLiteral("False"));
    save("soundoff", QStringLiteral("True"));
    save("lastmidi", QStringLiteral("/m/saved.mid"));
    load();
    open();
    EXPECT_TRUE(options->Musik_fra()->isChecked());
    EXPECT_TRUE(options->Lyd_fra()->isChecked());
    EXPECT_EQ(options->txt_opt_musikfil()->text(), QStringLiteral("/m/saved.mid"));
    EXPECT_EQ(options->txt_opt_picfil()->text(), v.current_picture);
    EXPECT_EQ(options->windowTitle(), english() ? QStringLiteral("Options") : QStringLiteral("Indstilinger"));
    // Only the English dialog has a button named Command1.
    EXPECT_EQ(options->findChild<QPushButton*>(QStringLiteral("Command1")) != nullptr, english());
}

TEST_P(OptionsTest, OkAppliesAndSavesTheChoices)
{
    struct Case {
        const char* what;
        bool musicOnBefore;
        bool gameOver;
        std::function<void(OptionsDialog&, const QString& otherPicture)> choose;
        QStringList musicCalls; // after the load's own calls
        bool newGame;
        bool musicOnAfter;
    };
    // The installation's MIDI file is saved as the last file, so turning music on plays it.
    const QString mid = in("/midi/marovela2.mid");
    const Case cases[] = {
        {"nothing changed", true, false, [](OptionsDialog&, const QString&) {}, {}, false, true},
        {"new music with music on", true, false,
         [](OptionsDialog& d, const QString&) { d.txt_opt_musikfil()->setText(QStringLiteral("/m/new.mid")); },
         {QStringLiteral("play /m/new.mid")}, false, true},
        {"music switched on", false, false, [](OptionsDialog& d, const QString&) { d.Musik_til()->setChecked(true); },
         {QStringLiteral("play ") + mid}, false, true},
        {"music switched off", true, false, [](OptionsDialog& d, const QString&) { d.Musik_fra()->setChecked(true); },
         {QStringLiteral("stop")}, false, false},
        {"new music with music off", false, false,
         [](OptionsDialog& d, const QString&) { d.txt_opt_musikfil()->setText(QStringLiteral("/m/new.mid")); },
         {QStringLiteral("stop")}, false, false},
        {"new picture", true, false,
         [](OptionsDialog& d, const QString& other) { d.txt_opt_picfil()->setText(other); }, {}, true, true},
        {"after a finished game", true, true, [](OptionsDialog&, const QString&) {}, {}, false, true},
    };
    for (const Case& c : cases) {
        // Each case saves and loads again, so every case starts from the same stored state.
        save("musicon", c.musicOnBefore ? QStringLiteral("True") : QStringLiteral("False"));
        save("lastmidi", mid);
        load();
        if (c.gameOver)
            finishGame();
        // The load makes its own music calls; only the calls made after it are compared.
        const QStringList loadCalls = music().calls;
        const QString other = in("/pic/kv2_12.jpg");
        // The piece order and the sound count taken here show whether OK started a new game. A new
        // game shuffles the pieces and plays a sound.
        const auto order = board().pieces;
        const qsizetype soundsBefore = sound().calls.size();
        open();
        c.choose(*options, other);
        options->cmd_opt_ok_Click();

        EXPECT_EQ(music().calls.mid(loadCalls.size()), c.musicCalls) << c.what;
        EXPECT_EQ(v.music_enabled, c.musicOnAfter) << c.what;
        // OK restarts the clock unless the game was already over.
        EXPECT_EQ(window->Tid()->isActive(), !c.gameOver) << c.what;
        EXPECT_EQ(sound().calls.size() > soundsBefore, c.newGame) << c.what << ": the new-game sound";
        if (c.newGame) {
            EXPECT_EQ(v.current_picture, other) << c.what;
            EXPECT_FALSE(v.session.game_over());
        } else {
            EXPECT_EQ(board().pieces, order) << c.what;
        }
        EXPECT_EQ(saved("Options", "Lastpicture"), v.current_picture) << c.what;
        // Musicon records the state after OK. In the "new music with music off" case it stays
        // False, and the music control only stops.
        EXPECT_EQ(saved("Options", "Musicon"), c.musicOnAfter ? QStringLiteral("True") : QStringLiteral("False"));
        EXPECT_EQ(saved("Options", "Soundoff"), QStringLiteral("False")) << c.what;
        EXPECT_EQ(saved("Options", "lastMidi"), options->txt_opt_musikfil()->text()) << c.what;
    }
}

TEST_P(OptionsTest, AnUnloadablePictureIsReportedAndNeitherPlayedNorSaved)
{
    load();
    const QString before = v.current_picture;
    const auto order = board().pieces;
    open();
    const QString bad = in("/pic/gone.jpg");
    options->txt_opt_picfil()->setText(bad);
    options->Lyd_fra()->setChecked(true);
    // Queues the Ok answer for the error box that OK raises.
    prompter.expect(BoxAnswer::Ok);
    options->cmd_opt_ok_Click();

    ASSERT_EQ(prompter.asked.size(), 1u);
    // The message is "File not found", a blank line written with CRLF pairs, then the path.
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("File not found\r\n\r\n") + bad);
    EXPECT_EQ(prompter.asked[0].title, english() ? QStringLiteral("Error") : QStringLiteral("Fejl"));
    EXPECT_EQ(prompter.asked[0].icon, BoxIcon::Exclamation);
    EXPECT_EQ(v.current_picture, before);
    EXPECT_EQ(board().pieces, order) << "the game goes on";
    EXPECT_EQ(saved("Options", "lastpicture"), before);
    // The bad picture does not stop the rest of OK: the sound choice is still applied and saved.
    EXPECT_EQ(saved("Options", "soundoff"), QStringLiteral("True")) << "the rest is applied and saved";
    EXPECT_TRUE(v.sound_disabled);
}

TEST_P(OptionsTest, ReopeningShowsTheFileLastHandedToTheMusicControl)
{
    save("musicon", QStringLiteral("False"));
    load();
    open();
    options->txt_opt_musikfil()->setText(QStringLiteral("/m/new.mid"));
    // With music off, OK saves the typed file but only stops the music control. The control keeps
    // its previous file, which the reopened dialog shows instead.
    options->cmd_opt_ok_Click();
    EXPECT_EQ(saved("Options", "lastmidi"), QStringLiteral("/m/new.mid"));
    open();
    EXPECT_EQ(options->txt_opt_musikfil()->text(), music().filename());
    EXPECT_NE(options->txt_opt_musikfil()->text(), QStringLiteral("/m/new.mid"));
}

TEST_P(OptionsTest, EachBrowseButtonsChooserFillsItsOwnBox)
{
    load();
    open();
    // The picture chooser's OK is cmd_picdlg_ok, while the music chooser's OK is Command1.
    expectEachBrowseFillsItsBox(*options, {{"cmd_opt_br_pic", "cmd_picdlg_ok", options->txt_opt_picfil()},
                                           {"cmd_opt_br_mus", "Command1", options->txt_opt_musikfil()}});
}

TEST_P(OptionsTest, CancelDropsEverythingAndResumesTheClockUnlessTheGameIsOver)
{
    for (const bool gameOver : {false, true}) {
        load();
        if (gameOver)
            finishGame();
        const QStringList musicCalls = music().calls;
        open();
        options->Musik_fra()->setChecked(true);
        options->txt_opt_picfil()->setText(in("/pic/kv2_12.jpg"));
        // Escape rejects the dialog, so nothing is played or saved. The clock resumes only while
        // the game is still running.
        QTest::keyClick(options.get(), Qt::Key_Escape);
        EXPECT_EQ(music().calls, musicCalls);
        EXPECT_EQ(saved("Options", "musicon"), QStringLiteral("<missing>"));
        EXPECT_EQ(window->Tid()->isActive(), !gameOver);
        EXPECT_EQ(options->result(), QDialog::Rejected);
    }
}

TEST_P(OptionsTest, SettingsIsModalAndThePopupOptionsIsNot)
{
    load();
    bool modalSeen = false;
    // The menu command runs the dialog modally, so its checks and its cancel run from this timer
    // inside that modal loop.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        modalSeen = true;
        EXPECT_EQ(shown->parentWidget(), window.get());
        EXPECT_FALSE(window->Tid()->isActive()) << "the clock stops while it is open";
        shown->cmd_opt_cancel_Click();
    });
    window->findChild<QAction*>(QStringLiteral("men_opt_opt"))->trigger();
    EXPECT_TRUE(modalSeen);
    EXPECT_TRUE(window->Tid()->isActive());

    // Settings from the popup shows a dialog without a parent and returns at once, so the dialog
    // is found among the visible top-level widgets.
    window->findChild<QAction*>(QStringLiteral("pop_set"))->trigger();
    QPointer<OptionsDialog> modeless;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<OptionsDialog*>(top); dialog && dialog->isVisible())
            modeless = dialog;
    }
    ASSERT_FALSE(modeless.isNull());
    EXPECT_EQ(modeless->parentWidget(), nullptr);
    EXPECT_FALSE(modeless->isModal());
    EXPECT_FALSE(window->Tid()->isActive());
    modeless->cmd_opt_cancel_Click();
    // Cancel deletes the modeless dialog later; flushing deferred deletes lets the QPointer show
    // it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modeless.isNull());
}

TEST_P(OptionsTest, ThereIsOneOptionsDialogAndSettingsBringsTheOpenOneForward)
{
    load();
    const auto trigger = [&](const char* command) { window->findChild<QAction*>(QLatin1String(command))->trigger(); };
    const auto shown = [] {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += qobject_cast<OptionsDialog*>(top) && top->isVisible() ? 1 : 0;
        return count;
    };
    trigger("pop_set");
    const QPointer<OptionsDialog> first = window->options();
    ASSERT_FALSE(first.isNull());
    // This change is left unapplied, so a check after the menu command can show the same dialog
    // was brought forward, not rebuilt.
    first->Musik_fra()->setChecked(true);

    trigger("pop_set");
    EXPECT_EQ(window->options(), first.data());
    EXPECT_EQ(shown(), 1);
    // Were Settings to open a modal dialog, this would close it so that the test goes on.
    bool modalSeen = false;
    QTimer::singleShot(0, window.get(), [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modalSeen = true;
            modal->close();
        }
    });
    trigger("men_opt_opt");
    // Runs the guard timer, which would close any modal dialog that the menu command had started.
    QCoreApplication::processEvents();
    EXPECT_FALSE(modalSeen) << "shown without waiting, the open dialog stays so";
    EXPECT_EQ(window->options(), first.data());
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(first->Musik_fra()->isChecked()) << "brought forward as it was, not loaded again";
    EXPECT_FALSE(window->Tid()->isActive());

    // OK on the brought-forward dialog applies the change made before it, saves music off and
    // restarts the clock.
    first->cmd_opt_ok_Click();
    EXPECT_FALSE(v.music_enabled);
    EXPECT_EQ(saved("Options", "musicon"), QStringLiteral("False"));
    EXPECT_TRUE(window->Tid()->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(shown(), 0);
}

TEST_P(OptionsTest, TheClockGoesOnOnlyWhenTheLastWindowThatStoppedItHasClosed)
{
    load();
    window->findChild<QAction*>(QStringLiteral("pop_set"))->trigger();
    const QPointer<OptionsDialog> options = window->options();
    ASSERT_FALSE(options.isNull());
    bool aboutSeen = false;
    // About is modal in one edition: what happens while it stands runs from the event loop.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(window->About(), nullptr);
        aboutSeen = true;
        options->cmd_opt_cancel_Click();
        EXPECT_FALSE(window->Tid()->isActive()) << "About still stands";
        window->About()->cmd_about_ok_Click();
    });
    window->findChild<QAction*>(QStringLiteral("men_hlp_about"))->trigger();
    // The loop is bounded, so an edition whose About does not block still runs the timer, and a
    // timer that never fires fails the ASSERT instead of hanging.
    for (int i = 0; i < 100 && !aboutSeen; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(aboutSeen);
    EXPECT_TRUE(window->Tid()->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The other way round, and a game that is over by the time the last window closes.
    window->findChild<QAction*>(QStringLiteral("pop_set"))->trigger();
    aboutSeen = false;
    QTimer::singleShot(0, [&] {
        aboutSeen = true;
        window->About()->cmd_about_ok_Click();
        EXPECT_FALSE(window->Tid()->isActive()) << "Options still stands";
    });
    window->findChild<QAction*>(QStringLiteral("men_hlp_about"))->trigger();
    for (int i = 0; i < 100 && !aboutSeen; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(aboutSeen);
    // The game ends before the last window closes, so closing Options leaves the clock stopped.
    finishGame();
    window->options()->cmd_opt_cancel_Click();
    EXPECT_FALSE(window->Tid()->isActive());
}

// Each group frame holds its controls inside its lines and below its caption, and each button's text
// keeps clear of the button's edges, in every dialog with frames.
TEST_P(OptionsTest, ControlsStandInsideTheirFramesAndTextsInsideTheirButtons)
{
    load();
    open();
    std::vector<QDialog*> dialogs{options.get()};
    // Only the English edition's Sounds dialog is checked; the SoundsTest instances run under
    // English only.
    std::unique_ptr<SoundsDialog> sounds;
    if (english()) {
        sounds = std::make_unique<SoundsDialog>(nullptr, v, *app, services, untrapped);
        dialogs.push_back(sounds.get());
    }
    for (QDialog* dialog : dialogs) {
        dialog->show();
        const QList<GroupFrame*> frames = dialog->findChildren<GroupFrame*>();
        EXPECT_EQ(frames.size(), 4) << dialog->objectName().toStdString();
        for (const GroupFrame* frame : frames) {
            const QRect inner = frame->innerRect();
            // Only direct children are checked, because a control's geometry is in its parent's
            // coordinates and nested controls do not share the frame's inner rect.
            for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect at = control->geometry();
                EXPECT_TRUE(inner.contains(at))
                    << dialog->objectName().toStdString() << ": " << control->objectName().toStdString() << " at "
                    << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " crosses "
                    << frame->objectName().toStdString() << "'s inner area " << inner.x() << "," << inner.y() << " "
                    << inner.width() << "x" << inner.height();
            }
        }
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // TextShowMnemonic measures the text as shown, without the '&' that marks the
            // shortcut.
            const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
            EXPECT_LE(text + 2 * buttonTextClearance, button->width())
                << dialog->objectName().toStdString() << ": " << button->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, OptionsTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

using SoundsTest = OptionsTest;

TEST_P(SoundsTest, OkSavesTheFourBoxesAndReadsThemBack)
{
    load();
    SoundsDialog sounds(nullptr, v, *app, services, untrapped);
    // The dialog takes its boxes from v when built, and each box's tooltip follows its text.
    EXPECT_EQ(sounds.change()->text(), v.snd_change);
    EXPECT_EQ(sounds.change()->toolTip(), v.snd_change);
    sounds.change()->setText(QStringLiteral("/s/swap.au"));
    EXPECT_EQ(sounds.change()->toolTip(), QStringLiteral("/s/swap.au"));
    sounds.newgame()->clear();
    sounds.sounds_ok_Click();

    EXPECT_EQ(saved("Sounds", "change"), QStringLiteral("/s/swap.au"));
    // The emptied box is saved as an empty value, not as "<missing>".
    EXPECT_EQ(saved("sounds", "newgame"), QString()) << "an emptied box is saved empty";
    EXPECT_EQ(saved("sounds", "finish"), in("/sfx/gameover.wav"));
    EXPECT_EQ(v.snd_change, QStringLiteral("/s/swap.au"));
    EXPECT_EQ(v.snd_newgame, QString());
    EXPECT_EQ(v.snd_solution, in("/sfx/solution.wav"));

    Variabler next;
    // Main reads the same store into a fresh Variabler, as the next start of the program would.
    Main(next, store, *app);
    EXPECT_EQ(next.snd_newgame, QString()) << "the next start keeps the empty sound";
}

TEST_P(SoundsTest, CancelKeepsTheSoundsAndEscapeDoesNothing)
{
    load();
    const QString before = v.snd_finish;
    SoundsDialog sounds(nullptr, v, *app, services, untrapped);
    sounds.show();
    sounds.finish()->setText(QStringLiteral("/s/other.wav"));
    // Escape does not close the Sounds dialog; only the cancel button does.
    QTest::keyClick(&sounds, Qt::Key_Escape);
    EXPECT_TRUE(sounds.isVisible());
    sounds.cmd_sounds_cancel_Click();
    EXPECT_FALSE(sounds.isVisible());
    EXPECT_EQ(v.snd_finish, before);
    // Cancel leaves v unchanged and writes nothing to the store.
    EXPECT_EQ(saved("Sounds", "finish"), QStringLiteral("<missing>"));
}

TEST_P(SoundsTest, EachBrowseButtonsChooserFillsItsOwnBox)
{
    load();
    SoundsDialog sounds(nullptr, v, *app, services, untrapped);
    // All four choosers share the OK name cmd_soundfile_ok, so only the browse button shows which
    // box a chooser was opened for.
    expectEachBrowseFillsItsBox(sounds, {{"cmd_change_browse", "cmd_soundfile_ok", sounds.change()},
                                         {"cmd_new_browse", "cmd_soundfile_ok", sounds.newgame()},
                                         {"cmd_finish_browse", "cmd_soundfile_ok", sounds.finish()},
                                         {"cmd_solution_browse", "cmd_soundfile_ok", sounds.solution()}});
}

// Both dialogs write their section under the keys' own spellings, which differ from those the start reads.
TEST_P(SoundsTest, EachOkWritesItsSectionAsTheGameSpellsIt)
{
    load();
    open();
    options->cmd_opt_ok_Click();
    SoundsDialog sounds(nullptr, v, *app, services, untrapped);
    sounds.sounds_ok_Click();

    // The whole file is compared after Options OK and then Sounds OK, so key order, letter case
    // and the blank line between the sections all count.
    QFile file(store.filePath(QStringLiteral("vmztkvpuzzle")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(),
              QStringLiteral("[Options]\nlastpicture=%1\nmusicon=True\nsoundoff=False\nlastmidi=%2\n\n"
                             "[Sounds]\nnewgame=%3\nchange=%4\nfinish=%5\nsolution=%6\n")
                  .arg(v.current_picture, music().filename(), in("/sfx/newgame.wav"), in("/sfx/byt.wav"),
                       in("/sfx/gameover.wav"), in("/sfx/solution.wav"))
                  .toStdString());
}

INSTANTIATE_TEST_SUITE_P(English, SoundsTest, ::testing::Values(&englishEdition()), editionName);

// The language window's OK and its radio button leave the window open; only Command1 closes it.
TEST(LanguageWindowTest, OnlyCancelDoesAnything)
{
    LanguageWindow language(nullptr);
    language.show();
    language.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    language.findChild<QRadioButton*>(QStringLiteral("lang_1"))->click();
    EXPECT_TRUE(language.isVisible());
    language.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(language.isVisible());
}

} // namespace

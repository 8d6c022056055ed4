// The choosers' windows as each edition designs them, their keys (Enter is OK, Escape is Cancel), and the box
// that OK fills.
#include "chooserfixture.h"

#include "platform/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// One chooser as an edition shows it: the kind, the edition, the window's object name and the
// object name of its OK button. typeList names the control that also gets focus in the key test.
struct WindowCase {
    ChooserKind kind;
    const Edition* edition;
    const char* name;
    const char* ok;
    const char* typeList; // null where there is none
};

// Used for parameter values in gtest output and for test names. It writes the window name, an
// underscore and the edition's programName.
void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.name << '_' << c.edition->programName.toStdString();
}

class ChooserWindowTest : public ChooserFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    // The edition is chosen before each test, so open() and design() both see it.
    void SetUp() override
    {
        ChooserFixture::SetUp();
        useEdition(*GetParam().edition);
    }
    std::unique_ptr<FileChooser> open() { return openChooser(GetParam().kind); }
    // Picks the edition's design for the parameter's kind. Sound breaks out to the return after
    // the switch, so every kind reaches a return.
    const ChooserWindow& design() const
    {
        const ChooserDesign& choosers = app->edition().choosers;
        switch (GetParam().kind) {
        case ChooserKind::Picture: return choosers.picture;
        case ChooserKind::Music: return choosers.music;
        case ChooserKind::Sound: break;
        }
        return choosers.sound;
    }
};

TEST_P(ChooserWindowTest, StandsAsTheEditionDesignsIt)
{
    const auto chooser = open();
    EXPECT_EQ(chooser->objectName(), QLatin1String(GetParam().name));
    EXPECT_EQ(chooser->windowTitle(), design().title);
    // The design's place is in twips, so both sizes go through the twips conversions before
    // comparing with pixels.
    EXPECT_EQ(chooser->size(), twipsSize(design().place.width(), design().place.height()));
    // Only the sound chooser has a close button, and no chooser has minimise or maximise buttons.
    EXPECT_EQ(chooser->windowFlags().testFlag(Qt::WindowCloseButtonHint), GetParam().kind == ChooserKind::Sound);
    EXPECT_FALSE(chooser->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    for (const ChooserControl& control : design().controls) {
        SCOPED_TRACE(control.name.toStdString());
        const auto* widget = chooser->findChild<QWidget*>(control.name);
        // A control the design names must exist. Otherwise the test stops here rather than
        // dereferencing null.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), twipsRect(control.place));
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), control.text);
        } else if (const auto* label = qobject_cast<const QLabel*>(widget); label && !control.text.isEmpty()) {
            EXPECT_EQ(label->text(), control.text);
        }
    }
    const auto* ok = chooser->findChild<QPushButton*>(QLatin1String(GetParam().ok));
    // OK is the default button, which is what lets Enter accept in the key test.
    EXPECT_TRUE(ok->isDefault());
}

TEST_P(ChooserWindowTest, OkFillsTheBoxItIsGivenWhateverItsName)
{
    // The box is renamed and a second box lives outside the owner. OK must still write into
    // whichever box the chooser was opened with.
    QLineEdit* renamed = box("txt_opt_picfil");
    renamed->setObjectName(QStringLiteral("renamed"));
    QLineEdit elsewhere; // nor need it stand in the chooser's owner
    for (QLineEdit* given : {renamed, &elsewhere}) {
        given->setText(at("home/"));
        const auto chooser = openChooser(GetParam().kind, *given);
        chooser->folderList()->setPath(at("usb"));
        // The file list finishes loading the usb folder before OK is clicked.
        waitForEntries(chooser->fileList());
        chooser->findChild<QPushButton*>(QLatin1String(GetParam().ok))->click();
        EXPECT_EQ(chooser->result(), QDialog::Accepted);
        // With no file selected, OK writes the file list's folder followed by '/'.
        EXPECT_EQ(given->text(), at("usb") + '/');
    }
    // The other boxes keep their "untouched" text, so OK wrote nowhere else.
    for (const char* name : {"txt_opt_musikfil", "change", "newgame", "finish", "solution"})
        EXPECT_EQ(box(name)->text(), QStringLiteral("untouched")) << name;
}

// Shows the chooser modally with focus on one of its controls, presses a key, and tells how it closed.
int closedByKey(FileChooser& chooser, QWidget* focus, Qt::Key key)
{
    // A zero-delay timer fires only once exec has started its event loop, so the chooser is
    // already the active modal widget when the key arrives.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &chooser);
        focus->setFocus();
        QTest::keyClick(focus, key);
        // A key that did not close it must not leave the test waiting.
        if (chooser.isVisible())
            chooser.done(-1);
    });
    return chooser.exec();
}

TEST_P(ChooserWindowTest, EnterIsOkAndEscapeIsCancel)
{
    // Focus is tried first on the type list and then on the OK button. The Danish picture chooser
    // has no type list, so its null entry is skipped.
    const char* focusNames[] = {GetParam().typeList, GetParam().ok};
    for (const char* focusName : focusNames) {
        if (!focusName)
            continue;
        for (const auto& [key, result] : {std::pair{Qt::Key_Return, int(QDialog::Accepted)},
                                          std::pair{Qt::Key_Escape, int(QDialog::Rejected)}}) {
            // Each key closes the chooser it was sent to, so every attempt opens a new one.
            const auto chooser = open();
            auto* focus = chooser->findChild<QWidget*>(QLatin1String(focusName));
            EXPECT_EQ(closedByKey(*chooser, focus, key), result) << focusName << " " << key;
        }
    }
    for (const auto& [key, result] :
         {std::pair{Qt::Key_Return, int(QDialog::Accepted)}, std::pair{Qt::Key_Escape, int(QDialog::Rejected)}}) {
        const auto chooser = open();
        EXPECT_EQ(closedByKey(*chooser, chooser->fileList(), key), result) << "file list " << key;
        // The folder list gets its own fresh chooser, for the same reason.
        const auto again = open();
        EXPECT_EQ(closedByKey(*again, again->folderList(), key), result) << "folder list " << key;
    }
}

// Pictures and music are checked in both editions, sounds only in English. Each test's name comes
// from PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Choosers, ChooserWindowTest,
    ::testing::Values(WindowCase{ChooserKind::Picture, &englishEdition(), "Pic_file_dialog", "cmd_picdlg_ok", "ft"},
                      WindowCase{ChooserKind::Picture, &danishEdition(), "Pic_file_dialog", "cmd_picdlg_ok", nullptr},
                      WindowCase{ChooserKind::Music, &englishEdition(), "mid_file_dialog", "Command1", "Combo1"},
                      WindowCase{ChooserKind::Music, &danishEdition(), "mid_file_dialog", "Command1", "Combo1"},
                      WindowCase{ChooserKind::Sound, &englishEdition(), "soundfile", "cmd_soundfile_ok",
                                 "soundfile_filetype"}),
    [](const auto& info) {
        std::ostringstream name;
        PrintTo(info.param, &name);
        return name.str();
    });

} // namespace

// A drive change that fails: the error-report handler's boxes and mail, and what each chooser shows.
#include "chooserfixture.h"

#include "platform/contact.h"
#include "choosers/driveerror.h"
#include "platform/runtimeerror.h"

namespace {

// The question the report handler asks after the error box, word for word as the prompter must
// record it. It has no icon and Yes and No buttons.
const AskedBox reportQuestion{QStringLiteral("Do you wan't to e-mail a bug report?"), QStringLiteral("Error trapping"),
                         BoxIcon::None, BoxButtons::YesNo};

// DeviceUnavailable gets a single plain box with no question and no mail. DiskNotReady and
// PathFileAccess each get an error box titled with their runtime error number, then the question.
// Only a Yes to the question opens a mail link.
TEST(DriveErrorReport, TellsTheErrorAndOffersAMail)
{
    struct Case {
        int error;
        BoxAnswer answer; // to the question, where there is one
        std::vector<AskedBox> boxes;
        bool mailed;
    };
    const Case cases[] = {
        {errnum::DeviceUnavailable, BoxAnswer::Ok,
         {{QStringLiteral("Insert a disk in the drive!"), QStringLiteral("Drive not ready!"), BoxIcon::None,
           BoxButtons::Ok}},
         false},
        {errnum::DiskNotReady, BoxAnswer::No,
         {{QStringLiteral("Disk not ready"), QStringLiteral("Runtime error 71"), BoxIcon::Error, BoxButtons::Ok},
          reportQuestion},
         false},
        {errnum::PathFileAccess, BoxAnswer::Yes,
         {{QStringLiteral("Path/File access error"), QStringLiteral("Runtime error 75"), BoxIcon::Error, BoxButtons::Ok},
          reportQuestion},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        FakePrompter prompter;
        FakeShell shell;
        // Answers are queued in order: Ok for the first box and the case's answer for the
        // question. Only the first is asked for DeviceUnavailable.
        prompter.expect(BoxAnswer::Ok);
        prompter.expect(c.answer);
        QWidget chooser;
        // The plain QWidget stands as the chooser, so the test can check which widget owns each
        // box.
        reportDriveError(RuntimeError(c.error), prompter, shell, &chooser);
        expectBoxes(prompter, c.boxes);
        EXPECT_EQ(prompter.owners, std::vector<const QWidget*>(c.boxes.size(), &chooser))
            << "every box, the question too, goes over the chooser";
        // The mail is a mailto link to contactEmail with the subject "Error report".
        EXPECT_EQ(shell.links, c.mailed ? QStringList({"mailto:" + contactEmail() + "?subject=Error report"})
                                        : QStringList());
    }
}

struct ChooserCase {
    ChooserKind kind;
    const Edition* edition;
};

// Indexes names by the kind's integer value, so the kinds must run Picture, Music, Sound from 0.
// The edition's programName follows with no separator.
void PrintTo(const ChooserCase& c, std::ostream* out)
{
    static const char* names[] = {"Picture", "Music", "Sound"};
    *out << names[int(c.kind)] << c.edition->programName.toStdString();
}

class DriveChange : public ChooserFixture, public ::testing::WithParamInterface<ChooserCase> {
protected:
    void SetUp() override
    {
        ChooserFixture::SetUp();
        useEdition(*GetParam().edition);
    }
    std::unique_ptr<FileChooser> open() { return openChooser(GetParam().kind); }
    // The report handler, with its question and mail, is used for the picture and music choosers
    // in the English edition. Sound and Danish choosers show the error box alone.
    bool hasReport() const { return GetParam().kind != ChooserKind::Sound && english(); }
};

TEST_P(DriveChange, AFailureIsToldAndTheListsStay)
{
    const auto chooser = open();
    const QString folder = chooser->folderList()->path();
    const QString fileFolder = chooser->fileList()->folder();
    // Checking the usb root now fails with this error number.
    volumes.failures[at("usb")] = errnum::DiskNotReady;
    prompter.expect(BoxAnswer::Ok);
    if (hasReport())
        prompter.expect(BoxAnswer::Yes);
    chooseDrive(chooser->driveList(), at("usb"));

    // Under the report handler the title is the runtime error number, 71 for DiskNotReady.
    // Otherwise it is the edition's own error title.
    const QString title = hasReport() ? QStringLiteral("Runtime error 71") : app->edition().choosers.errorTitle;
    std::vector<AskedBox> boxes{{QStringLiteral("Disk not ready"), title, BoxIcon::Error, BoxButtons::Ok}};
    if (hasReport())
        boxes.push_back(reportQuestion);
    expectBoxes(prompter, boxes);
    EXPECT_EQ(prompter.owners, std::vector<const QWidget*>(boxes.size(), chooser.get()));
    EXPECT_EQ(shell.links.size(), hasReport() ? 1 : 0);
    // The drive list keeps the failed drive, while the folder and file lists stay where they were
    // before the choice.
    EXPECT_EQ(chooser->driveList()->drive(), at("usb")) << "the drive list keeps the drive just chosen";
    EXPECT_EQ(chooser->folderList()->path(), folder);
    EXPECT_EQ(chooser->fileList()->folder(), fileFolder);

    // The earlier boxes are cleared, so the next check sees only what a repeated choice asks.
    prompter.asked.clear();
    chooseDrive(chooser->driveList(), at("usb"));
    EXPECT_TRUE(prompter.asked.empty()) << "the same drive again is no change";

    // Once it is ready, the chooser reaches it; a drive not visited before opens at its root.
    volumes.failures.clear();
    // Going to "/" first makes usb a change again, since the drive list still shows usb.
    chooseDrive(chooser->driveList(), QStringLiteral("/"));
    chooseDrive(chooser->driveList(), at("usb"));
    EXPECT_EQ(chooser->folderList()->path(), at("usb"));
    EXPECT_EQ(chooser->fileList()->folder(), at("usb"));

    // A drive's current folder is where a chooser was on it last.
    chooser->folderList()->setPath(at("usb/photos"));
    // Leaving usb from usb/photos records that folder for usb. Returning to "/" brings back the
    // folder the chooser opened with.
    chooseDrive(chooser->driveList(), QStringLiteral("/"));
    EXPECT_EQ(chooser->folderList()->path(), folder);
    chooseDrive(chooser->driveList(), at("usb"));
    EXPECT_EQ(chooser->folderList()->path(), at("usb/photos"));
}

TEST_P(DriveChange, AMissingDiskIsOneBoxWhereTheHandlerIs)
{
    const auto chooser = open();
    volumes.failures[at("usb")] = errnum::DeviceUnavailable;
    prompter.expect(BoxAnswer::Ok);
    chooseDrive(chooser->driveList(), at("usb"));
    // Where there is no report handler, the handler's first step serves, in the edition's language.
    const bool danish = app->edition().programName == QLatin1String("Raredudoz");
    const QString text = danish ? QStringLiteral("Sæt en disk i drevet!") : QStringLiteral("Insert a disk in the drive!");
    const QString title = danish ? QStringLiteral("Drevet er ikke klar!") : QStringLiteral("Drive not ready!");
    // In every case the box has no icon and only OK, and no mail is sent.
    expectBoxes(prompter, {{text, title, BoxIcon::None, BoxButtons::Ok}});
    EXPECT_TRUE(shell.links.isEmpty());
}

// The five choosers are those of the window tests, so each is checked with and without a report
// handler where it has one.
INSTANTIATE_TEST_SUITE_P(Choosers, DriveChange,
                         ::testing::Values(ChooserCase{ChooserKind::Picture, &englishEdition()},
                                           ChooserCase{ChooserKind::Picture, &danishEdition()},
                                           ChooserCase{ChooserKind::Music, &englishEdition()},
                                           ChooserCase{ChooserKind::Music, &danishEdition()},
                                           ChooserCase{ChooserKind::Sound, &englishEdition()}),
                         [](const auto& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

} // namespace

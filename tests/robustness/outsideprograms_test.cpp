// The outside programs through the real shell port: every path arrives as one argument, and nothing in it is
// ever run by a shell. Links, which need a desktop, are tested on the test X server by links_test.cpp.
#include "mainwindowfixture.h"

#include "info/aboutwindow.h"
#include "platform/qtshell.h"
#include "recorder.h"

#include <unistd.h>

namespace {

class OutsideProgramsTest : public MainWindowTest {
protected:
    QTemporaryDir records;
    QtShell realShell;
    Services real{prompter, realShell, store, clock, programEnd, media, instance, helpViewer, volumes};
    // What a shell would run if it ever read one of the paths.
    const QString touched = QStringLiteral("/tmp/kivandi-touched-%1").arg(::getpid());
    // An installation folder whose path holds "$(touch /tmp/...)", blanks, quotes and a newline.
    const QString hostile = install.path() + QStringLiteral("/it's \"Kivandi\" -x\nnew ĳ $(touch ") + touched
        + QStringLiteral(")");

    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(hostile + QStringLiteral("/pic")));
        ASSERT_TRUE(QFile::copy(in("/pic/kv2_1.jpg"), hostile + QStringLiteral("/pic/kv2_1.jpg")));
        for (const char* program : {"Lesaro", "Rensaro"})
            writeRecorder(hostile + QLatin1Char('/') + QLatin1String(program), records.filePath(QLatin1String(program)));
        app = std::make_unique<AppInfo>(hostile, edition());
    }
    void TearDown() override { QFile::remove(touched); }
};

TEST_P(OutsideProgramsTest, EveryPathReachesTheProgramAsOneArgumentAndNothingRuns)
{
    struct Case {
        const char* what;
        std::function<void()> command;
        const char* program;
        QStringList arguments;
    };
    const Case cases[] = {
        {"the readme in Lesaro", [&] { window->men_hlp_readme_Click(); }, "Lesaro", {hostile + QStringLiteral("/readme.txt")}},
        {"the picture text from About in Lesaro",
         [&] { (new AboutWindow(v, *app, realShell, window.get()))->cmd_pic_Click(); }, "Lesaro",
         {hostile + QStringLiteral("/Picture.txt")}},
        {"Rensaro after a missing picture at the start",
         [&] {
             save("lastpicture", hostile + QStringLiteral("/pic/gone.jpg"));
             prompter.expect(BoxAnswer::Ok);
             prompter.expect(BoxAnswer::Yes);
             EXPECT_THROW(load(real), ProgramEnded);
             save("lastpicture", QString());
         },
         "Rensaro", {QStringLiteral("0")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(real);
        c.command();
        EXPECT_EQ(recorded(records.filePath(QLatin1String(c.program))), QStringList{hostile} + c.arguments);
    }
    EXPECT_FALSE(QFile::exists(touched)) << "a shell ran a command found in a path";
}

INSTANTIATE_TEST_SUITE_P(English, OutsideProgramsTest, ::testing::Values(&englishEdition()), editionName);

} // namespace

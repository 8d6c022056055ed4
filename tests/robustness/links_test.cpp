// On the test X server: a link handed to the real shell port reaches the desktop's handler, xdg-open, as one
// argument, and nothing in it is run. Our recorder stands in for xdg-open, first on the path.
#include "choosers/driveerror.h"
#include "platform/qtshell.h"
#include "recorder.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QTemporaryDir* records;

TEST(DesktopLinks, ALinkArrivesAsOneArgumentAndNothingInItRuns)
{
    const QString touched = QStringLiteral("/tmp/kivandi-touched-%1").arg(::getpid());
    const QString links[] = {
        errorReportLink(),
        QStringLiteral("https://board.example.org/kivandi"),
        QStringLiteral("mailto:kivandi@example.org?subject=it's \"$(touch ") + touched + QStringLiteral(")\" -x;ls"),
    };
    QtShell shell;
    for (const QString& link : links) {
        shell.openLink(link);
        const QStringList seen = recorded(records->filePath(QStringLiteral("xdg-open.record")));
        ASSERT_EQ(seen.size(), 2) << link.toStdString() << ": " << seen.join(u'|').toStdString();
        EXPECT_EQ(QUrl(seen[1]), QUrl(link));
    }
    EXPECT_FALSE(QFile::exists(touched)) << "a shell ran a command found in a link";
    QFile::remove(touched);
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray display = qgetenv("KIVANDI_E2E_DISPLAY");
    if (display.isEmpty()) {
        std::puts("no test display (run through scripts/test)");
        return 77;
    }
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt looks for the handler once, on the first link: the recorder must be on the path before.
    QTemporaryDir folder;
    records = &folder;
    writeRecorder(folder.filePath(QStringLiteral("xdg-open")), folder.filePath(QStringLiteral("xdg-open.record")));
    qputenv("PATH", QFile::encodeName(folder.path()) + ':' + qgetenv("PATH"));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The help viewer of this platform: the help file's HTML twin shown in one help window owned by the game.
#include "platform/qthelpviewer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder, owner widget and viewer; members are destroyed in
// reverse order, so the viewer goes before the owner that parents its window, and the folder goes
// last.
class HelpViewerTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QWidget owner;
    QtHelpViewer viewer;

    // The tests pass this .hlp path but only ever write the .html file beside it, so the viewer
    // has to reach the HTML twin from the .hlp name.
    QString helpFile() const { return folder.filePath(QStringLiteral("Kveng.hlp")); }
    void writeHtml(const QByteArray& html) const
    {
        QFile file(folder.filePath(QStringLiteral("Kveng.html")));
        // An ASSERT inside a void helper only returns from the helper, so a failed open still lets
        // the calling test run on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }
};

TEST_F(HelpViewerTest, ShowsTheHtmlTwinOfTheHelpFileInOneWindowOwnedByTheGame)
{
    writeHtml("<html><head><title>Kivandi Mosaro - Help</title></head><body><h1>How to play</h1></body></html>");
    ASSERT_TRUE(viewer.showContents(&owner, helpFile()));
    QTextBrowser* window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), &owner);
    // The title comes from the HTML title element, not from the file name.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kivandi Mosaro - Help"));
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("How to play")));

    // A second request for the same owner and file must succeed without opening a new window.
    EXPECT_TRUE(viewer.showContents(&owner, helpFile()));
    EXPECT_EQ(viewer.window(), window) << "asking again reuses the open window";
    window->close();
}

TEST_F(HelpViewerTest, AMissingHelpFileIsNotShown)
{
    EXPECT_FALSE(viewer.showContents(&owner, helpFile()));
    EXPECT_EQ(viewer.window(), nullptr);
    // A folder with the twin's exact name checks that an existing entry is not enough; it has to
    // be a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Kveng.html")));
    EXPECT_FALSE(viewer.showContents(&owner, helpFile())) << "a folder is no help file";
}

} // namespace

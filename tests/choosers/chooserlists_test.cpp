// The choosers' lists: folder reading, the file list's readings, the folder tree, the type list, the volumes.
#include "chooserfixture.h"

#include "folderreader.h"
#include "runtimeerror.h"

#include <QLineEdit>
#include <QStorageInfo>

namespace {

using ChooserLists = ChooserFixture;

TEST_F(ChooserLists, ReadsTheFilesOfAFolderSortedAsStored)
{
    for (const char* name : {"b.jpg", "A.JPG", "c.Jpg", "a.jpg", "notes.txt", ".hidden.jpg", "photos.jpg.txt"})
        makeFile(QStringLiteral("home/") + QLatin1String(name));
    QDir(at("home")).mkdir(QStringLiteral("folder.jpg"));
    QFile::link(at("home/b.jpg"), at("home/link.jpg"));
    QFile::link(at("home/gone.jpg"), at("home/dangling.jpg"));

    EXPECT_EQ(readFolder(at("home"), EntryKind::Files, QStringLiteral("*.jpg")),
              QStringList({"A.JPG", "a.jpg", "b.jpg", "c.Jpg", "link.jpg"}));
    EXPECT_EQ(readFolder(at("home"), EntryKind::Folders), QStringList({"folder.jpg"}));
    EXPECT_TRUE(readFolder(at("missing"), EntryKind::Files).isEmpty());
}

TEST_F(ChooserLists, TheFileListShowsOnlyTheLatestFolderAndPattern)
{
    for (const char* name : {"home/a.wav", "home/b.au", "usb/c.wav"})
        makeFile(QLatin1String(name));
    FileList list(nullptr);
    QSignalSpy shown(&list, &FileList::entriesShown);
    list.setFolder(at("home"));
    list.setPattern(QStringLiteral("*.au"));
    list.setFolder(at("usb"));
    list.setPattern(QStringLiteral("*.wav"));
    EXPECT_TRUE(list.entries().isEmpty()) << "nothing is shown before it is read";
    waitForEntries(&list);
    EXPECT_EQ(list.entries(), QStringList({"c.wav"}));
    EXPECT_EQ(shown.size(), 1) << "changes made together are read once";

    // A reading under way is dropped for a newer one.
    list.setFolder(at("home"));
    QTest::qWait(0);
    list.setPattern(QStringLiteral("*.au"));
    waitForEntries(&list);
    QTest::qWait(50);
    EXPECT_EQ(list.entries(), QStringList({"b.au"}));
}

TEST_F(ChooserLists, ASelectionWishedBeforeTheReadingMatchesExactly)
{
    for (const char* name : {"home/kv.bmp", "home/KV2.bmp"})
        makeFile(QLatin1String(name));
    FileList list(nullptr);
    QSignalSpy selected(&list, &FileList::fileSelected);
    struct Case {
        const char* wish;
        const char* selected;
    };
    for (const Case& c : {Case{"kv.bmp", "kv.bmp"}, Case{"kv2.bmp", ""}, Case{"", ""}}) {
        list.setFolder(at("home"));
        list.selectWhenRead(QLatin1String(c.wish));
        waitForEntries(&list);
        EXPECT_EQ(list.fileName(), QLatin1String(c.selected)) << c.wish;
    }
    EXPECT_EQ(selected.size(), 1);

    list.setFolder(at("home"));
    list.selectWhenRead(QStringLiteral("kv.bmp"));
    list.setPattern(QStringLiteral("*.bmp"));
    waitForEntries(&list);
    EXPECT_EQ(list.fileName(), QString()) << "a later change of folder or pattern drops the wish";
}

TEST_F(ChooserLists, TheFolderTreeOpensDownToItsCurrentFolder)
{
    QDir(at("usb")).mkpath(QStringLiteral("photos/2024"));
    for (const char* folder : {".thumbnails", "zoo", "Albums"})
        QDir(at("usb")).mkpath(QLatin1String(folder));
    FolderList tree(volumes, nullptr);
    QSignalSpy changed(&tree, &FolderList::pathChanged);

    tree.setPath(at("usb/photos/"));
    EXPECT_EQ(tree.path(), at("usb/photos"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tree.reading(); }));
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), at("usb")) << "the tree is the current volume's";
    EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral("photos"));
    EXPECT_TRUE(tree.currentItem()->isExpanded());
    EXPECT_EQ(tree.currentItem()->child(0)->text(0), QStringLiteral("2024"));
    // Read after the way to the current folder was shown, the other folders join it in order.
    QStringList beside;
    for (int i = 0; i < tree.topLevelItem(0)->childCount(); ++i)
        beside << tree.topLevelItem(0)->child(i)->text(0);
    EXPECT_EQ(beside, QStringList({"Albums", "photos", "zoo"}));
    EXPECT_EQ(tree.topLevelItem(0)->child(1), tree.currentItem());

    tree.setPath(at("usb/.thumbnails"));
    EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral(".thumbnails")) << "a hidden folder shows once it is current";
    tree.setPath(at("usb/.thumbnails"));
    EXPECT_EQ(changed.size(), 2) << "the same folder again is no change";

    // A player's choice in the tree makes that folder current.
    tree.setCurrentItem(tree.topLevelItem(0));
    EXPECT_EQ(tree.path(), at("usb"));
    EXPECT_EQ(changed.size(), 3);

    EXPECT_THROW(tree.setPath(at("usb/none")), RuntimeError);
    EXPECT_EQ(tree.path(), at("usb"));
}

TEST_F(ChooserLists, ABareDriveStandsForItsCurrentFolder)
{
    FolderList tree(volumes, nullptr);
    tree.setPath(QString());
    EXPECT_EQ(tree.path(), QStringLiteral("/")) << "a drive not yet visited is at its root";
    tree.setPath(at("home"));
    tree.setPath(QString());
    EXPECT_EQ(tree.path(), at("home")) << "the root volume holds home, where the list was last";

    volumes.failures[QStringLiteral("/")] = errnum::DiskNotReady;
    try {
        tree.setPath(QString());
        ADD_FAILURE() << "a drive that is not ready was entered";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), errnum::DiskNotReady);
    }
}

TEST_F(ChooserLists, TheTypeListDropsTypedCharacters)
{
    TypeList list({QStringLiteral("*.mid"), QStringLiteral("*.rmi")}, nullptr);
    QLineEdit* field = list.lineEdit();
    EXPECT_EQ(list.chosenEntry(), 0);
    QTest::keyClicks(field, QStringLiteral("x.wav"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(list.currentText(), QStringLiteral("*.mid"));
    EXPECT_EQ(list.chosenEntry(), 0);

    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(list.currentText(), QStringLiteral(".mid"));
    EXPECT_EQ(list.chosenEntry(), -1) << "an edited field shows no entry";
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(list.chosenEntry(), 1) << "the arrow keys still choose from the list";
}

TEST(SystemVolumes, ListTheRootFirstAndTellAGoneVolume)
{
    const QList<Volume> mounted = systemVolumes().list();
    ASSERT_FALSE(mounted.isEmpty());
    EXPECT_EQ(mounted.first().root, QDir::rootPath());
    EXPECT_NO_THROW(systemVolumes().check(QDir::rootPath()));
    try {
        systemVolumes().check(QStringLiteral("/no/such/volume"));
        ADD_FAILURE() << "a volume that is not mounted was entered";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), errnum::DeviceUnavailable);
    }
}

} // namespace

// The choosers' lists: folder reading, the file list's readings, the folder tree, the type list, the volumes.
#include "chooserfixture.h"

#include "choosers/folderreader.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace {

using ChooserLists = ChooserFixture;

TEST_F(ChooserLists, ReadsTheFilesOfAFolderSortedAsStored)
{
    // Besides matching files, the folder holds a hidden file, names that only contain ".jpg", a
    // folder named like a picture, and two links: one to a real file and one to a missing file.
    for (const char* name : {"b.jpg", "A.JPG", "c.Jpg", "a.jpg", "notes.txt", ".hidden.jpg", "photos.jpg.txt"})
        makeFile(QStringLiteral("home/") + QLatin1String(name));
    QDir(at("home")).mkdir(QStringLiteral("folder.jpg"));
    QFile::link(at("home/b.jpg"), at("home/link.jpg"));
    QFile::link(at("home/gone.jpg"), at("home/dangling.jpg"));

    // The pattern matches regardless of case. Hidden files, the folder, near-miss names and the
    // dangling link are left out, and the link to an existing file is kept; on a tie, the capital
    // letter sorts before the small one.
    EXPECT_EQ(readFolder(at("home"), EntryKind::Files, QStringLiteral("*.jpg")),
              QStringList({"A.JPG", "a.jpg", "b.jpg", "c.Jpg", "link.jpg"}));
    EXPECT_EQ(readFolder(at("home"), EntryKind::Folders), QStringList({"folder.jpg"}));
    // A missing folder reads as an empty list rather than an error.
    EXPECT_TRUE(readFolder(at("missing"), EntryKind::Files).isEmpty());
}

TEST_F(ChooserLists, TheFileListShowsOnlyTheLatestFolderAndPattern)
{
    for (const char* name : {"home/a.wav", "home/b.au", "usb/c.wav"})
        makeFile(QLatin1String(name));
    FileList list(nullptr);
    QSignalSpy shown(&list, &FileList::entriesShown);
    // Four changes made before the event loop runs lead to one reading, of the last folder with
    // the last pattern; until then entries() stays empty.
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
    // One turn of the event loop lets the reading of home begin before the pattern changes, and
    // the extra 50 ms wait shows that no late result from the dropped reading replaces b.au.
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
    // A wish must match the name's case exactly: kv2.bmp does not select KV2.bmp, and an empty
    // wish selects nothing, so fileSelected fires only once, for kv.bmp.
    for (const Case& c : {Case{"kv.bmp", "kv.bmp"}, Case{"kv2.bmp", ""}, Case{"", ""}}) {
        list.setFolder(at("home"));
        list.selectWhenRead(QLatin1String(c.wish));
        waitForEntries(&list);
        EXPECT_EQ(list.fileName(), QLatin1String(c.selected)) << c.wish;
    }
    EXPECT_EQ(selected.size(), 1);

    list.setFolder(at("home"));
    list.selectWhenRead(QStringLiteral("kv.bmp"));
    // A wish made before setPattern is dropped by that change, so nothing is selected once the
    // reading ends.
    list.setPattern(QStringLiteral("*.bmp"));
    waitForEntries(&list);
    EXPECT_EQ(list.fileName(), QString()) << "a later change of folder or pattern drops the wish";
}

TEST_F(ChooserLists, TheFolderTreeOpensDownToItsCurrentFolder)
{
    QDir(at("usb")).mkpath(QStringLiteral("photos/2024"));
    for (const char* folder : {".thumbnails", "zoo", "Albums"})
        QDir(at("usb")).mkpath(QLatin1String(folder));
    // volumes is the fake list of volumes set up by the fixture: the root and the usb folder.
    FolderList tree(volumes, nullptr);
    QSignalSpy changed(&tree, &FolderList::pathChanged);

    // The trailing slash is not kept in path(), and the tree's single top item is the usb volume
    // that holds the folder.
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
    // The siblings are sorted without regard to case, and the hidden .thumbnails folder is not
    // among them while it is not current.
    for (int i = 0; i < tree.topLevelItem(0)->childCount(); ++i)
        beside << tree.topLevelItem(0)->child(i)->text(0);
    EXPECT_EQ(beside, QStringList({"Albums", "photos", "zoo"}));
    EXPECT_EQ(tree.topLevelItem(0)->child(1), tree.currentItem());

    tree.setPath(at("usb/.thumbnails"));
    EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral(".thumbnails")) << "a hidden folder shows once it is current";
    tree.setPath(at("usb/.thumbnails"));
    // Two changes so far: photos and then .thumbnails; setting .thumbnails again emits nothing.
    EXPECT_EQ(changed.size(), 2) << "the same folder again is no change";

    // A player's choice in the tree makes that folder current.
    tree.setCurrentItem(tree.topLevelItem(0));
    EXPECT_EQ(tree.path(), at("usb"));
    EXPECT_EQ(changed.size(), 3);

    // A folder that does not exist throws RuntimeError and leaves the current path as it was.
    EXPECT_THROW(tree.setPath(at("usb/none")), RuntimeError);
    EXPECT_EQ(tree.path(), at("usb"));
}

TEST_F(ChooserLists, ABareDriveStandsForItsCurrentFolder)
{
    FolderList tree(volumes, nullptr);
    // With no path, the tree goes to the current drive's remembered folder: the root at first,
    // then home once home has been visited.
    tree.setPath(QString());
    EXPECT_EQ(tree.path(), QStringLiteral("/")) << "a drive not yet visited is at its root";
    tree.setPath(at("home"));
    tree.setPath(QString());
    EXPECT_EQ(tree.path(), at("home")) << "the root volume holds home, where the list was last";

    // The fake reports DiskNotReady for the root, so entering that drive must throw a RuntimeError
    // that carries this number.
    volumes.failures[QStringLiteral("/")] = errnum::DiskNotReady;
    try {
        tree.setPath(QString());
        ADD_FAILURE() << "a drive that is not ready was entered";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), errnum::DiskNotReady);
    }
}

TEST_F(ChooserLists, FilesAndFoldersGoInNaturalOrder)
{
    struct Case {
        const char* first;
        const char* second;
    };
    // Runs of digits compare by value, so 2 comes before 10, even when the numbers are too long
    // for a 64-bit integer. A name that is a prefix of another comes first. Case matters only on a
    // tie, with capitals first. A leading zero only breaks a tie, so x1 comes before x01, but x01a
    // comes before x1b. Digits come before letters.
    const Case cases[] = {
        {"kv2_2.jpg", "kv2_10.jpg"}, {"kv2_1.jpg", "kv2_2.jpg"}, {"kv2_9.jpg", "kv2_10.jpg"},
        {"a.jpg", "B.jpg"},          {"B.jpg", "b.jpg"},        {"kv.jpg", "kv1.jpg"},
        {"x1.jpg", "x01.jpg"},       {"x01a.jpg", "x1b.jpg"},   {"2024", "Albums"},
        {"img99999999999999999999.jpg", "img100000000000000000000.jpg"},
    };
    for (const Case& c : cases) {
        const QString first = QLatin1String(c.first);
        const QString second = QLatin1String(c.second);
        EXPECT_TRUE(sortsBefore(first, second)) << c.first << " before " << c.second;
        EXPECT_FALSE(sortsBefore(second, first)) << c.second << " after " << c.first;
    }
    // The order is strict: a name never sorts before itself.
    EXPECT_FALSE(sortsBefore(QStringLiteral("kv2_1.jpg"), QStringLiteral("kv2_1.jpg")));

    QStringList names;
    // Files are made from 20 down to 1, so the list must come out sorted as kv2_1 to kv2_20 and
    // not in the order the files were made.
    for (int i = 20; i >= 1; --i)
        names << QStringLiteral("kv2_%1.jpg").arg(i);
    for (const QString& name : names)
        makeFile(QStringLiteral("home/") + name);
    std::reverse(names.begin(), names.end());
    EXPECT_EQ(readFolder(at("home"), EntryKind::Files, QStringLiteral("*.jpg")), names);
}

// Keys sent where the window system sends them: to the focused widget, which is the combo box itself
// until the player clicks into its edit field; each case is tried on both.
TEST_F(ChooserLists, TheTypeListDropsTypedCharacters)
{
    using Key = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    struct Case {
        const char* name;
        std::vector<Key> keys;
        const char* shown;
        int entry;
    };
    // Letters, Backspace, pastes and a space leave "*.mid" untouched. Delete at Home is the one
    // edit that changes the text, and then no entry counts as chosen. The Down arrow moves to the
    // next entry.
    const Case cases[] = {
        {"letters", {{Qt::Key_Q, {}}, {Qt::Key_X, {}}}, "*.mid", 0},
        {"End then a letter", {{Qt::Key_End, {}}, {Qt::Key_X, {}}}, "*.mid", 0},
        {"Backspace", {{Qt::Key_End, {}}, {Qt::Key_Backspace, {}}}, "*.mid", 0},
        {"paste", {{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}}, "*.mid", 0},
        {"a space", {{Qt::Key_Space, {}}}, "*.mid", 0},
        {"Delete empties", {{Qt::Key_Home, {}}, {Qt::Key_Delete, {}}}, ".mid", -1},
        {"arrows choose", {{Qt::Key_Down, {}}}, "*.rmi", 1},
    };
    QWidget window;
    window.show();
    window.activateWindow();
    // The window must be active for key clicks to reach the focused widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const Case& c : cases) {
        for (const bool toField : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (toField ? " into the edit field" : " to the combo box"));
            // A fresh list for each case and target, so edits from one try do not carry into the
            // next.
            TypeList list({QStringLiteral("*.mid"), QStringLiteral("*.rmi")}, &window);
            list.show();
            list.setFocus();
            ASSERT_EQ(QApplication::focusWidget(), &list) << "the combo box is what has the keyboard";
            QWidget* target = toField ? static_cast<QWidget*>(list.lineEdit()) : &list;
            for (const auto& [key, modifiers] : c.keys)
                QTest::keyClick(target, key, modifiers);
            EXPECT_EQ(list.currentText(), QLatin1String(c.shown));
            EXPECT_EQ(list.chosenEntry(), c.entry);
        }
    }
}

TEST_F(ChooserLists, TheTreeShowsTheCurrentFolderWithItsSubfoldersFromTheLeftEdge)
{
    // Long folder names nested deep, 30 sibling albums and a 160 x 200 view make the tree scroll
    // both ways.
    const QString deep = QStringLiteral("usb/photos/holidays in the mountains/2024 summer/the lakes");
    QDir(at("usb")).mkpath(deep);
    for (const char* name : {"day 1", "day 2", "day 3"})
        QDir(at(deep)).mkpath(QLatin1String(name));
    for (int i = 0; i < 30; ++i)
        QDir(at("usb")).mkpath(QStringLiteral("album %1").arg(i));
    FolderList tree(volumes, nullptr);
    tree.resize(160, 200);
    tree.show();
    tree.setPath(at(deep));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tree.reading(); }));
    // One turn of the event loop lets any queued scrolling happen before the positions are
    // measured.
    QTest::qWait(0);

    const QTreeWidgetItem* current = tree.currentItem();
    ASSERT_EQ(current->childCount(), 3);
    const QRect view = tree.viewport()->rect();
    // The current folder's top-left corner lies inside the view, and each of its three subfolders
    // is at least partly visible.
    EXPECT_TRUE(view.contains(tree.visualItemRect(current).topLeft()));
    for (int i = 0; i < current->childCount(); ++i)
        EXPECT_TRUE(view.intersects(tree.visualItemRect(current->child(i)))) << "subfolder " << i;
    // The view stays at its left edge even though horizontal scrolling is possible.
    EXPECT_EQ(tree.horizontalScrollBar()->value(), 0);
    EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0) << "the deep folder's name is wider than the list";
}

} // namespace

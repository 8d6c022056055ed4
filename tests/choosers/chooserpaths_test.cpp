// The choosers' path rules: the examples of the choosers' design in Windows style, the same cases natively.
#include "choosers/chooserpaths.h"

#include <gtest/gtest.h>

namespace {

// One path and what splitting it must give. lastSeparator counts from 1, so it is the position
// just after the separator's index and 0 when there is none. In "C:\Pics\" the last backslash has
// index 7, so the expected value is 8.
struct SplitCase {
    const char* path;
    qsizetype lastSeparator;
    const char* folder;
    const char* name;
};

// One folder and name with two expected results. joined adds a separator only when the folder does
// not already end in one. joinedAlways adds it every time, so a root folder ends up with a doubled
// separator.
struct JoinCase {
    const char* folder;
    const char* name;
    const char* joined;
    const char* joinedAlways;
};

// Builds one ChooserPaths of the given style and checks lastSeparator, folderOf and nameOf on
// every case. Each failure names its path, so a broken case can be found in the list.
void expectSplits(PathStyle style, std::initializer_list<SplitCase> cases)
{
    const ChooserPaths paths(style);
    for (const SplitCase& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(paths.lastSeparator(path), c.lastSeparator) << c.path;
        EXPECT_EQ(paths.folderOf(path), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(paths.nameOf(path), QString::fromUtf8(c.name)) << c.path;
    }
}

// Checks joined and joinedAlways on every case with a single ChooserPaths of the style. A failure
// prints the folder and name that were joined.
void expectJoins(PathStyle style, std::initializer_list<JoinCase> cases)
{
    const ChooserPaths paths(style);
    for (const JoinCase& c : cases) {
        const QString folder = QString::fromUtf8(c.folder);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(paths.joined(folder, name), QString::fromUtf8(c.joined)) << c.folder << " + " << c.name;
        EXPECT_EQ(paths.joinedAlways(folder, name), QString::fromUtf8(c.joinedAlways)) << c.folder << " + " << c.name;
    }
}

TEST(ChooserPaths, SplitsAtTheLastSeparator)
{
    // In Windows style the backslash separates. "C:\Game\pic\" puts its last backslash 12th, so
    // the folder is everything before it and the name everything after. A trailing separator
    // leaves an empty name, and text without one is all name with position 0. "C:\kv.jpg" splits
    // into the bare drive "C:" without its backslash.
    expectSplits(PathStyle::Windows, {
                                         {R"(C:\Game\pic\kv2_1.jpg)", 12, R"(C:\Game\pic)", "kv2_1.jpg"},
                                         {R"(C:\kv.jpg)", 3, "C:", "kv.jpg"},
                                         {R"(C:\Pics\)", 8, R"(C:\Pics)", ""},
                                         {"kv.jpg", 0, "", "kv.jpg"},
                                         {"", 0, "", ""},
                                     });
    // In native style only '/' separates, so a Windows path is one whole name with position 0. A
    // path whose only slash is the leading one gives an empty folder, not "/".
    expectSplits(PathStyle::Native, {
                                        {"/Game/pic/kv2_1.jpg", 10, "/Game/pic", "kv2_1.jpg"},
                                        {"/kv.jpg", 1, "", "kv.jpg"},
                                        {"/Pics/", 6, "/Pics", ""},
                                        {"kv.jpg", 0, "", "kv.jpg"},
                                        {R"(C:\kv.jpg)", 0, "", R"(C:\kv.jpg)"},
                                    });
}

TEST(ChooserPaths, ARootAlreadyEndsInItsSeparator)
{
    // "C:\" already ends in a backslash, so joined keeps one and joinedAlways doubles it, both
    // with and without a name. An empty name after "C:\Pics" still adds the separator. A bare "C:"
    // gains a backslash under both joins.
    expectJoins(PathStyle::Windows, {
                                        {R"(C:\)", "kv.bmp", R"(C:\kv.bmp)", R"(C:\\kv.bmp)"},
                                        {R"(C:\Pics)", "kv.bmp", R"(C:\Pics\kv.bmp)", R"(C:\Pics\kv.bmp)"},
                                        {R"(C:\Pics)", "", R"(C:\Pics\)", R"(C:\Pics\)"},
                                        {R"(C:\)", "", R"(C:\)", R"(C:\\)"},
                                        {R"(C:\Windows\Media)", "ding.wav", R"(C:\Windows\Media\ding.wav)",
                                         R"(C:\Windows\Media\ding.wav)"},
                                        {R"(C:\Game\midi)", "song.mid", R"(C:\Game\midi\song.mid)",
                                         R"(C:\Game\midi\song.mid)"},
                                        {"C:", "kv.bmp", R"(C:\kv.bmp)", R"(C:\kv.bmp)"},
                                    });
    // The native cases mirror the Windows ones, with "/" as the root: joined gives "/kv.bmp" and
    // joinedAlways "//kv.bmp".
    expectJoins(PathStyle::Native, {
                                       {"/", "kv.bmp", "/kv.bmp", "//kv.bmp"},
                                       {"/Pics", "kv.bmp", "/Pics/kv.bmp", "/Pics/kv.bmp"},
                                       {"/Pics", "", "/Pics/", "/Pics/"},
                                       {"/", "", "/", "//"},
                                       {"/media/usb", "ding.wav", "/media/usb/ding.wav", "/media/usb/ding.wav"},
                                   });
}

TEST(ChooserPaths, RootsAndBareDrives)
{
    // A Windows root is a drive letter of either case, a colon and one backslash, with nothing
    // after. "C:/" and a bare "C:" do not count.
    const ChooserPaths windows(PathStyle::Windows);
    for (const char* root : {R"(C:\)", R"(d:\)"})
        EXPECT_TRUE(windows.isRoot(QString::fromUtf8(root))) << root;
    for (const char* folder : {"C:", R"(C:\Pics)", R"(C:\P)", "C:/"})
        EXPECT_FALSE(windows.isRoot(QString::fromUtf8(folder))) << folder;
    // Only a letter followed by a colon is a bare drive; a letter alone, two letters, the empty
    // text or a root are not.
    EXPECT_TRUE(windows.isBareDrive(QStringLiteral("C:")));
    for (const char* text : {"", R"(C:\)", "C", "CD"})
        EXPECT_FALSE(windows.isBareDrive(QString::fromUtf8(text))) << text;

    const ChooserPaths native(PathStyle::Native);
    // Natively only the single "/" is a root; the empty text, "//" and any deeper folder are not.
    EXPECT_TRUE(native.isRoot(QStringLiteral("/")));
    for (const char* folder : {"", "/Pics", "/media/usb", "//"})
        EXPECT_FALSE(native.isRoot(QString::fromUtf8(folder))) << folder;
    // Natively the empty text counts as a bare drive, while "/", a mount point and "C:" do not.
    EXPECT_TRUE(native.isBareDrive(QString()));
    for (const char* text : {"/", "/media/usb", "C:"})
        EXPECT_FALSE(native.isBareDrive(QString::fromUtf8(text))) << text;
}

TEST(ChooserPaths, TheDriveOfAPath)
{
    struct Case {
        const char* path;
        const char* drive;
    };
    // A fresh ChooserPaths of the style is made for each case, and the case's path is printed on a
    // failure. In the native cases "/media/usbstick/a.jpg" falls to "/", not "/media/usb", so a
    // root must match up to a separator. A relative path or empty text gives no drive.
    const auto expectDrives = [](PathStyle style, const QStringList& roots, std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(ChooserPaths(style).driveOf(QString::fromUtf8(c.path), roots), QString::fromUtf8(c.drive))
                << c.path;
    };
    // Only the first letter counts, in either case.
    expectDrives(PathStyle::Windows, {QStringLiteral(R"(C:\)"), QStringLiteral(R"(D:\)")},
                 {{R"(C:\Game\pic\kv2_1.jpg)", R"(C:\)"}, {"d:", R"(D:\)"}, {"Dxyz", R"(D:\)"}, {"E:", ""}, {"", ""}});
    // The volume mounted deepest above the path holds it.
    expectDrives(PathStyle::Native, {QStringLiteral("/"), QStringLiteral("/media/usb"), QStringLiteral("/home")},
                 {{"/Game/pic/kv2_1.jpg", "/"},
                  {"/media/usb/photos/a.jpg", "/media/usb"},
                  {"/media/usb", "/media/usb"},
                  {"/media/usbstick/a.jpg", "/"},
                  {"/home/player", "/home"},
                  {"kv.jpg", ""},
                  {"", ""}});
}

} // namespace

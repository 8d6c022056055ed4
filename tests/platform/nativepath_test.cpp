// Paths that are not UTF-8: the lossless text form, and a file reached by it through the folder reader,
// the picture loader and the settings file.
#include "choosers/folderreader.h"
#include "platform/inisettingsstore.h"
#include "platform/nativepath.h"
#include "platform/pictureloader.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(NativePath, EveryNameComesBackByteForByte)
{
    struct Case {
        const char* bytes;
        const char* why;
    };
    // Besides valid names, the cases include sequences a strict UTF-8 decoder rejects, and the
    // last two put a valid three-byte sequence next to a lone byte, so the mapping must keep them
    // apart as well.
    const Case cases[] = {
        {"kv2_1.jpg", "plain ASCII"},
        {"l\xc3\xa6ser.jpg", "valid UTF-8"},
        {"\xf0\x9f\x8e\xb5.mid", "a character beyond 16 bits"},
        {"lat\xe6in1.jpg", "a Latin-1 byte"},
        {"\xff\xfe", "bytes that never start UTF-8"},
        {"end\xc3", "a sequence cut short"},
        {"\xc0\xaf", "an overlong form"},
        {"\xed\xa0\x80", "a surrogate written as UTF-8"},
        {"\xf4\x90\x80\x80", "beyond U+10FFFF"},
        {"\xef\x9f\xa6", "a stand-in character written as UTF-8 itself"},
        {"\xef\x9f\xa6\xe6", "a stand-in character before the byte it stands for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // QByteArray built from a const char* stops at the first zero byte, so no case may contain
        // one.
        const QByteArray bytes(c.bytes);
        const QString text = pathFromNative(bytes);
        EXPECT_EQ(nativePath(text), bytes);
        // The text must also come through toUtf8 and back unchanged, since it is written into the
        // UTF-8 settings file.
        EXPECT_EQ(QString::fromUtf8(text.toUtf8()), text) << "the text survives a UTF-8 file";
    }
    // Valid UTF-8 maps to its ordinary decoding, so readable names look normal.
    EXPECT_EQ(pathFromNative("l\xc3\xa6ser.jpg"), QString::fromUtf8("l\xc3\xa6ser.jpg"));
    // Two different byte names must give two different texts, or one file would stand for another.
    EXPECT_NE(pathFromNative("lat\xe6in1.jpg"), pathFromNative("lat\xef\x9f\xa6in1.jpg"));
    // shownPath is only the display form: it is lossy, unlike pathFromNative, and cannot be turned
    // back into the bytes.
    EXPECT_EQ(shownPath(pathFromNative("lat\xe6in1.jpg")), QString::fromUtf8("lat\xef\xbf\xbdin1.jpg"));
}

TEST(NativePath, AFileNamedInLatin1IsListedOpenedAndSaved)
{
    QTemporaryDir temp;
    // The folder name holds a Latin-1 byte, so it is built as bytes and created with mkdir instead
    // of going through a QString.
    const QByteArray folder = QFile::encodeName(temp.path()) + "/lat\xe6in";
    ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString plain = temp.filePath(QStringLiteral("plain.bmp"));
    ASSERT_TRUE(picture.save(plain, "BMP"));
    // The picture is saved under a plain name and then renamed with rename, so the odd byte never
    // passes through QImage's path handling.
    ASSERT_EQ(rename(QFile::encodeName(plain).constData(), (folder + "/kv\xf8.bmp").constData()), 0);

    const QString folderText = pathFromNative(folder);
    EXPECT_TRUE(isFolder(folderText));
    // The listed name, joined to the folder's text form, must give a path that isFolder and
    // loadPicture both accept.
    const QStringList listed = readFolder(folderText, EntryKind::Files, QStringLiteral("*.bmp"));
    ASSERT_EQ(listed.size(), 1);
    const QString file = folderText + QLatin1Char('/') + listed.first();
    EXPECT_FALSE(isFolder(file));
    EXPECT_EQ(loadPicture(file, {}, {}).pixelColor(0, 0), QColor(Qt::red));

    IniSettingsStore store(temp.filePath(QStringLiteral("config")));
    store.write(QStringLiteral("app"), QStringLiteral("Options"), QStringLiteral("Lastpicture"), file);
    // A second store on the same folder reads the file from disk, as the game would after a
    // restart.
    const QString saved = IniSettingsStore(temp.filePath(QStringLiteral("config")))
                              .read(QStringLiteral("app"), QStringLiteral("Options"), QStringLiteral("Lastpicture"), {});
    EXPECT_EQ(nativePath(saved), folder + "/kv\xf8.bmp") << "read back after a restart, it names the same file";
    // Qt's own removal of the temporary folder cannot reach these names.
    unlink(nativePath(file).constData());
    // nativePath gives back the exact bytes that the system calls need.
    rmdir(folder.constData());
}

} // namespace

// Lesaro's reading of a text file: UTF-8, the Latin-1 fallback, line ends and the files it refuses.
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder, which write() fills.
class LesaroTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    // The path is returned even when the file could not be opened, after marking that as a test
    // failure. The file is closed when the QFile goes out of scope.
    QString write(const char* name, const QByteArray& bytes) const
    {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

TEST_F(LesaroTest, ReadsUtf8AndFallsBackToLatin1)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"utf8.txt", "Bl\xc3\xa5" "b\xc3\xa6" "rgr\xc3\xb8" "d\n", QStringLiteral(u"Blåbærgrød\n")},
        {"bom.txt", "\xef\xbb\xbfKivandi\n", QStringLiteral("Kivandi\n")},
        {"latin1.txt", "Bl\xe5" "b\xe6rgr\xf8" "d\n", QStringLiteral(u"Blåbærgrød\n")},
        {"windows.txt", "first line\r\nsecond line\r\n", QStringLiteral("first line\nsecond line\n")},
        {"empty.txt", "", QString()},
    };
    // The bytes of latin1.txt are not valid UTF-8, which is what sends them to the Latin-1
    // fallback. The BOM is dropped, CRLF becomes LF, and an empty file gives empty text, all
    // without an error.
    for (const Case& c : cases) {
        const TextFile file = readTextFile(write(c.name, c.bytes));
        EXPECT_EQ(file.error, QString()) << c.name;
        EXPECT_EQ(file.text, c.text) << c.name;
    }
}

TEST_F(LesaroTest, FilesItCannotShowGiveAClearMessage)
{
    const QString missing = folder.filePath(QStringLiteral("no readme.txt"));
    const QString subfolder = folder.filePath(QStringLiteral("a folder"));
    ASSERT_TRUE(QDir().mkpath(subfolder));
    const QString huge = write("huge.txt", {});
    // The file is one byte over the limit, so only its size can make it fail.
    ASSERT_TRUE(QFile::resize(huge, maxTextFileBytes + 1));
    const std::pair<QString, const char*> cases[] = {
        {missing, "was not found."}, {subfolder, "is not a text file."}, {huge, "is too large to show."}};
    for (const auto& [path, says] : cases) {
        const TextFile file = readTextFile(path);
        EXPECT_TRUE(file.text.isEmpty());
        // Each message must contain the full path and end with the reason for its case.
        EXPECT_TRUE(file.error.contains(path)) << file.error.toStdString();
        EXPECT_TRUE(file.error.endsWith(QLatin1String(says))) << file.error.toStdString();
    }
}

} // namespace

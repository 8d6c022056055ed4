// The lossless path text, and the file checks that go by it.
#include "platform/nativepath.h"

#include <QUtf8StringView>

#include <algorithm>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char16_t escapeBase = 0xF700; // byte b stands as U+F700 + b, for b from 0x80 to 0xFF

bool isEscape(char32_t c)
{
    return c >= escapeBase + 0x80 && c <= escapeBase + 0xFF;
}

// The length of the valid UTF-8 sequence at the start of bytes, and its character; 0 when there is none.
// An escape character written as UTF-8 counts as invalid, so that its bytes come back as they were.
int validSequence(const unsigned char* bytes, qsizetype left, char32_t& c)
{
    const unsigned char lead = bytes[0];
    int length = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, least = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, least = 0x10000, c = lead & 0x07;
    }
    if (length == 0 || left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        c = c << 6 | (bytes[i] & 0x3F);
    }
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return c >= least && c <= 0x10FFFF && !surrogate && !isEscape(c) ? length : 0;
}

bool hasEscape(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return isEscape(c.unicode()); });
}

bool statOf(const QString& path, struct stat& info)
{
    return !path.isEmpty() && stat(nativePath(path).constData(), &info) == 0;
}
}

QString pathFromNative(const QByteArray& bytes)
{
    if (QUtf8StringView(bytes).isValidUtf8()) {
        QString text = QString::fromUtf8(bytes);
        if (!hasEscape(text))
            return text;
    }
    QString text;
    text.reserve(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t c = data[i];
        const int length = c < 0x80 ? 1 : validSequence(data + i, bytes.size() - i, c);
        if (length == 0) {
            text += QChar(char16_t(escapeBase + data[i]));
            ++i;
        } else {
            text += QString::fromUcs4(&c, 1);
            i += length;
        }
    }
    return text;
}

QByteArray nativePath(const QString& path)
{
    if (!hasEscape(path))
        return path.toUtf8();
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isEscape(path[i].unicode()))
            continue;
        bytes += QStringView(path).mid(from, i - from).toUtf8();
        bytes += char(path[i].unicode() - escapeBase);
        from = i + 1;
    }
    return bytes + QStringView(path).mid(from).toUtf8();
}

QString shownPath(const QString& path)
{
    QString shown = path;
    std::replace_if(shown.begin(), shown.end(), [](QChar c) { return isEscape(c.unicode()); },
                    QChar(QChar::ReplacementCharacter));
    return shown;
}

QString currentFolder()
{
    char* folder = getcwd(nullptr, 0);
    const QString text = folder ? pathFromNative(folder) : QString();
    free(folder);
    return text;
}

bool isFolder(const QString& path)
{
    struct stat info {};
    return statOf(path, info) && S_ISDIR(info.st_mode);
}


// INI settings with case-insensitive sections and keys, read once and replaced atomically on every save.
//
// The file is handled as byte lines so that anything we do not understand (comments,
// a hand-edited oddity, even binary junk) is written back exactly as it was.
#include "platform/inisettingsstore.h"

#include "platform/nativepath.h"
#include "platform/regularfile.h"
#include "platform/runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>

#include <cerrno>
#include <optional>

#include <unistd.h>

namespace {

using Lines = QList<QByteArray>;
using Contents = IniSettingsStore::Contents;

const QByteArray byteOrderMark("\xEF\xBB\xBF");

// What a version of the file on disk is known by: a save or an edit changes at least one of these.
QByteArray stampOf(const struct stat& info)
{
    const qint64 parts[] = {qint64(info.st_dev),        qint64(info.st_ino),         qint64(info.st_size),
                            qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec), qint64(info.st_ctim.tv_sec),
                            qint64(info.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char*>(parts), sizeof parts);
}

// The stamp of what is at the path now; empty when nothing is.
QByteArray currentStamp(const QString& path)
{
    struct stat info {};
    return ::stat(nativePath(path).constData(), &info) == 0 ? stampOf(info) : QByteArray();
}

int openError(OpenFailure failure)
{
    return failure == OpenFailure::Denied ? errnum::PermissionDenied : errnum::PathFileAccess;
}

int readError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return errnum::PermissionDenied;
    case EIO: return errnum::DeviceIO;
    default: return errnum::PathFileAccess;
    }
}

// The bytes of the file, or the error that keeps them from being read. A missing file is empty.
QByteArray readBytes(const QString& path, QByteArray& stamp, int& error)
{
    const OpenedFile file = openRegularFile(nativePath(path));
    if (file.failure == OpenFailure::Missing)
        return {};
    stamp = stampOf(file.info);
    if (file.fd < 0) {
        error = openError(file.failure);
        return {};
    }
    QByteArray bytes;
    if (file.info.st_size > IniSettingsStore::largestFile) {
        error = errnum::OutOfMemory;
    } else {
        // One more byte than allowed tells a file that grew meanwhile.
        bytes.resize(IniSettingsStore::largestFile + 1);
        qint64 got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(file.fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error = readError(errno);
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(got);
        if (got > IniSettingsStore::largestFile)
            error = errnum::OutOfMemory;
    }
    ::close(file.fd);
    return error ? QByteArray() : bytes;
}

Lines splitLines(const QByteArray& bytes)
{
    Lines lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (auto& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// A line without the byte-order mark an editor may have put before the first one, trimmed.
QByteArray content(const QByteArray& line)
{
    return (line.startsWith(byteOrderMark) ? line.mid(byteOrderMark.size()) : line).trimmed();
}

// The section a header line opens: "[name]", perhaps followed by a comment.
std::optional<QString> sectionName(const QByteArray& line)
{
    const QByteArray t = content(line);
    if (!t.startsWith('['))
        return std::nullopt;
    qsizetype close = t.endsWith(']') ? t.size() - 1 : t.indexOf(']');
    if (close < 0)
        return std::nullopt;
    if (close < t.size() - 1) {
        const QByteArray rest = t.mid(close + 1).trimmed();
        if (!rest.startsWith(';') && !rest.startsWith('#'))
            return std::nullopt;
    }
    return QString::fromUtf8(t.mid(1, close - 1)).trimmed();
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The key of a "key = value" line, when it is one.
std::optional<QString> keyName(const QByteArray& line)
{
    const QByteArray t = content(line);
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#') || t.startsWith('['))
        return std::nullopt;
    const qsizetype eq = t.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return QString::fromUtf8(t.left(eq)).trimmed();
}

bool needsQuotes(const QString& v)
{
    return v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r')) || v.startsWith(QLatin1Char('"'))
        || (!v.isEmpty() && (v.front().isSpace() || v.back().isSpace()));
}

QString quoted(const QString& v)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : v) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QString unquoted(const QString& v)
{
    if (v.size() < 2 || !v.startsWith(QLatin1Char('"')) || !v.endsWith(QLatin1Char('"')))
        return v;
    QString out;
    for (qsizetype i = 1; i < v.size() - 1; ++i) {
        QChar c = v[i];
        if (c == QLatin1Char('\\') && i + 1 < v.size() - 1) {
            c = v[++i];
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
            else if (c == QLatin1Char('r'))
                c = QLatin1Char('\r');
        }
        out += c;
    }
    return out;
}

QString valueOf(const QByteArray& line)
{
    const QByteArray t = content(line);
    return unquoted(QString::fromUtf8(t.mid(t.indexOf('=') + 1)).trimmed());
}

QByteArray keyLine(const QString& key, const QString& value)
{
    return (key + QLatin1Char('=') + (needsQuotes(value) ? quoted(value) : value)).toUtf8();
}

QString lookupKey(const QString& section, const QString& key)
{
    return (section + QLatin1Char('\n') + key).toCaseFolded();
}

// Where a section's lines are: the header's index and one past its last key line.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype end = -1;
};

SectionSpan findSection(const Lines& lines, const QString& section)
{
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            if (span.header >= 0)
                break;
            if (sameName(*name, section)) {
                span.header = i;
                span.end = i + 1;
            }
        } else if (span.header >= 0 && keyName(lines[i])) {
            span.end = i + 1;
        }
    }
    return span;
}

qsizetype findKey(const Lines& lines, const SectionSpan& span, const QString& key)
{
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        if (const auto name = keyName(lines[i]); name && sameName(*name, key))
            return i;
    }
    return -1;
}

// Every value in one pass: the first section of a name counts, and in it the first line of a key.
QHash<QString, QString> valuesOf(const Lines& lines)
{
    QHash<QString, QString> values;
    QSet<QString> seenSections;
    std::optional<QString> section; // the section being read, unless it repeats an earlier one
    for (const QByteArray& line : lines) {
        if (const auto name = sectionName(line)) {
            const QString folded = name->toCaseFolded();
            section = seenSections.contains(folded) ? std::nullopt : std::optional(folded);
            seenSections.insert(folded);
        } else if (section) {
            if (const auto key = keyName(line)) {
                const QString at = lookupKey(*section, *key);
                if (!values.contains(at))
                    values.insert(at, valueOf(line));
            }
        }
    }
    return values;
}

Contents readContents(const QString& path)
{
    Contents read;
    const QByteArray bytes = readBytes(path, read.stamp, read.error);
    read.lines = splitLines(bytes);
    read.values = valuesOf(read.lines);
    return read;
}

void setValue(Lines& lines, const QString& section, const QString& key, const QString& value)
{
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append(('[' + section + ']').toUtf8());
        lines.append(keyLine(key, value));
    } else if (const qsizetype at = findKey(lines, span, key); at >= 0) {
        lines[at] = keyLine(*keyName(lines[at]), value);
    } else {
        lines.insert(span.end, keyLine(key, value));
    }
}

int saveError(const QString& folder, QFileDevice::FileError error)
{
    if (error == QFileDevice::PermissionsError || !QFileInfo(folder).isWritable())
        return errnum::PermissionDenied;
    const QStorageInfo volume(folder);
    if (volume.isValid() && volume.bytesAvailable() < 4096)
        return errnum::DiskFull;
    return errnum::PathFileAccess;
}

} // namespace

IniSettingsStore::IniSettingsStore(QString configRoot) : m_root(std::move(configRoot)) {}

QString IniSettingsStore::filePath(const QString& app) const
{
    return m_root + QLatin1Char('/') + app + QLatin1Char('/') + app + QLatin1String(".ini");
}

const IniSettingsStore::Contents& IniSettingsStore::contents(const QString& app) const
{
    const QString path = filePath(app);
    const auto known = m_read.find(app);
    if (known != m_read.end() && known->second.stamp == currentStamp(path))
        return known->second;
    return m_read[app] = readContents(path);
}

QString IniSettingsStore::read(const QString& app, const QString& section, const QString& key,
                               const QString& defaultValue) const
{
    const Contents& file = contents(app);
    return file.values.value(lookupKey(section, key), defaultValue);
}

std::optional<SettingsFault> IniSettingsStore::fault(const QString& app) const
{
    if (const int error = contents(app).error)
        return SettingsFault{error, filePath(app)};
    return std::nullopt;
}

void IniSettingsStore::write(const QString& app, const QString& section, const Values& values)
{
    const QString path = filePath(app);
    // Read again right before writing: the other edition may have saved in the meantime.
    Contents file = readContents(path);
    if (file.error)
        throw RuntimeError(file.error);
    for (const auto& [key, value] : values)
        setValue(file.lines, section, key, value);

    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    // QSaveFile writes beside the file and renames over it, so a crash or a full disk
    // leaves the old file whole.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        throw RuntimeError(saveError(folder, out.error()));
    for (const auto& line : file.lines) {
        out.write(line);
        out.write("\n");
    }
    // A full disk may show only when the last buffered bytes go out; commit() misses a failure there and
    // would put the unwritten file in place of the old one, so flush first (the temporary file is discarded).
    if (!out.flush() || !out.commit())
        throw RuntimeError(saveError(folder, out.error()));
    file.values = valuesOf(file.lines);
    file.stamp = currentStamp(path);
    m_read[app] = std::move(file);
}

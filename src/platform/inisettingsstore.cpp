// INI settings with case-insensitive sections and keys, replaced atomically on every write.
//
// The file is handled as byte lines so that anything we do not understand (comments,
// a hand-edited oddity, even binary junk) is written back exactly as it was.
#include "inisettingsstore.h"

#include "runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <optional>

namespace {

using Lines = QList<QByteArray>;

Lines readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Lines lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (auto& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

std::optional<QString> sectionName(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    if (t.size() >= 2 && t.startsWith('[') && t.endsWith(']'))
        return QString::fromUtf8(t.mid(1, t.size() - 2)).trimmed();
    return std::nullopt;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The key of a "key = value" line, when it is one.
std::optional<QString> keyName(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#') || t.startsWith('['))
        return std::nullopt;
    const int eq = line.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return QString::fromUtf8(line.left(eq)).trimmed();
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

QByteArray keyLine(const QString& key, const QString& value)
{
    return (key + QLatin1Char('=') + (needsQuotes(value) ? quoted(value) : value)).toUtf8();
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

QString IniSettingsStore::read(const QString& app, const QString& section, const QString& key,
                               const QString& defaultValue) const
{
    const Lines lines = readLines(filePath(app));
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0)
        return defaultValue;
    const qsizetype at = findKey(lines, span, key);
    if (at < 0)
        return defaultValue;
    const QByteArray& line = lines[at];
    return unquoted(QString::fromUtf8(line.mid(line.indexOf('=') + 1)).trimmed());
}

void IniSettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& value)
{
    const QString path = filePath(app);
    // Read again right before writing: the other edition may have saved in the meantime.
    Lines lines = readLines(path);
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

    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    // QSaveFile writes beside the file and renames over it, so a crash or a full disk
    // leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw RuntimeError(saveError(folder, file.error()));
    for (const auto& line : lines) {
        file.write(line);
        file.write("\n");
    }
    // A full disk may show only when the last buffered bytes go out; commit() misses a failure there and
    // would put the unwritten file in place of the old one, so flush first (the temporary file is discarded).
    if (!file.flush() || !file.commit())
        throw RuntimeError(saveError(folder, file.error()));
}

// Folder reading with readdir and fnmatch; a stat only where the directory does not tell the kind.
#include "choosers/folderreader.h"

#include "platform/nativepath.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fnmatch.h>
#include <locale.h>
#include <sys/stat.h>

namespace {
// Matches in the C locale, byte by byte, for this thread alone: a UTF-8 locale makes fnmatch convert every
// name to wide characters, several times slower, for no gain on the ASCII endings the choosers match.
class CLocale {
public:
    CLocale() : m_c(newlocale(LC_ALL_MASK, "C", locale_t(nullptr))), m_before(uselocale(m_c)) {}
    ~CLocale()
    {
        uselocale(m_before);
        freelocale(m_c);
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    locale_t m_c;
    locale_t m_before;
};

bool isKind(const QByteArray& folder, const dirent* entry, EntryKind kind)
{
    const unsigned char wanted = kind == EntryKind::Files ? DT_REG : DT_DIR;
    if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK)
        return entry->d_type == wanted;
    // Links count as what they point at.
    struct stat info {};
    if (stat((folder + '/' + entry->d_name).constData(), &info) != 0)
        return false;
    return kind == EntryKind::Files ? S_ISREG(info.st_mode) : S_ISDIR(info.st_mode);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The end of the run of digits that starts at `from`.
qsizetype digitsEnd(QStringView text, qsizetype from)
{
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

// Compares runs of digits by the numbers they write and everything else character by character; of two
// equal numbers the one written with fewer leading zeros comes first, when nothing else tells them apart.
int naturalCompare(QStringView a, QStringView b)
{
    int zeros = 0;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (!isDigit(a[i]) || !isDigit(b[j])) {
            if (a[i] != b[j])
                return a[i] < b[j] ? -1 : 1;
            ++i, ++j;
            continue;
        }
        const qsizetype aEnd = digitsEnd(a, i);
        const qsizetype bEnd = digitsEnd(b, j);
        qsizetype aFrom = i;
        qsizetype bFrom = j;
        while (aFrom + 1 < aEnd && a[aFrom] == QLatin1Char('0'))
            ++aFrom;
        while (bFrom + 1 < bEnd && b[bFrom] == QLatin1Char('0'))
            ++bFrom;
        if (aEnd - aFrom != bEnd - bFrom)
            return aEnd - aFrom < bEnd - bFrom ? -1 : 1;
        if (const int digits = a.mid(aFrom, aEnd - aFrom).compare(b.mid(bFrom, bEnd - bFrom)); digits != 0)
            return digits;
        if (zeros == 0 && aFrom - i != bFrom - j)
            zeros = aFrom - i < bFrom - j ? -1 : 1;
        i = aEnd, j = bEnd;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return zeros;
}

using Keyed = std::pair<QString, QString>; // a name's case-folded form, and the name

bool keyedBefore(const Keyed& a, const Keyed& b)
{
    const int order = naturalCompare(a.first, b.first);
    return order != 0 ? order < 0 : a.second < b.second;
}
}

QStringList readFolder(const QString& folder, EntryKind kind, const QString& pattern, const std::function<bool()>& stop)
{
    const QByteArray path = nativePath(folder);
    const QByteArray wildcard = nativePath(pattern);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(path.constData()), closedir);
    QStringList names;
    if (!dir)
        return names;
    const CLocale matching;
    const bool everything = pattern == QLatin1String("*");
    int sinceCheck = 0;
    while (const dirent* entry = readdir(dir.get())) {
        if (stop && ++sinceCheck == 1024) {
            sinceCheck = 0;
            if (stop())
                return {};
        }
        if (entry->d_name[0] == '.' || (!everything && fnmatch(wildcard.constData(), entry->d_name, FNM_CASEFOLD) != 0))
            continue;
        if (isKind(path, entry, kind))
            names << pathFromNative(entry->d_name);
    }
    // Each name folded once, not at every comparison.
    std::vector<Keyed> keyed;
    keyed.reserve(names.size());
    for (QString& name : names)
        keyed.emplace_back(name.toCaseFolded(), std::move(name));
    std::sort(keyed.begin(), keyed.end(), keyedBefore);
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].second);
    return names;
}

bool sortsBefore(const QString& a, const QString& b)
{
    return keyedBefore({a.toCaseFolded(), a}, {b.toCaseFolded(), b});
}

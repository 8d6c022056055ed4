// Folder reading with readdir and fnmatch; a stat only where the directory does not tell the kind.
#include "folderreader.h"

#include <QFile>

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
}

QStringList readFolder(const QString& folder, EntryKind kind, const QString& pattern, const std::function<bool()>& stop)
{
    const QByteArray path = QFile::encodeName(folder);
    const QByteArray wildcard = QFile::encodeName(pattern);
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
            names << QFile::decodeName(entry->d_name);
    }
    // Each name folded once, not at every comparison.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (QString& name : names)
        keyed.emplace_back(name.toCaseFolded(), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].second);
    return names;
}

bool sortsBefore(const QString& a, const QString& b)
{
    return std::pair(a.toCaseFolded(), a) < std::pair(b.toCaseFolded(), b);
}

// Folder reading with readdir and fnmatch; a stat only where the directory does not tell the kind.
#include "folderreader.h"

#include <QFile>

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

namespace {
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
    int sinceCheck = 0;
    while (const dirent* entry = readdir(dir.get())) {
        if (stop && ++sinceCheck == 1024) {
            sinceCheck = 0;
            if (stop())
                return {};
        }
        if (entry->d_name[0] == '.' || fnmatch(wildcard.constData(), entry->d_name, FNM_CASEFOLD) != 0)
            continue;
        if (isKind(path, entry, kind))
            names << QFile::decodeName(entry->d_name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

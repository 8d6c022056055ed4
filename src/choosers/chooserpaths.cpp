// The choosers' path rules in both styles.
#include "choosers/chooserpaths.h"

#include <algorithm>

QChar ChooserPaths::separator() const
{
    return m_style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

qsizetype ChooserPaths::lastSeparator(const QString& path) const
{
    // lastIndexOf gives -1 when there is no separator, so adding one gives 0; for C:\Pics\kv.bmp
    // it gives 8.
    return path.lastIndexOf(separator()) + 1;
}

QString ChooserPaths::folderOf(const QString& path) const
{
    // Subtracting one drops the separator itself, and the clamp gives empty text when there is
    // none; C:\kv.bmp gives C:, the root without its separator.
    return path.left(std::max<qsizetype>(lastSeparator(path) - 1, 0));
}

QString ChooserPaths::nameOf(const QString& path) const
{
    // With no separator, mid(0) is the whole text.
    return path.mid(lastSeparator(path));
}

bool ChooserPaths::isRoot(const QString& folder) const
{
    if (m_style == PathStyle::Windows)
        return folder.size() == 3 && folder.at(2) == separator();
    return folder == separator();
}

bool ChooserPaths::isBareDrive(const QString& text) const
{
    if (m_style == PathStyle::Windows)
        return text.size() == 2 && text.at(1) == QLatin1Char(':');
    return text.isEmpty();
}

QString ChooserPaths::driveOf(const QString& path, const QStringList& roots) const
{
    if (m_style == PathStyle::Windows) {
        for (const QString& root : roots) {
            // First letters compare without case; the first root in the list with that letter
            // wins, and an empty path matches none.
            if (!path.isEmpty() && !root.isEmpty() && root.front().toUpper() == path.front().toUpper())
                return root;
        }
        return {};
    }
    QString best;
    for (const QString& root : roots) {
        // The added separator keeps /mnt/a from claiming /mnt/ab; a root that already ends in one,
        // such as /, is used as it is.
        const QString above = root.endsWith(separator()) ? root : root + separator();
        // The longest match wins: for /mnt/a/x with roots / and /mnt/a, the result is /mnt/a.
        if ((path == root || path.startsWith(above)) && root.size() > best.size())
            best = root;
    }
    return best;
}

QString ChooserPaths::joined(const QString& folder, const QString& name) const
{
    return isRoot(folder) ? folder + name : joinedAlways(folder, name);
}

QString ChooserPaths::joinedAlways(const QString& folder, const QString& name) const
{
    return folder + separator() + name;
}

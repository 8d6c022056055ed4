// The application record: installation paths (backslash-relative parts mapped onto the native file system)
// and the version line.
#include "platform/appinfo.h"

#include <QDir>
#include <QFileInfo>

// cleanPath removes doubled and trailing separators, which is how installFolder() comes to have no
// trailing separator.
AppInfo::AppInfo(QString installFolder, const Edition& edition)
    : m_installFolder(QDir::cleanPath(std::move(installFolder))), m_edition(edition)
{
}

QString AppInfo::path(const QString& relative) const
{
    QString result = m_installFolder;
    // Backslashes become slashes and empty parts are dropped, so "\pic\kv2_1.jpg" splits into
    // "pic" and "kv2_1.jpg".
    const QStringList parts = QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')).split(
        QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        QString next = result + QLatin1Char('/') + part;
        // The exact name is kept whenever it exists. Otherwise a listing filtered by the part may
        // supply the stored spelling, but only when exactly one entry matches. With no match, or
        // several, the name is kept as written and the following parts build on it.
        if (!QFileInfo::exists(next)) {
            const QStringList matches = QDir(result).entryList({part}, QDir::AllEntries | QDir::Hidden);
            if (matches.size() == 1)
                next = result + QLatin1Char('/') + matches.first();
        }
        result = next;
    }
    return result;
}

QString AppInfo::versionText(const QString& suffix) const
{
    const VersionRecord& version = m_edition.version;
    // The suffix is added directly after the minor number, so it needs its own leading space if
    // one is wanted.
    return QStringLiteral("%1 ver. %2.%3%4").arg(version.productName).arg(version.major).arg(version.minor).arg(suffix);
}

// The application object: the installation folder, the edition and its version record.
#pragma once

#include "editions/edition.h"

#include <QString>

class AppInfo {
public:
    AppInfo(QString installFolder, const Edition& edition);

    // The folder that holds the program, without a trailing separator.
    const QString& installFolder() const { return m_installFolder; }
    const Edition& edition() const { return m_edition; }

    // The installation folder joined with a relative part written with backslashes
    // ("\pic\kv2_1.jpg"). Letter case is matched loosely where the exact name is missing,
    // because those names come from a file system that ignores case.
    QString path(const QString& relative) const;

    // "<product> ver. <major>.<minor>" and the window's own suffix, as the splash and About show it.
    QString versionText(const QString& suffix) const;

private:
    QString m_installFolder;
    const Edition& m_edition;
};

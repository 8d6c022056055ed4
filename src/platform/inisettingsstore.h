// Settings kept as one INI file per application under the user's configuration folder.
#pragma once

#include "platform/settingsstore.h"

#include <QByteArray>
#include <QHash>

#include <map>

class IniSettingsStore final : public SettingsStore {
public:
    // Larger files are no settings of ours: they are neither read nor written over.
    static constexpr qint64 largestFile = 1024 * 1024;

    // configRoot is the user's configuration folder ($XDG_CONFIG_HOME or ~/.config).
    explicit IniSettingsStore(QString configRoot);

    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& defaultValue) const override;
    using SettingsStore::write;
    void write(const QString& app, const QString& section, const Values& values) override;
    std::optional<SettingsFault> fault(const QString& app) const override;

    // Where the store keeps an application's values: <root>/<app>/<app>.ini.
    QString filePath(const QString& app) const;

    // An application's file as read last: its lines and their values, looked up by section and key.
    struct Contents {
        QByteArray stamp; // identifies the file's version on disk; empty when there was none
        int error = 0;    // the run-time error number when it is there but could not be read
        QList<QByteArray> lines;
        QHash<QString, QString> values; // by folded "section\nkey"
    };

private:
    // The file's contents, read again only when it changed on disk since it was read last.
    const Contents& contents(const QString& app) const;

    QString m_root;
    mutable std::map<QString, Contents> m_read;
};

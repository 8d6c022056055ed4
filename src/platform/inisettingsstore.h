// Settings kept as one INI file per application under the user's configuration folder.
#pragma once

#include "settingsstore.h"

class IniSettingsStore final : public SettingsStore {
public:
    // configRoot is the user's configuration folder ($XDG_CONFIG_HOME or ~/.config).
    explicit IniSettingsStore(QString configRoot);

    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& defaultValue) const override;
    void write(const QString& app, const QString& section, const QString& key, const QString& value) override;

    // Where the store keeps an application's values: <root>/<app>/<app>.ini.
    QString filePath(const QString& app) const;

private:
    QString m_root;
};

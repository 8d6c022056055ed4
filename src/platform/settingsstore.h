// The per-user settings store as a port: string values addressed by application, section and key.
#pragma once

#include <QString>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultValue when the key is missing (an empty stored value reads as empty).
    // Section and key names match regardless of letter case.
    virtual QString read(const QString& app, const QString& section, const QString& key,
                         const QString& defaultValue) const = 0;
    // Creates or replaces the value; raises a RuntimeError when it cannot be saved.
    virtual void write(const QString& app, const QString& section, const QString& key, const QString& value) = 0;
};

// The per-user settings store as a port: string values addressed by application, section and key.
#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Why an application's settings file that is there could not be read, and where it is.
struct SettingsFault {
    int error; // the run-time error number
    QString file;
};

class SettingsStore {
public:
    using Values = QList<std::pair<QString, QString>>; // key, value

    virtual ~SettingsStore() = default;
    // The stored text, or defaultValue when the key is missing (an empty stored value reads as empty) or the
    // file cannot be read. Section and key names match regardless of letter case.
    virtual QString read(const QString& app, const QString& section, const QString& key,
                         const QString& defaultValue) const = 0;
    // Creates or replaces the values of one section in one replacement of the file, so that an interrupted
    // save leaves all the old values or all the new. Raises a RuntimeError when they cannot be saved, and
    // writes nothing over a file that cannot be read.
    virtual void write(const QString& app, const QString& section, const Values& values) = 0;
    void write(const QString& app, const QString& section, const QString& key, const QString& value)
    {
        write(app, section, Values{{key, value}});
    }
    // The fault of a settings file that is there but cannot be read (a folder or a special file, no
    // permission, too large); nothing when it can be read or is missing.
    virtual std::optional<SettingsFault> fault(const QString& app) const = 0;
};

// Reading and writing saved settings by the table's rows.
#include "platform/settingsrows.h"

#include "game/variabler.h"
#include "platform/appinfo.h"
#include "platform/settingsstore.h"

#include <stdexcept>

void readSettings(Variabler& v, std::span<const SettingRow> rows, const SettingsStore& store, const AppInfo& app)
{
    // Each row names, by pointer to member, the Variabler field that it fills.
    for (const SettingRow& row : rows) {
        QString fallback;
        // Without edition defaults the fallback stays empty, so a missing key reads as empty text.
        if (app.edition().settingsHaveDefaults)
            fallback = row.defaultIsPath ? app.path(QLatin1String(row.defaultValue)) : QLatin1String(row.defaultValue);
        v.*row.variable =
            store.read(QLatin1String(settingsAppName), QLatin1String(row.section), QLatin1String(row.key), fallback);
    }
}

void writeSettings(SettingsStore& store, const SettingValues& values)
{
    // An empty list saves nothing; the check also keeps values.first() from running on an empty
    // list.
    if (values.isEmpty())
        return;
    // The first value's written section sets the section that every other value must share.
    const char* section = settingOf(values.first().first).writtenSection;
    SettingsStore::Values written;
    for (const auto& [variable, value] : values) {
        const SettingRow& row = settingOf(variable);
        // One section at a time, as each save replaces the file once.
        if (qstrcmp(row.writtenSection, section) != 0)
            throw std::logic_error("settings of two sections saved at once");
        // Values are stored under writtenKey and writtenSection, which may differ from the section
        // and key that readSettings reads.
        written.append({QLatin1String(row.writtenKey), value});
    }
    store.write(QLatin1String(settingsAppName), QLatin1String(section), written);
}

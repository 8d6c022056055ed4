// The start procedure: the saved settings read into the program-wide state.
#include "app/startup.h"

#include "platform/appinfo.h"
#include "dialogs/problembox.h"
#include "game/settingstable.h"
#include "platform/settingsrows.h"
#include "platform/settingsstore.h"
#include "game/variabler.h"

#include <QDir>

// Builds the text at run time by appending each code unit in the table as one QChar, in order.
QString copyrightText()
{
    // "Copyright (c) 2026 The Kivandi developers"
    static constexpr char16_t codes[] = {67, 111, 112, 121, 114, 105, 103, 104, 116, 32, 169, 32, 50, 48, 50, 54,
                                         32, 84, 104, 101, 32, 75, 105, 118, 97, 110, 100, 105, 32, 100, 101,
                                         118, 101, 108, 111, 112, 101, 114, 115};
    QString text;
    for (const char16_t code : codes)
        text += QChar(code);
    return text;
}

void reportSettingsFault(const SettingsStore& store, Prompter& prompter, const ProblemTexts& texts)
{
    // Reports only when the store holds a fault for this program's settings. The message names the
    // file with the platform's own separators.
    if (const auto fault = store.fault(QLatin1String(settingsAppName)))
        reportProblem(prompter, texts, RuntimeError(fault->error),
                      texts.settingsUnreadable.arg(QDir::toNativeSeparators(fault->file)));
}

void Main(Variabler& v, const SettingsStore& store, const AppInfo& app)
{
    // The option rows are always read from the store, whatever the edition.
    readSettings(v, optionSettings(), store, app);

    const QStringList& fixed = app.edition().fixedSounds;
    // An edition with no fixed sounds reads them from the settings. Otherwise each sound row i
    // takes the path of fixed entry i, so the list must have at least as many entries as
    // soundSettings() has rows.
    if (fixed.isEmpty()) {
        readSettings(v, soundSettings(), store, app);
    } else {
        const std::span<const SettingRow> sounds = soundSettings();
        for (std::size_t i = 0; i < sounds.size(); ++i)
            v.*sounds[i].variable = app.path(fixed.at(qsizetype(i)));
    }

    // Set last, after both reads, so no settings row can overwrite it.
    v.copyright_text = copyrightText();
}

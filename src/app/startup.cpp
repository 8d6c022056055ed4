// The start procedure: one table of settings, read with or without defaults by edition.
#include "app/startup.h"

#include "platform/appinfo.h"
#include "dialogs/problembox.h"
#include "platform/settingsstore.h"
#include "game/variabler.h"

#include <QDir>

namespace {

struct SettingRow {
    QString Variabler::*target;
    const char* section;
    const char* key;
    const char* defaultValue;
    bool defaultIsPath; // the default is a relative part to join to the installation folder
};

// Read in this order. Sections and keys are spelled as read; the store ignores case.
constexpr SettingRow optionRows[] = {
    {&Variabler::lastmidi, "Options", "lastMidi", "\\midi\\marovela2.mid", true},
    {&Variabler::musicon, "Options", "Musicon", "True", false},
    {&Variabler::soundoff, "Options", "Soundoff", "False", false},
    {&Variabler::lastpicture, "Options", "Lastpicture", "\\pic\\kv2_1.jpg", true},
};

constexpr SettingRow soundRows[] = {
    {&Variabler::snd_newgame, "Sounds", "newgame", "\\sfx\\newgame.wav", true},
    {&Variabler::snd_change, "sounds", "change", "\\sfx\\byt.wav", true},
    {&Variabler::snd_finish, "sounds", "finish", "\\sfx\\gameover.wav", true},
    {&Variabler::snd_solution, "sounds", "solution", "\\sfx\\solution.wav", true},
};

QString readRow(const SettingsStore& store, const AppInfo& app, const SettingRow& row)
{
    QString fallback;
    if (app.edition().settingsHaveDefaults)
        fallback = row.defaultIsPath ? app.path(QLatin1String(row.defaultValue)) : QLatin1String(row.defaultValue);
    return store.read(QLatin1String(settingsAppName), QLatin1String(row.section), QLatin1String(row.key), fallback);
}

} // namespace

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
    if (const auto fault = store.fault(QLatin1String(settingsAppName)))
        reportProblem(prompter, texts, RuntimeError(fault->error),
                      texts.settingsUnreadable.arg(QDir::toNativeSeparators(fault->file)));
}

void readSoundSettings(Variabler& v, const SettingsStore& store, const AppInfo& app)
{
    for (const auto& row : soundRows)
        v.*row.target = readRow(store, app, row);
}

void Main(Variabler& v, const SettingsStore& store, const AppInfo& app)
{
    for (const auto& row : optionRows)
        v.*row.target = readRow(store, app, row);

    const QStringList& fixed = app.edition().fixedSounds;
    if (fixed.isEmpty()) {
        readSoundSettings(v, store, app);
    } else {
        for (std::size_t i = 0; i < std::size(soundRows); ++i)
            v.*soundRows[i].target = app.path(fixed.at(qsizetype(i)));
    }

    v.copyright_text = copyrightText();
}

// The saved settings in one table: what each is read into, its section and key as read and as written,
// and its default; with the switch texts and the flags made from them.
#pragma once

#include <QList>
#include <QString>

#include <span>
#include <utility>

struct Variabler;

// The settings store's application name, shared by both editions so each starts where the other left off.
inline constexpr const char* settingsAppName = "vmztkvpuzzle";

struct SettingRow {
    QString Variabler::*variable; // what the value is read into at start
    // As read and as written; the spellings differ, and the store ignores case.
    const char* section;
    const char* key;
    const char* writtenSection;
    const char* writtenKey;
    const char* defaultValue;
    bool defaultIsPath; // the default is a relative part to join to the installation folder
};

// The Options settings, in the order the start reads them.
std::span<const SettingRow> optionSettings();
// The four sound effects, in the order the start and the Sounds dialog read them.
std::span<const SettingRow> soundSettings();
// The row of the setting read into this variable; there is one for each setting of Variabler.
const SettingRow& settingOf(QString Variabler::*variable);

// Values to save, each named by the variable its setting is read into, in the order they are written.
using SettingValues = QList<std::pair<QString Variabler::*, QString>>;

// How a switch is saved: "True" or "False".
QString switchText(bool on);
// Marks the first game and sets music_enabled and sound_disabled from the saved musicon and soundoff texts,
// which count only when spelled exactly "True" or "False".
void setStartupFlags(Variabler& v);

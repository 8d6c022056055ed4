// The start procedure: reads the saved settings into the program-wide state.
#pragma once

#include <QString>

class AppInfo;
class Prompter;
class SettingsStore;
struct ProblemTexts;
struct Variabler;

// Reads the settings of the edition into `v` and assembles the copyright line.
void Main(Variabler& v, const SettingsStore& store, const AppInfo& app);

// Tells the player when the settings file is there but cannot be read: the game goes on with the defaults,
// and no save writes over the file.
void reportSettingsFault(const SettingsStore& store, Prompter& prompter, const ProblemTexts& texts);

// The copyright line, built from character codes at run time.
QString copyrightText();

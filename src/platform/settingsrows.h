// The settings table's rows read from and written to the settings store.
#pragma once

#include "game/settingstable.h"

class AppInfo;
class SettingsStore;

// Reads each row into its variable: the saved text, else the row's default where the edition has defaults,
// else the empty text.
void readSettings(Variabler& v, std::span<const SettingRow> rows, const SettingsStore& store, const AppInfo& app);

// Saves the values, all of one written section, in one replacement of the file under their keys as written.
// Raises a RuntimeError when they cannot be saved.
void writeSettings(SettingsStore& store, const SettingValues& values);

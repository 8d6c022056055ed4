// The table of saved settings and the flags the saved switches turn into.
#include "game/settingstable.h"

#include "game/variabler.h"

#include <iterator>
#include <stdexcept>

namespace {

constexpr const char* trueText = "True";
constexpr const char* falseText = "False";

// The Options dialog writes its section under "Options" and the Sounds dialog as "Sounds"; the start
// reads some of them under other spellings, which the store takes for the same.
constexpr SettingRow optionRows[] = {
    {&Variabler::lastmidi, "Options", "lastMidi", "Options", "lastmidi", "\\midi\\marovela2.mid", true},
    {&Variabler::musicon, "Options", "Musicon", "Options", "musicon", trueText, false},
    {&Variabler::soundoff, "Options", "Soundoff", "Options", "soundoff", falseText, false},
    {&Variabler::lastpicture, "Options", "Lastpicture", "Options", "lastpicture", "\\pic\\kv2_1.jpg", true},
};

constexpr SettingRow soundRows[] = {
    {&Variabler::snd_newgame, "Sounds", "newgame", "Sounds", "newgame", "\\sfx\\newgame.wav", true},
    {&Variabler::snd_change, "sounds", "change", "Sounds", "change", "\\sfx\\byt.wav", true},
    {&Variabler::snd_finish, "sounds", "finish", "Sounds", "finish", "\\sfx\\gameover.wav", true},
    {&Variabler::snd_solution, "sounds", "solution", "Sounds", "solution", "\\sfx\\solution.wav", true},
};

} // namespace

std::span<const SettingRow> optionSettings()
{
    return optionRows;
}

std::span<const SettingRow> soundSettings()
{
    return soundRows;
}

const SettingRow& settingOf(QString Variabler::*variable)
{
    for (const std::span<const SettingRow> rows : {optionSettings(), soundSettings()}) {
        for (const SettingRow& row : rows) {
            if (row.variable == variable)
                return row;
        }
    }
    throw std::logic_error("no saved setting is read into this variable");
}

QString switchText(bool on)
{
    return QLatin1String(on ? trueText : falseText);
}

void setStartupFlags(Variabler& v)
{
    v.session.setFirstGame();
    v.music_enabled = v.musicon != QLatin1String(falseText);
    if (v.soundoff == QLatin1String(falseText))
        v.sound_disabled = false;
    else if (v.soundoff == QLatin1String(trueText))
        v.sound_disabled = true;
}

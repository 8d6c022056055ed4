// Turning the saved switches into the program's flags.
#include "dialogs/startupflags.h"

#include "game/variabler.h"

void setStartupFlags(Variabler& v)
{
    v.session.setFirstGame();
    v.music_enabled = v.musicon != QLatin1String("False");
    if (v.soundoff == QLatin1String("False"))
        v.sound_disabled = false;
    else if (v.soundoff == QLatin1String("True"))
        v.sound_disabled = true;
}

// The flags that the saved switches turn into when the program starts.
#pragma once

struct Variabler;

// Sets first_game, music_enabled and sound_disabled from the saved musicon and soundoff texts,
// which count only when spelled exactly "True" or "False".
void setStartupFlags(Variabler& v);

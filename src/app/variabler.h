// The program-wide state shared by every window: settings, flags and the board.
#pragma once

#include "board/boardstate.h"

#include <QString>

struct Variabler {
    // Settings read at start.
    QString lastmidi;
    QString musicon;
    QString soundoff;
    QString lastpicture;
    QString snd_newgame;
    QString snd_change;
    QString snd_finish;
    QString snd_solution;
    QString copyright_text;

    // Flags derived from them.
    bool first_game = false;
    bool music_enabled = false;
    bool sound_disabled = false;
    bool music_restarted = false;

    // The board.
    BoardState board;
    QString current_picture;
    QString pic_folder;

    QString slide_picture;
};

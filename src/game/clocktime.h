// The game clock's reading: minutes and seconds of the current game.
#pragma once

struct ClockTime {
    int clock_min = 0; // no bound of its own
    int clock_sec = 0; // 0..59
};

// Note names such as "C5", "F#3" or "Bb4" as MIDI key numbers and frequencies.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string_view>

constexpr int midiKey(std::string_view name)
{
    constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("bad note name");
    int key = steps[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#' || name[i] == 'b')
        key += name[i++] == '#' ? 1 : -1;
    int octave = 0;
    for (; i < name.size(); ++i)
        octave = octave * 10 + (name[i] - '0');
    return key + 12 * (octave + 1);
}

inline double keyHz(int key)
{
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

inline double noteHz(std::string_view name)
{
    return keyHz(midiKey(name));
}

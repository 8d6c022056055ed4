// The game's sound effects, each a few synthesised notes.
#include "sounds.h"

#include "notes.h"
#include "synth.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr double kPeakDb = -3.0;

// A struck metal bar: bright at first, then a clean ring.
Tone bell(double at, std::string_view note, double amp, double ring)
{
    return {.start = at, .length = ring * 4, .hz = noteHz(note), .amp = amp,
            .env = {.attack = 0.003, .decay = ring, .release = 0.05},
            .fmRatio = 3.5, .fmIndex = 1.6, .fmDecay = ring * 0.4};
}

// A soft mallet on wood: a short knock that settles into a sine.
Tone mallet(double at, std::string_view note, double amp, double ring)
{
    return {.start = at, .length = ring * 4, .hz = noteHz(note), .amp = amp,
            .env = {.attack = 0.002, .decay = ring, .release = 0.02},
            .fmRatio = 4, .fmIndex = 1.2, .fmDecay = 0.015};
}

// A vibraphone-like note that dies away within about 0.4 s.
Tone chime(double at, std::string_view note)
{
    return {.start = at, .length = 0.3, .hz = noteHz(note), .amp = 0.35, .env = {.attack = 0.004, .decay = 0.14, .release = 0.12},
            .fmRatio = 4, .fmIndex = 0.8, .fmDecay = 0.1, .vibrato = 0.003};
}

Tone brass(double at, std::string_view note, double length, double amp)
{
    return {.start = at, .length = length, .hz = noteHz(note), .amp = amp,
            .env = {.attack = 0.025, .decay = 0, .release = 0.12},
            .fmRatio = 1, .fmIndex = 2.4, .fmDecay = 2.0, .vibrato = 0.004};
}

Tone flute(double at, std::string_view note, double length, double amp)
{
    return {.start = at, .length = length, .hz = noteHz(note), .amp = amp,
            .env = {.attack = 0.06, .decay = 0, .release = 0.2},
            .fmRatio = 1, .fmIndex = 0.35, .fmDecay = 10, .vibrato = 0.005};
}

Tone pad(double at, std::string_view note, double length, double amp)
{
    return {.start = at, .length = length, .hz = noteHz(note), .amp = amp,
            .env = {.attack = 0.3, .decay = 0, .release = 0.5},
            .fmRatio = 2, .fmIndex = 0.2, .fmDecay = 10};
}

// A welcoming rising arpeggio that opens into a chord.
Sound startup()
{
    Sound s(2.0);
    const char *arpeggio[] = {"C5", "E5", "G5", "C6", "E6"};
    for (int i = 0; i < 5; ++i)
        s.add(bell(i * 0.11, arpeggio[i], 0.3, 0.5));
    for (const char *note : {"C4", "G4", "E5"})
        s.add(pad(0.45, note, 0.9, 0.18));
    s.reverb(0.3, 1.2);
    return s;
}

// A riffle of quick plucks climbing up, like cards being shuffled.
Sound newGame()
{
    Sound s(0.6);
    const char *run[] = {"G4", "A4", "C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"};
    for (int i = 0; i < 10; ++i) {
        s.add(mallet(i * 0.035, run[i], 0.25, 0.04));
        s.add(Hiss{.start = i * 0.035, .length = 0.01, .amp = 0.25, .env = {.attack = 0.001, .decay = 0.008, .release = 0.01}, .cutoff = 4000});
    }
    s.add(mallet(0.36, "G6", 0.3, 0.07));
    s.reverb(0.2, 0.5);
    return s;
}

// The swap: a soft, low wooden tock that stays pleasant when heard often.
Sound swap()
{
    Sound s(0.2);
    s.add(mallet(0.0, "E5", 0.5, 0.035));
    s.add(Tone{.start = 0.0, .length = 0.1, .hz = 170, .amp = 0.35, .env = {.attack = 0.002, .decay = 0.03, .release = 0.02}});
    s.add(Hiss{.start = 0.0, .length = 0.01, .amp = 0.15, .env = {.attack = 0.001, .decay = 0.004, .release = 0.01}, .cutoff = 1500});
    s.reverb(0.12, 0.15);
    return s;
}

// A fanfare: three short calls, a rising triad and a held chord.
Sound gameOver()
{
    Sound s(1.5);
    for (double at : {0.0, 0.11, 0.22})
        s.add(brass(at, "G4", 0.07, 0.3));
    s.add(brass(0.33, "C5", 0.18, 0.3));
    s.add(brass(0.54, "E5", 0.13, 0.3));
    s.add(brass(0.7, "G5", 0.13, 0.3));
    for (const char *note : {"C5", "E5", "G5", "C6"})
        s.add(brass(0.88, note, 0.42, 0.18));
    s.add(Hiss{.start = 0.88, .length = 0.5, .amp = 0.12, .env = {.attack = 0.002, .decay = 0.25, .release = 0.1}, .cutoff = 7000});
    s.reverb(0.25, 0.9);
    return s;
}

// A quick upward swish ending in a sparkle, for peeking at the solution.
Sound peek()
{
    Sound s(0.5);
    s.add(Tone{.start = 0.0, .length = 0.22, .hz = 500, .amp = 0.3, .env = {.attack = 0.08, .decay = 0, .release = 0.05}, .glide = 3.0});
    s.add(Hiss{.start = 0.0, .length = 0.22, .amp = 0.2, .env = {.attack = 0.18, .decay = 0, .release = 0.05}, .cutoff = 2500});
    s.add(bell(0.22, "E7", 0.2, 0.08));
    s.add(bell(0.27, "B6", 0.15, 0.07));
    s.reverb(0.25, 0.4);
    return s;
}

// A soft two-note chime.
Sound about()
{
    Sound s(0.6);
    s.add(chime(0.0, "E6"));
    s.add(chime(0.16, "C6"));
    s.reverb(0.3, 0.5);
    return s;
}

// Two wooden notes rising like a question.
Sound help()
{
    Sound s(0.5);
    s.add(mallet(0.0, "G5", 0.4, 0.1));
    Tone rise = mallet(0.14, "D6", 0.4, 0.1);
    rise.glide = 1.03;
    rise.length = 0.3;
    rise.env.release = 0.05;
    s.add(rise);
    s.reverb(0.2, 0.35);
    return s;
}

// Farewell: a gentle falling line over a low chord, a softer answer, and a last note with a bell that
// lands as the closing animation turns to its heart (2.65 s in); the whole lasts about four seconds.
Sound farewell()
{
    Sound s(4.0);
    const struct {
        double at, length;
        const char *note;
    } line[] = {{0.0, 0.3, "G5"}, {0.35, 0.3, "E5"}, {0.7, 0.3, "D5"}, {1.05, 0.6, "C5"},
                {1.8, 0.3, "E5"}, {2.15, 0.35, "D5"}, {2.65, 0.75, "C5"}};
    for (const auto &n : line)
        s.add(flute(n.at, n.note, n.length, 0.3));
    s.add(bell(2.65, "C6", 0.12, 0.5));
    for (const char *note : {"C3", "G3", "E4"})
        s.add(pad(0.0, note, 1.6, 0.13));
    for (const char *note : {"F3", "A3", "D4"})
        s.add(pad(1.7, note, 0.8, 0.11));
    for (const char *note : {"C3", "G3", "E4"})
        s.add(pad(2.6, note, 0.7, 0.13));
    s.reverb(0.3, 1.0);
    return s;
}

} // namespace

bool writeSounds(const QDir &sfxDir)
{
    const struct {
        const char *file;
        Sound (*make)();
    } effects[] = {{"startup.wav", startup}, {"newgame.wav", newGame}, {"byt.wav", swap},   {"gameover.wav", gameOver},
                   {"solution.wav", peek},   {"about.wav", about},     {"help.wav", help}, {"end.wav", farewell}};
    for (const auto &effect : effects) {
        Sound sound = effect.make();
        sound.finish(kPeakDb);
        if (!sound.saveWav(sfxDir.filePath(QString::fromLatin1(effect.file)))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sfxDir.filePath(QString::fromLatin1(effect.file))));
            return false;
        }
    }
    return true;
}

// A tiny synthesiser: enveloped sine/FM tones and filtered noise mixed into a mono buffer.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

inline constexpr int kSampleRate = 44100;

struct Envelope {
    double attack = 0.005; // seconds to full level
    double decay = 0.0;    // seconds for the level to fall to 1/e; 0 holds it
    double release = 0.05; // seconds to silence after the note's length
};

struct Tone {
    double start = 0;  // seconds
    double length = 0; // seconds until the release begins
    double hz = 440;
    double amp = 0.5;
    Envelope env{};
    double fmRatio = 0;    // modulator frequency over carrier frequency
    double fmIndex = 0;    // modulation depth at the onset; 0 gives a pure sine
    double fmDecay = 0.3;  // seconds for the depth to fall to 1/e
    double vibrato = 0;    // share of the frequency, e.g. 0.006
    double glide = 1;      // frequency ratio reached by the end of the length
};

struct Hiss {
    double start = 0;
    double length = 0;
    double amp = 0.2;
    Envelope env{};
    double cutoff = 3000; // Hz of the one-pole low-pass
};

class Sound {
public:
    explicit Sound(double seconds);

    void add(const Tone &tone);
    void add(const Hiss &hiss);
    // A small room: a few feedback delays mixed in at the given share.
    void reverb(double wet, double seconds);
    // Scales to the given peak and fades the last few milliseconds.
    void finish(double peakDb);
    bool saveWav(const QString &path) const;

private:
    double peak() const;

    std::vector<float> samples_;
    std::uint64_t noiseSeed_ = 1;
};

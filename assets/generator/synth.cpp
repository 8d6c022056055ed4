// A tiny synthesiser: enveloped sine/FM tones and filtered noise mixed into a mono buffer.
#include "synth.h"

#include "rng.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// The attack rises linearly and is capped at 1, or starts at full when attack is 0. After the
// attack the level decays by e^(−Δt/decay), or holds when decay is 0. Past length it falls
// linearly to zero over release. For example, attack 0.005, decay 0, release 0.05 and length 1
// give 0.5 at t = 1.025.
double level(const Envelope &env, double t, double length)
{
    double v = env.attack > 0 ? std::min(1.0, t / env.attack) : 1.0;
    if (env.decay > 0 && t > env.attack)
        v *= std::exp(-(t - env.attack) / env.decay);
    if (t > length)
        v *= std::max(0.0, 1.0 - (t - length) / env.release);
    return v;
}

// The index range a sound event covers, clipped to the buffer.
std::pair<std::size_t, std::size_t> span(double start, double seconds, std::size_t size)
{
    // A negative start is clamped to sample 0 and the end is clipped to the buffer. The max makes
    // an event starting past the end empty: start 0.5 for 0.2 s gives 22050 to 30870.
    const auto first = std::size_t(std::max(0.0, start) * kSampleRate);
    const auto last = std::min(size, first + std::size_t(seconds * kSampleRate));
    return {first, std::max(first, last)};
}

} // namespace

Sound::Sound(double seconds) : samples_(std::size_t(seconds * kSampleRate), 0.0f) {}

void Sound::add(const Tone &t)
{
    const auto [first, last] = span(t.start, t.length + t.env.release, samples_.size());
    // The phases are accumulated per sample so that glide and vibrato change the frequency without
    // jumps.
    double phase = 0, modPhase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double s = double(i - first) / kSampleRate;
        const double wobble = t.vibrato * std::sin(kTau * 5.5 * s) * std::min(1.0, s / 0.25);
        // The frequency moves exponentially to glide·hz by the end of length and holds through the
        // release: hz 440 with glide 0.5 is about 311 Hz halfway.
        const double hz = t.hz * std::pow(t.glide, std::min(1.0, s / t.length)) * (1 + wobble);
        const double index = t.fmIndex * std::exp(-s / t.fmDecay);
        // Samples are added, so overlapping events mix.
        samples_[i] += float(t.amp * level(t.env, s, t.length) * std::sin(phase + index * std::sin(modPhase)));
        phase += kTau * hz / kSampleRate;
        modPhase += kTau * hz * t.fmRatio / kSampleRate;
    }
}

void Sound::add(const Hiss &h)
{
    // Each Hiss takes the next seed, so successive hisses get different noise.
    Rng rng(noiseSeed_++);
    const auto [first, last] = span(h.start, h.length + h.env.release, samples_.size());
    // This is the one-pole coefficient 1−e^(−2π·cutoff/rate): a cutoff of 3000 gives about 0.348.
    const double k = 1 - std::exp(-kTau * h.cutoff / kSampleRate);
    double y = 0;
    for (std::size_t i = first; i < last; ++i) {
        y += k * (rng.uniform(-1, 1) - y);
        samples_[i] += float(h.amp * level(h.env, double(i - first) / kSampleRate, h.length) * y);
    }
}

void Sound::reverb(double wet, double seconds)
{
    // Schroeder's arrangement: parallel combs, then two all-passes to smear the echoes.
    constexpr std::array combMs{29.7, 37.1, 41.1, 43.7};
    constexpr std::array allPassMs{5.0, 1.7};
    std::vector<float> sum(samples_.size(), 0.0f);
    for (double ms : combMs) {
        // A delay of 29.7 ms is 1309 samples.
        const auto delay = std::size_t(ms * kSampleRate / 1000);
        // The gain 0.001^(delay/seconds) makes each comb's echoes fall by 60 dB after `seconds`.
        const double feedback = std::pow(0.001, ms / 1000 / seconds);
        std::vector<float> line(samples_.size(), 0.0f);
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            line[i] = samples_[i] + (i >= delay ? float(feedback) * line[i - delay] : 0.0f);
            sum[i] += line[i] / float(combMs.size());
        }
    }
    for (double ms : allPassMs) {
        const auto delay = std::size_t(ms * kSampleRate / 1000);
        constexpr float g = 0.7f;
        std::vector<float> out(sum.size(), 0.0f);
        for (std::size_t i = 0; i < sum.size(); ++i) {
            const float back = i >= delay ? out[i - delay] : 0.0f;
            const float in = i >= delay ? sum[i - delay] : 0.0f;
            // Each all-pass stage passes all frequencies at equal gain and only smears their
            // timing.
            out[i] = -g * sum[i] + in + g * back;
        }
        sum = std::move(out);
    }
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] = float((1 - wet) * samples_[i] + wet * sum[i]);
}

double Sound::peak() const
{
    float most = 0;
    for (float s : samples_)
        most = std::max(most, std::abs(s));
    return most;
}

void Sound::finish(double peakDb)
{
    const double top = peak();
    if (top <= 0)
        return;
    // peakDb −1 gives a gain of 0.891/top. A silent buffer returned unchanged above.
    const double gain = std::pow(10.0, peakDb / 20) / top;
    // The fade covers the last 10 ms (441 samples) linearly, so the last sample is scaled by
    // 1/441.
    const std::size_t fade = std::min(samples_.size(), std::size_t(kSampleRate / 100));
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const std::size_t left = samples_.size() - i;
        const double tail = left < fade ? double(left) / fade : 1.0;
        samples_[i] = float(samples_[i] * gain * tail);
    }
}

bool Sound::saveWav(const QString &path) const
{
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const auto count = sf_count_t(samples_.size());
    const bool ok = sf_write_float(file, samples_.data(), count) == count;
    // The file is closed even after a short write. The result is false if the open, the write or
    // the close fails.
    return sf_close(file) == 0 && ok;
}

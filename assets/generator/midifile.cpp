// A small writer for standard MIDI files (format 1, one track per part).
#include "midifile.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

// Writes the low `bytes` bytes of value, most significant first, as MIDI headers and chunk lengths
// require; for example 480 in two bytes gives 0x01 0xE0.
void appendBigEndian(std::vector<std::uint8_t> &out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

// A chunk is its four-letter id (the array's terminating NUL is left out), a four-byte big-endian
// body length, then the body itself.
void appendChunk(std::vector<std::uint8_t> &out, const char (&id)[5], const std::vector<std::uint8_t> &body)
{
    out.insert(out.end(), id, id + 4);
    appendBigEndian(out, std::uint32_t(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

// Builds a channel message status byte: the message kind fills the high nibble and the channel,
// masked to 0–15, the low nibble, so kind 0x90 on channel 9 gives 0x99.
std::uint8_t status(int kind, int channel)
{
    return std::uint8_t(kind | (channel & 0x0F));
}

} // namespace

// Example: 480 splits into groups 0x60 and 0x03, which are written as 0x83 0x60; a 32-bit value
// never needs more than five groups.
void appendVariableLength(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    // Seven bits per byte, most significant first; every byte but the last has its top bit set.
    std::uint8_t groups[5];
    int n = 0;
    // A do-while, so a value of 0 still yields the single byte 0x00, which is a valid zero delta
    // time.
    do {
        groups[n++] = value & 0x7F;
        value >>= 7;
    } while (value);
    while (n > 1)
        out.push_back(groups[--n] | 0x80);
    out.push_back(groups[0]);
}

// A meta event is 0xFF, its type, a variable-length data size, then the data; it is stored as a
// Setting so it sorts between note-offs and note-ons at the same tick.
void MidiTrack::meta(std::uint32_t tick, std::uint8_t type, std::vector<std::uint8_t> data)
{
    std::vector<std::uint8_t> bytes{0xFF, type};
    appendVariableLength(bytes, std::uint32_t(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    events_.push_back({tick, Setting, std::move(bytes)});
}

void MidiTrack::name(std::uint32_t tick, const std::string &text)
{
    meta(tick, 0x03, {text.begin(), text.end()});
}

void MidiTrack::tempo(std::uint32_t tick, double beatsPerMinute)
{
    // The tempo meta event holds microseconds per quarter note in three bytes; at 132 beats per
    // minute that is 60,000,000 / 132 ≈ 454,545.
    const auto micros = std::uint32_t(std::lround(60'000'000.0 / beatsPerMinute));
    meta(tick, 0x51, {std::uint8_t(micros >> 16), std::uint8_t(micros >> 8), std::uint8_t(micros)});
}

void MidiTrack::timeSignature(std::uint32_t tick, int beats, int beatUnitPower)
{
    // Data bytes: numerator, denominator as a power of two (2 means quarter notes), 24 MIDI clocks
    // per metronome click and 8 thirty-second notes per quarter.
    meta(tick, 0x58, {std::uint8_t(beats), std::uint8_t(beatUnitPower), 24, 8});
}

void MidiTrack::program(std::uint32_t tick, int channel, int program)
{
    // Masking keeps the data byte's top bit clear, so program numbers above 127 wrap round.
    events_.push_back({tick, Setting, {status(0xC0, channel), std::uint8_t(program & 0x7F)}});
}

void MidiTrack::control(std::uint32_t tick, int channel, int controller, int value)
{
    events_.push_back({tick, Setting, {status(0xB0, channel), std::uint8_t(controller & 0x7F), std::uint8_t(value & 0x7F)}});
}

void MidiTrack::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity)
{
    events_.push_back({tick, NoteOn, {status(0x90, channel), std::uint8_t(key & 0x7F), std::uint8_t(velocity & 0x7F)}});
    // The note-off is queued as its own event at tick + length with release velocity 64, so
    // encode's sort interleaves it with the track's other events.
    events_.push_back({tick + length, NoteOff, {status(0x80, channel), std::uint8_t(key & 0x7F), 64}});
}

std::vector<std::uint8_t> MidiTrack::encode(std::uint32_t endTick) const
{
    // Sorts a copy so encode can stay const; the stable sort keeps insertion order among events
    // with equal tick and order.
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Event &a, const Event &b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
    std::vector<std::uint8_t> out;
    std::uint32_t now = 0;
    for (const Event &e : sorted) {
        // Deltas are never negative because the events are sorted by tick.
        appendVariableLength(out, e.tick - now);
        now = e.tick;
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    }
    // If endTick lies before the last event, end-of-track follows with zero delta instead of
    // wrapping the unsigned subtraction.
    appendVariableLength(out, endTick > now ? endTick - now : 0);
    out.insert(out.end(), {0xFF, 0x2F, 0x00});
    return out;
}

bool writeMidiFile(const QString &path, std::uint16_t ticksPerBeat, const std::vector<MidiTrack> &tracks,
                   std::uint32_t endTick)
{
    std::vector<std::uint8_t> header;
    appendBigEndian(header, 1, 2); // format 1: parallel tracks
    // The track count and ticks per beat are each written as 16-bit fields.
    appendBigEndian(header, std::uint32_t(tracks.size()), 2);
    appendBigEndian(header, ticksPerBeat, 2);
    std::vector<std::uint8_t> file;
    appendChunk(file, "MThd", header);
    for (const MidiTrack &track : tracks)
        appendChunk(file, "MTrk", track.encode(endTick));

    QFile out(path);
    // Returns false if the file cannot be opened or fewer bytes are written than were built.
    return out.open(QIODevice::WriteOnly)
           && out.write(reinterpret_cast<const char *>(file.data()), qint64(file.size())) == qint64(file.size());
}

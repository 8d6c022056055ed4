// A small writer for standard MIDI files (format 1, one track per part).
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class MidiTrack {
public:
    void name(std::uint32_t tick, const std::string &text);
    void tempo(std::uint32_t tick, double beatsPerMinute);
    void timeSignature(std::uint32_t tick, int beats, int beatUnitPower);
    void program(std::uint32_t tick, int channel, int program);
    void control(std::uint32_t tick, int channel, int controller, int value);
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

    // The track chunk's body: delta-timed events closed by end-of-track at endTick.
    std::vector<std::uint8_t> encode(std::uint32_t endTick) const;

private:
    // At one tick, notes stop before settings change and settings change before notes start.
    enum Order { NoteOff, Setting, NoteOn };
    struct Event {
        std::uint32_t tick;
        Order order;
        std::vector<std::uint8_t> bytes;
    };
    void meta(std::uint32_t tick, std::uint8_t type, std::vector<std::uint8_t> data);
    std::vector<Event> events_;
};

void appendVariableLength(std::vector<std::uint8_t> &out, std::uint32_t value);

bool writeMidiFile(const QString &path, std::uint16_t ticksPerBeat, const std::vector<MidiTrack> &tracks,
                   std::uint32_t endTick);

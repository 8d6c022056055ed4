// Which bytes count as a playable MIDI file, and how an RMID file is unwrapped.
#include "sound/midibytes.h"
#include "soundfiles.h"

#include <gtest/gtest.h>

namespace {
// Asking for more bytes than there are gives back the whole file rather than reading past its end.
Bytes take(const Bytes& bytes, std::size_t count)
{
    return Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min(count, bytes.size())));
}

Bytes withByte(Bytes bytes, std::size_t at, std::uint8_t value)
{
    bytes[at] = value;
    return bytes;
}

struct MidiCase {
    const char* name;
    Bytes file;
    bool playable;
};

void PrintTo(const MidiCase& c, std::ostream* out)
{
    *out << c.name;
}

// The four bytes at offset 24 of the wrapped song become "dat_", so the RIFF wrapper holds no
// chunk named data. By the Standard MIDI File header layout, bytes 10 and 11 hold the track count,
// so zeroing byte 11 of this small file announces no tracks. Ten bytes cut the header before that
// count, and fourteen give a full header with no track after it.
std::vector<MidiCase> midiCases()
{
    const Bytes smf = tinyMidi(3);
    const Bytes wrapped = rmid(smf);
    Bytes noDataChunk = wrapped;
    std::copy_n("dat_", 4, noDataChunk.begin() + 24);
    const Bytes wave{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
    return {
        {"StandardFile", smf, true},
        {"RmidAfterPaddedChunk", wrapped, true},
        {"RmidWithoutDataChunk", noDataChunk, false},
        {"RmidHoldingGarbage", rmid(Bytes(40, 0x55)), false},
        {"RmidCutInsideItsSong", take(wrapped, 40), false},
        {"HeaderCutShort", take(smf, 10), false},
        {"HeaderWithoutTrack", take(smf, 14), false},
        {"NoTracksAnnounced", withByte(smf, 11, 0), false},
        {"RiffWave", wave, false},
        {"Garbage", Bytes(64, 0xA7), false},
        {"Empty", {}, false},
    };
}
} // namespace

class StandardMidi : public testing::TestWithParam<MidiCase> {};

TEST_P(StandardMidi, FindsTheSongOrNothing)
{
    // A playable input, plain or RMID-wrapped, must yield the inner Standard MIDI File byte for
    // byte. Any other input yields no bytes at all.
    const Bytes song = standardMidi(GetParam().file);
    if (GetParam().playable)
        EXPECT_EQ(song, tinyMidi(3));
    else
        EXPECT_TRUE(song.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, StandardMidi, testing::ValuesIn(midiCases()), [](const auto& info) { return std::string(info.param.name); });

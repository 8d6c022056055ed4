// Reads MIDI files into the standard MIDI bytes FluidSynth plays, unwrapping RIFF "RMID" files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The standard MIDI file held in `file`, as is or from an RMID's "data" chunk; empty when there is none.
Bytes standardMidi(const Bytes& file);

// The standard MIDI bytes of the file at `path`; empty for a missing, unreadable, oversized or non-MIDI file.
Bytes readStandardMidi(const std::string& path);

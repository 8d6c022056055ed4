// Checks and unwraps MIDI files before a synthesizer is made: FluidSynth takes an RMID or a broken file and plays nothing.
#include "sound/midibytes.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {
// Music files are small; anything bigger is not one, and must not be read into memory.
constexpr std::uintmax_t largestFile = 16 * 1024 * 1024;

bool tagAt(const Bytes& bytes, std::size_t offset, const char* tag)
{
    return offset + 4 <= bytes.size() && std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

std::uint32_t bigEndian32(const Bytes& bytes, std::size_t offset)
{
    return std::uint32_t(bytes[offset]) << 24 | std::uint32_t(bytes[offset + 1]) << 16
        | std::uint32_t(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

std::uint32_t littleEndian32(const Bytes& bytes, std::size_t offset)
{
    return std::uint32_t(bytes[offset + 3]) << 24 | std::uint32_t(bytes[offset + 2]) << 16
        | std::uint32_t(bytes[offset + 1]) << 8 | bytes[offset];
}

// "MThd" with at least one track announced and the first "MTrk" where the header says it starts.
bool isStandardMidi(const Bytes& bytes)
{
    if (!tagAt(bytes, 0, "MThd") || bytes.size() < 14)
        return false;
    const std::uint64_t headerLength = bigEndian32(bytes, 4);
    const unsigned tracks = unsigned(bytes[10]) << 8 | bytes[11];
    return headerLength >= 6 && tracks > 0 && headerLength + 8 <= bytes.size() && tagAt(bytes, std::size_t(headerLength) + 8, "MTrk");
}

Bytes rmidData(const Bytes& file)
{
    std::size_t offset = 12;
    while (offset + 8 <= file.size()) {
        const std::uint64_t length = littleEndian32(file, offset + 4);
        const std::size_t start = offset + 8;
        if (tagAt(file, offset, "data")) {
            const std::size_t end = std::size_t(std::min<std::uint64_t>(start + length, file.size()));
            return Bytes(file.begin() + std::ptrdiff_t(start), file.begin() + std::ptrdiff_t(end));
        }
        // RIFF chunks are padded to an even length.
        const std::uint64_t next = start + length + (length & 1);
        if (next > file.size())
            break;
        offset = std::size_t(next);
    }
    return {};
}
} // namespace

Bytes standardMidi(const Bytes& file)
{
    if (isStandardMidi(file))
        return file;
    if (tagAt(file, 0, "RIFF") && tagAt(file, 8, "RMID")) {
        Bytes inner = rmidData(file);
        if (isStandardMidi(inner))
            return inner;
    }
    return {};
}

Bytes readStandardMidi(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > largestFile)
        return {};
    Bytes file(std::size_t(size), 0);
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(file.data()), std::streamsize(size)))
        return {};
    return standardMidi(file);
}

// The game's background tune "Marovela": an A-A-B-A song for flute, strings, harp, bass and drums.
#include "music.h"

#include "midifile.h"
#include "notes.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// 480 ticks per quarter note, so an eighth is 240 ticks and a 4/4 bar is 1920.
constexpr std::uint16_t kTicksPerBeat = 480;
constexpr std::uint32_t kEighth = kTicksPerBeat / 2;
constexpr std::uint32_t kBar = 4 * kTicksPerBeat;
constexpr double kTempo = 132;

// Channel values double as indices into writeMusic's parts vector; drums use channel 9 counted
// from 0, the General MIDI percussion channel.
enum Channel { Flute, Strings, Bass, Harp, Drums = 9 };

// General MIDI programs (counted from 0) and drum keys.
constexpr int kFluteProgram = 73, kStringsProgram = 48, kBassProgram = 32, kHarpProgram = 46;
constexpr int kKick = 36, kSideStick = 37, kClosedHat = 42, kCrash = 49, kRide = 51, kLowTom = 45, kMidTom = 47,
              kHighTom = 50;

// Melodies are written "note:eighths", "r" for a rest, bars split by '|'.
// Chords name one or two chords a bar, the second taking the bar's second half.
struct Section {
    std::string melody;
    std::string chords;
    bool harp;      // the harp joins after the first verse
    bool fullDrums; // the first verse keeps the drums light
};

// The six bars every verse shares; each verse section appends its own closing two bars.
constexpr std::string_view kVerse = "G4:2 C5:2 E5:3 D5:1 | C5:2 A4:2 E5:4 | F5:3 E5:1 D5:2 C5:2 | B4:2 D5:2 G5:4 |"
                                    " G5:3 F5:1 E5:2 C5:2 | A5:2 G5:2 E5:2 C5:2 |";
constexpr std::string_view kVerseChords = "C | Am | F | G | C | Am |";

// Verse, verse, bridge, verse, each eight bars, built once as a function-local static; each
// section's melody and chords must split into the same number of bars, which writeMusic checks.
const std::vector<Section> &form()
{
    static const std::vector<Section> sections = {
        {std::string(kVerse) + " F5:2 E5:2 D5:2 A4:2 | D5:6 r:2", std::string(kVerseChords) + " Dm | G", false, false},
        {std::string(kVerse) + " F5:2 A5:2 G5:2 B4:2 | C5:6 r:2", std::string(kVerseChords) + " Dm G | C", true, true},
        {"A5:3 G5:1 F5:2 A5:2 | B5:2 A5:1 G5:1 D5:4 | E5:2 G5:2 B5:2 G5:2 | C6:4 A5:4 |"
         " A5:2 F5:2 D5:2 F5:2 | G5:3 A5:1 B5:2 D6:2 | C6:2 G5:2 E5:2 C5:2 | D5:2 F5:2 G5:4",
         "F | G | Em | Am | Dm | G | C | G7", true, true},
        {std::string(kVerse) + " F5:2 A5:2 G5:2 B4:2 | C5:8", std::string(kVerseChords) + " Dm G | C", true, true},
    };
    return sections;
}

struct Chord {
    int root;                // bass key
    std::vector<int> voicing; // strings, low to high
};

// Unknown names throw invalid_argument, which writeMusic catches and turns into a false result.
const Chord &chord(std::string_view name)
{
    static const std::map<std::string_view, Chord> chords = {
        {"C", {midiKey("C2"), {midiKey("G3"), midiKey("C4"), midiKey("E4")}}},
        {"Am", {midiKey("A2"), {midiKey("A3"), midiKey("C4"), midiKey("E4")}}},
        {"F", {midiKey("F2"), {midiKey("A3"), midiKey("C4"), midiKey("F4")}}},
        {"G", {midiKey("G2"), {midiKey("G3"), midiKey("B3"), midiKey("D4")}}},
        {"G7", {midiKey("G2"), {midiKey("G3"), midiKey("B3"), midiKey("F4")}}},
        {"Dm", {midiKey("D2"), {midiKey("A3"), midiKey("D4"), midiKey("F4")}}},
        {"Em", {midiKey("E2"), {midiKey("G3"), midiKey("B3"), midiKey("E4")}}},
    };
    const auto found = chords.find(name);
    if (found == chords.end())
        throw std::invalid_argument("unknown chord " + std::string(name));
    return found->second;
}

// Splits at each separator, trims spaces from both ends and drops pieces that are empty or all
// spaces, so "C | Am |" gives {"C", "Am"}.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const auto cut = text.find(separator);
        const std::string_view part = text.substr(0, cut);
        const auto first = part.find_first_not_of(' ');
        if (first != std::string_view::npos)
            parts.push_back(part.substr(first, part.find_last_not_of(' ') - first + 1));
        if (cut == std::string_view::npos)
            break;
        // Skips past the separator; the loop ends once the remaining text is empty.
        text.remove_prefix(cut + 1);
    }
    return parts;
}

// Writes one bar of melody; a bar that does not add up to four beats is a typing slip.
void melodyBar(MidiTrack &track, std::string_view bar, std::uint32_t start)
{
    std::uint32_t at = start;
    for (std::string_view token : split(bar, ' ')) {
        const auto colon = token.find(':');
        // The count after the colon is in eighths, so "E5:3" lasts 3 × 240 = 720 ticks; std::stoi
        // throws on a missing number, which writeMusic catches.
        const std::uint32_t length = std::uint32_t(std::stoi(std::string(token.substr(colon + 1)))) * kEighth;
        const std::string_view pitch = token.substr(0, colon);
        if (pitch != "r")
            track.note(at, length - 20, Flute, midiKey(pitch), at == start ? 92 : 80);
        at += length;
    }
    // Example: "G4:2 C5:2 E5:3 D5:1" sums to 8 eighths, exactly 1920 ticks.
    if (at - start != kBar)
        throw std::invalid_argument("melody bar of wrong length: " + std::string(bar));
}

// Plays one chord over a span: the strings hold it for the whole span less 10 ticks, while the
// bass and harp patterns are cut off at the span's end.
void accompanyHalf(std::vector<MidiTrack> &parts, const Chord &c, std::uint32_t start, std::uint32_t length, bool harp)
{
    for (int key : c.voicing)
        parts[Strings].note(start, length - 10, Strings, key, 56);
    // Bass: root, a pushed fifth, then the octave, in eighths of 3 + 1 + 2 + 2.
    const std::uint32_t steps[][2] = {{0, 3}, {3, 1}, {4, 2}, {6, 2}};
    const int bassKeys[] = {c.root, c.root + 7, c.root + 12, c.root + 7};
    // With a half bar of 960 ticks only the bass steps starting at 0 and 3 eighths fit; a full bar
    // of 1920 plays all four.
    for (int i = 0; i < 4 && steps[i][0] * kEighth < length; ++i)
        parts[Bass].note(start + steps[i][0] * kEighth, steps[i][1] * kEighth - 15, Bass, bassKeys[i], i == 0 ? 88 : 72);
    if (harp) {
        const int pattern[] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (std::uint32_t i = 0; i * kEighth < length; ++i) {
            const int step = pattern[i % 8];
            // Steps 0–2 take the voicing's notes one octave up and step 3 takes the lowest voice
            // two octaves up, so C plays G4, C5, E5, G5.
            const int key = step < 3 ? c.voicing[step] + 12 : c.voicing[0] + 24;
            // Each harp note rings for up to two eighths, overlapping the next, and is shortened
            // so it ends with the span.
            parts[Harp].note(start + i * kEighth, std::min(kEighth * 2, length - i * kEighth), Harp, key, 52);
        }
    }
}

// Light bars play a kick and a closed hat on each beat; full bars add a kick on beat 3, side stick
// on beats 2 and 4 and eighth-note hats or ride with the on-beats accented.
void drumBar(MidiTrack &drums, std::uint32_t start, bool full, bool bridge, bool fill)
{
    auto hit = [&](std::uint32_t eighth, int key, int velocity) { drums.note(start + eighth * kEighth, kEighth / 2, Drums, key, velocity); };
    hit(0, kKick, 90);
    if (!full) {
        for (std::uint32_t beat = 0; beat < 4; ++beat)
            hit(beat * 2, kClosedHat, 38);
        return;
    }
    hit(4, kKick, 78);
    hit(2, kSideStick, 60);
    hit(6, kSideStick, 60);
    for (std::uint32_t e = 0; e < 8; ++e)
        hit(e, bridge ? kRide : kClosedHat, e % 2 ? 34 : 48);
    // The fill replaces nothing; it adds a high tom on eighth 4, mid toms on eighths 5 and 6 and a
    // low tom on eighth 7.
    if (fill)
        for (std::uint32_t e = 4; e < 8; ++e)
            hit(e, e < 5 ? kHighTom : e < 7 ? kMidTom : kLowTom, 70);
}

} // namespace

bool writeMusic(const QDir &midiDir)
{
    // Indexed by channel, so ten tracks exist, but only the five listed in setup are written out.
    std::vector<MidiTrack> parts(Drums + 1);
    // The conductor track carries the song name, time signature and tempo and is written first.
    MidiTrack conductor;
    conductor.name(0, "Marovela");
    conductor.timeSignature(0, 4, 2);
    conductor.tempo(0, kTempo);

    const struct {
        Channel channel;
        const char *name;
        int program, volume, pan;
    } setup[] = {{Flute, "Flute", kFluteProgram, 100, 64},
                 {Strings, "Strings", kStringsProgram, 78, 40},
                 {Bass, "Bass", kBassProgram, 96, 64},
                 {Harp, "Harp", kHarpProgram, 72, 90},
                 {Drums, "Drums", 0, 70, 64}};
    for (const auto &s : setup) {
        MidiTrack &t = parts[s.channel];
        t.name(0, s.name);
        t.program(0, s.channel, s.program);
        // These settings sit at tick 0 alongside the first notes; the Setting order puts them
        // ahead of any note-on at that tick.
        t.control(0, s.channel, 7, s.volume);   // volume
        t.control(0, s.channel, 10, s.pan);     // pan
        t.control(0, s.channel, 91, 50);        // reverb send
    }

    // Counts bars across all sections; after the loop it gives the song length used for
    // end-of-track.
    std::uint32_t bar = 0;
    try {
        const auto &sections = form();
        for (std::size_t n = 0; n < sections.size(); ++n) {
            const Section &section = sections[n];
            const auto melody = split(section.melody, '|');
            const auto chords = split(section.chords, '|');
            if (melody.size() != chords.size())
                throw std::invalid_argument("melody and chords differ in length");
            for (std::size_t i = 0; i < melody.size(); ++i, ++bar) {
                const std::uint32_t start = bar * kBar;
                const bool last = n + 1 == sections.size() && i + 1 == melody.size();
                melodyBar(parts[Flute], melody[i], start);
                const auto names = split(chords[i], ' ');
                // One chord name fills the bar at 1920 ticks; two names take 960 ticks each.
                const std::uint32_t half = kBar / std::uint32_t(names.size());
                for (std::size_t k = 0; k < names.size(); ++k)
                    accompanyHalf(parts, chord(names[k]), start + std::uint32_t(k) * half, half, section.harp);
                // A crash marks the first bar of every section from the bridge on.
                if (i == 0 && n > 1)
                    parts[Drums].note(start, kEighth, Drums, kCrash, 70);
                // The song's very last bar gets a single kick instead of a drum pattern.
                if (last)
                    parts[Drums].note(start, kEighth, Drums, kKick, 90);
                else
                    drumBar(parts[Drums], start, section.fullDrums, n == 2, n == 2 && i + 1 == melody.size());
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "music: %s\n", e.what());
        return false;
    }

    // Conductor first, then the parts in setup order, so the track order never depends on channel
    // numbers.
    std::vector<MidiTrack> tracks{conductor};
    for (const auto &s : setup)
        tracks.push_back(parts[s.channel]);
    const QString path = midiDir.filePath(QStringLiteral("marovela2.mid"));
    // End-of-track falls at 32 bars × 1920 = 61,440 ticks, after the last note-off.
    if (writeMidiFile(path, kTicksPerBeat, tracks, bar * kBar))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Writes the small sound files the tests play: sine waves, a hand-made MIDI tune and its RMID wrapping.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct Sine {
    double seconds = 0.3;
    int rate = 44100;
    int channels = 2;
    int format = 0; // libsndfile major format; 0 means WAV
};

// A 440 Hz sine at half scale, 16-bit PCM.
void writeSine(const QString& path, const Sine& sine);
void writeBytes(const QString& path, const Bytes& bytes);

// A one-track piano tune of `notes` notes, `ticks` long each at 96 ticks to the half second.
Bytes tinyMidi(int notes, int ticks = 48);
// `smf` inside a RIFF "RMID" file, after an odd-sized chunk that a reader must skip with its padding.
Bytes rmid(const Bytes& smf);

// A file of `bytes` that starts as a 16-bit stereo wave and is a hole after its header, so it takes no disk space.
void writeSparseWave(const QString& path, qint64 bytes);

// Path of one of the files every sound test shares, all written on first use into a temporary folder:
// short.wav (0.3 s, 44.1 kHz stereo), short.au (0.3 s, 8 kHz mono), short-3ch.wav (0.3 s, 48 kHz, 3 channels),
// second.au (1 s, 8 kHz mono), second-3ch.wav (1 s, 48 kHz, 3 channels), long.wav (5 s, 22.05 kHz mono),
// tune.mid (1 s), tune.rmi, one-note.mid (1/8 s), no-notes.mid, and broken ones:
// truncated.wav, truncated.mid, garbage.wav, garbage.mid, empty.wav, empty.mid, no-frames.wav, a folder "folder",
// a FIFO "fifo" and a link to /dev/zero "endless";
// text.wav (text renamed), au-named.wav and wave-named.snd (other extensions), 1 GiB sparse gigabyte.wav and
// gigabyte.mid, and short.wav and tune.mid under each of hostileNames().
QString soundFile(const QString& name);

// File names with blanks, non-ASCII letters, a leading "-", quotes, "$(...)" and a newline; without an extension.
QStringList hostileNames();

// Polls `condition` until it holds or `timeout` passes.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(3));

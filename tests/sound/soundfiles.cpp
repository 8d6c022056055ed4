// Makes the test sound files with libsndfile and by hand, so the tests need no data of their own.
#include "soundfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <thread>

#include <sys/stat.h>

// The samples are built as floats and libsndfile stores them as the 16-bit PCM set in the format.
// Frames are seconds times rate, truncated: the default 0.3 s at 44100 gives 13230 frames, and
// seconds 0 gives a header with no frames. Every channel carries the same sample. If the file
// cannot be opened, the function returns without a file and without reporting it.
void writeSine(const QString& path, const Sine& sine)
{
    SF_INFO info{};
    info.samplerate = sine.rate;
    info.channels = sine.channels;
    info.format = (sine.format ? sine.format : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return;
    const auto frames = sf_count_t(sine.seconds * sine.rate);
    std::vector<float> samples(std::size_t(frames * sine.channels));
    for (sf_count_t f = 0; f < frames; ++f)
        for (int c = 0; c < sine.channels; ++c)
            samples[std::size_t(f * sine.channels + c)] = 0.5f * float(std::sin(2 * std::numbers::pi * 440.0 * double(f) / sine.rate));
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
}

// An open failure is ignored, and empty bytes give an empty file.
void writeBytes(const QString& path, const Bytes& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

namespace {
void append(Bytes& to, std::initializer_list<int> bytes)
{
    for (int b : bytes)
        to.push_back(std::uint8_t(b));
}

// This writes a MIDI variable-length number: 7-bit groups, most significant first, with the top
// bit set on every group but the last. For 200 the low group is 0x48 and the remaining 1 becomes
// 0x81, giving 0x81 0x48, while 0 gives a single 0x00.
void appendVariableLength(Bytes& to, unsigned value)
{
    Bytes groups{std::uint8_t(value & 0x7f)};
    while (value >>= 7)
        groups.insert(groups.begin(), std::uint8_t(0x80 | (value & 0x7f)));
    to.insert(to.end(), groups.begin(), groups.end());
}
} // namespace

// Each note starts right after the previous one ends and lasts `ticks`. The keys step 60, 62, and
// so on up to 70, then repeat after six notes. With the defaults each note takes 8 track bytes,
// because 48 fits one length byte, so the track is 3 + 32 + 4 = 39 bytes and the file 14 + 8 + 39
// = 61.
Bytes tinyMidi(int notes, int ticks)
{
    Bytes track;
    append(track, {0x00, 0xC0, 0x00});
    for (int n = 0; n < notes; ++n) {
        const int key = 60 + 2 * (n % 6);
        append(track, {0x00, 0x90, key, 100});
        appendVariableLength(track, unsigned(ticks));
        append(track, {0x80, key, 64});
    }
    append(track, {0x00, 0xFF, 0x2F, 0x00});

    Bytes smf;
    append(smf, {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96});
    const auto length = track.size();
    // The track length is stored big-endian, most significant byte first.
    append(smf, {'M', 'T', 'r', 'k', int(length >> 24) & 0xff, int(length >> 16) & 0xff, int(length >> 8) & 0xff, int(length) & 0xff});
    smf.insert(smf.end(), track.begin(), track.end());
    return smf;
}

// For the 61-byte tune the body is 16 + 8 + 61 = 85 bytes and the file 93, because the RIFF size
// counts the body but not its own 8-byte header.
Bytes rmid(const Bytes& smf)
{
    const auto littleEndian = [](Bytes& to, std::size_t value) {
        append(to, {int(value) & 0xff, int(value >> 8) & 0xff, int(value >> 16) & 0xff, int(value >> 24) & 0xff});
    };
    Bytes body;
    append(body, {'R', 'M', 'I', 'D', 'I', 'N', 'F', 'O', 3, 0, 0, 0, 'a', 'b', 'c', 0});
    append(body, {'d', 'a', 't', 'a'});
    littleEndian(body, smf.size());
    body.insert(body.end(), smf.begin(), smf.end());

    Bytes file;
    append(file, {'R', 'I', 'F', 'F'});
    littleEndian(file, body.size());
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// The condition is tried before each deadline check, so one that already holds returns true
// without sleeping. A condition that becomes true during the last 5 ms sleep is still caught
// before false is returned.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The header is the 44-byte WAV layout: the RIFF size is bytes − 8, a 16-byte fmt chunk describes
// 44.1 kHz stereo 16-bit (byte rate 44100·4, block align 4), and the data size is bytes − 44.
// resize then extends the file without writing anything, and is skipped if the header write falls
// short.
void writeSparseWave(const QString& path, qint64 bytes)
{
    const auto littleEndian = [](QByteArray& to, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            to.append(char(value >> (8 * i) & 0xff));
    };
    QByteArray header("RIFF");
    littleEndian(header, quint32(bytes - 8), 4);
    header.append("WAVEfmt ");
    littleEndian(header, 16, 4);
    littleEndian(header, 1, 2); // PCM
    littleEndian(header, 2, 2);
    littleEndian(header, 44100, 4);
    littleEndian(header, 44100 * 4, 4);
    littleEndian(header, 4, 2);
    littleEndian(header, 16, 2);
    header.append("data");
    littleEndian(header, quint32(bytes - 44), 4);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(header) == 44)
        file.resize(bytes);
}

QStringList hostileNames()
{
    return {QStringLiteral("my favourite sound"), QStringLiteral("Søren's æøå ünïcode 北京"), QStringLiteral("-rf"),
            QStringLiteral("say \"cheese\" 'n' `smile`"), QStringLiteral("$(touch kivandi-was-here)"),
            QStringLiteral("two\nlines")};
}

namespace {
constexpr qint64 gigabyte = 1024 * 1024 * 1024;

// The open result is not checked, so an unreadable file yields no bytes.
Bytes fileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray all = file.readAll();
    return Bytes(all.begin(), all.end());
}

// short.wav, short.au and tune.mid must be written before the lines below read, cut or copy them.
// Every failure here is ignored, so a missing file shows up only in the test that plays it.
void writeAll(const QDir& folder)
{
    const auto at = [&](const char* name) { return folder.filePath(QString::fromLatin1(name)); };
    writeSine(at("short.wav"), {});
    writeSine(at("short.au"), {.rate = 8000, .channels = 1, .format = SF_FORMAT_AU});
    writeSine(at("short-3ch.wav"), {.rate = 48000, .channels = 3});
    writeSine(at("second.au"), {.seconds = 1, .rate = 8000, .channels = 1, .format = SF_FORMAT_AU});
    writeSine(at("second-3ch.wav"), {.seconds = 1, .rate = 48000, .channels = 3});
    writeSine(at("long.wav"), {.seconds = 5, .rate = 22050, .channels = 1});
    writeSine(at("no-frames.wav"), {.seconds = 0});
    writeBytes(at("tune.mid"), tinyMidi(4));
    writeBytes(at("tune.rmi"), rmid(tinyMidi(4)));
    writeBytes(at("one-note.mid"), tinyMidi(1, 24));
    writeBytes(at("no-notes.mid"), tinyMidi(0));

    const Bytes wave = fileBytes(at("short.wav"));
    // short.wav cut to 20 bytes ends inside its header. truncated.mid keeps the 14-byte MThd, the
    // 8-byte MTrk header and 8 of the 39 track bytes.
    writeBytes(at("truncated.wav"), Bytes(wave.begin(), wave.begin() + 20));
    const Bytes tune = tinyMidi(4);
    writeBytes(at("truncated.mid"), Bytes(tune.begin(), tune.begin() + 30));
    // The filler comes from a fixed formula, so garbage.wav and garbage.mid hold the same bytes on
    // every run.
    Bytes garbage(4096);
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = std::uint8_t(i * 7919 % 251);
    writeBytes(at("garbage.wav"), garbage);
    writeBytes(at("garbage.mid"), garbage);
    writeBytes(at("empty.wav"), {});
    writeBytes(at("empty.mid"), {});
    folder.mkdir(QStringLiteral("folder"));
    // Opening a FIFO for reading waits for a writer; /dev/zero never ends.
    ::mkfifo(QFile::encodeName(at("fifo")).constData(), 0600);
    QFile::link(QStringLiteral("/dev/zero"), at("endless"));

    writeBytes(at("text.wav"), Bytes{'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't', '\n'});
    QFile::copy(at("short.au"), at("au-named.wav"));
    QFile::copy(at("short.wav"), at("wave-named.snd"));
    writeSparseWave(at("gigabyte.wav"), gigabyte);
    // The result is a valid tune followed by a zero-filled hole up to 1 GiB.
    writeBytes(at("gigabyte.mid"), tune);
    QFile(at("gigabyte.mid")).resize(gigabyte);
    // Each hostile name gets a copy of both short files, with the extension added after the name.
    for (const QString& name : hostileNames()) {
        QFile::copy(at("short.wav"), folder.filePath(name + QStringLiteral(".wav")));
        QFile::copy(at("tune.mid"), folder.filePath(name + QStringLiteral(".mid")));
    }
}
} // namespace

// The folder and the writing are function statics, so every file is written once, on the first
// call from any test. Later calls only join the name, which is not checked, so an unknown name
// gives a path that does not exist.
QString soundFile(const QString& name)
{
    static QTemporaryDir folder;
    static const bool written = (writeAll(QDir(folder.path())), true);
    (void)written;
    return QDir(folder.path()).filePath(name);
}

// Writes the seed corpora: small valid files of every kind each target reads, made by the tests' own helpers.
#include "picturefiles.h"
#include "soundfiles.h"

#include <QDir>
#include <QFile>

#include <sndfile.h>

#include <cstdio>

namespace {
// Writes the bytes to the named file inside the folder; if the file cannot be opened for writing,
// the seed is skipped without any report.
void save(const QDir& folder, const char* name, const QByteArray& bytes)
{
    QFile file(folder.filePath(QLatin1String(name)));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray asBytes(const Bytes& bytes)
{
    // The explicit length keeps every byte, including zero bytes, which a C string constructor
    // would stop at.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

void pictures(const QDir& folder)
{
    // Each format gets its own size, and the 1×1 picture gives the smallest image the encoder
    // makes.
    save(folder, "gradient.jpg", encodedPicture({48, 32}, "JPG"));
    save(folder, "gradient.bmp", encodedPicture({12, 9}, "BMP"));
    save(folder, "gradient.png", encodedPicture({16, 16}, "PNG"));
    save(folder, "one.bmp", encodedPicture({1, 1}, "BMP"));
    // bmpBytes builds the bitmap with the given bit depth (8 and 16 here), covering the paletted
    // and 16-bit paths that the encoder's output may not reach.
    save(folder, "paletted.bmp", bmpBytes({9, 7}, 8));
    save(folder, "sixteen-bit.bmp", bmpBytes({9, 7}, 16));
}

void waves(const QDir& folder)
{
    const auto at = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    // Fields left out of each designated initializer keep the defaults of writeSine's options, so
    // this stereo seed sets only its length.
    writeSine(at("stereo.wav"), {.seconds = 0.02});
    writeSine(at("three-channels.wav"), {.seconds = 0.01, .rate = 48000, .channels = 3});
    writeSine(at("mono.au"), {.seconds = 0.1, .rate = 8000, .channels = 1, .format = SF_FORMAT_AU});
    writeSine(at("low-rate.snd"), {.seconds = 0.5, .rate = 1000, .channels = 1, .format = SF_FORMAT_AU});
}

void music(const QDir& folder)
{
    // The same four-note tune is saved both plain and wrapped by rmid, so the two container paths
    // start from identical music.
    save(folder, "tune.mid", asBytes(tinyMidi(4)));
    save(folder, "tune.rmi", asBytes(rmid(tinyMidi(4))));
    save(folder, "one-note.mid", asBytes(tinyMidi(1, 24)));
    save(folder, "no-notes.mid", asBytes(tinyMidi(0)));
}

void settings(const QDir& folder)
{
    // Unix line ends, canonical section and key case, and plain paths: the shape of a file the
    // game writes itself.
    save(folder, "saved.ini",
         "[Options]\nMusicon=True\nSoundoff=False\nlastpicture=/home/player/Pictures/sea.jpg\n"
         "lastmidi=/home/player/music/tune.mid\n\n[Sounds]\nchange=/x/change.wav\nfinish=/x/finish.wav\n");
    // Exercises what a hand-edited file may hold: a comment line, CRLF line ends, spaces inside
    // the brackets and around keys and values, upper and lower case, and a quoted value with
    // escapes.
    save(folder, "by-hand.ini",
         "; written by hand\r\n[ OPTIONS ]\r\n  MUSICON =  False  \r\nlastpicture=\"  spaced \\\"quoted\\\"\\n\"\r\n"
         "[sounds]\r\nFinish = /tmp/f.wav\r\n");
    static const char junk[] = "[Options]\nMusicon=True\n\x00\x01\xff\xfe junk\x80\n[Sounds]\nnewgame=\n";
    // sizeof counts the literal's terminating zero, so one is subtracted; the explicit length
    // keeps the embedded zero byte and everything after it.
    save(folder, "junk.ini", QByteArray(junk, sizeof junk - 1));
}
} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument, the output root, is accepted; anything else prints the usage and exits
    // with status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char*, void (*)(const QDir&)> targets[] = {
        {"picture", pictures}, {"wave", waves}, {"midi", music}, {"settings", settings}};
    for (const auto& [name, write] : targets) {
        // mkpath also creates the root and any missing parents, and succeeds when the folder
        // already exists; its result is not checked.
        root.mkpath(QLatin1String(name));
        write(QDir(root.filePath(QLatin1String(name))));
    }
    return 0;
}

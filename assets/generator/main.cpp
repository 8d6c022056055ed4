// Generates the game's pictures, sounds and music into the folder given on the command line.
#include "icon.h"
#include "music.h"
#include "pictures.h"
#include "sounds.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Text on the pictures needs the font system a GUI application sets up.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char *sub : {"pic", "sfx", "midi"})
        if (!out.mkpath(QString::fromLatin1(sub))) {
            std::fprintf(stderr, "cannot create %s/%s\n", argv[1], sub);
            return 1;
        }
    const bool ok = writePictures(QDir(out.filePath("pic"))) && writeSounds(QDir(out.filePath("sfx")))
                    && writeMusic(QDir(out.filePath("midi"))) && writeIcons(QDir(out.filePath("icons")));
    return ok ? 0 : 1;
}

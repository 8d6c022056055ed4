// The Danish edition, Raredudoz.
#include "edition.h"

// The same Danish Edition object is returned on every call.
const Edition& danishEdition()
{
    // The static local is built once, on the first call. Fields left out keep the defaults set in
    // edition.h: problem texts, splash, menus, options, About and choosers, and loadErrors is set
    // empty. fixedSounds gives the new-game, swap, finish and solution files in that order,
    // relative to the installation. With settingsHaveDefaults false, a missing setting reads
    // empty.
    static const Edition edition{
        .programName = QStringLiteral("Raredudoz"),
        .version = {QStringLiteral("Kivandi Vozozodorodi"), 3, 1,
                    QStringLiteral("Kivandi og Vozozodorodi er varemærker tilhørende Kivandi-udviklerne.")},
        .keyboardPlay = false,
        .dragByFreeSpot = false,
        .completionPictureAsBackground = true,
        .loadTrapsErrors = false,
        .settingsHaveDefaults = false,
        .fixedSounds = {QStringLiteral("\\sfx\\newgame.wav"), QStringLiteral("\\sfx\\byt.wav"),
                        QStringLiteral("\\sfx\\gameover.wav"), QStringLiteral("\\sfx\\Solution.wav")},
        .defaultPicture = QStringLiteral("\\pic\\kv2_1.bmp"),
        .caption = QStringLiteral("Kivandi Vozozodorodi"),
        .timeLabel = QStringLiteral("Tid:"),
        .mainLayout = {.windowPos = {4365, 3090},
                       .windowSize = {3600, 3840},
                       .firstPiece = {120, 120},
                       .minPos = {480, 3600},
                       .label2Pos = {720, 3600},
                       .sekPos = {840, 3600},
                       .hlpPos = {840, 3960}},
        .loadErrors = {},
        .completion = {.title = QStringLiteral("Tillykke"),
                       .timeFormat = QStringLiteral("Du klarede det på: %1 Min. %2 Sek.")},
    };
    // The returned reference stays valid for the rest of the program.
    return edition;
}

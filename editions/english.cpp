// The English edition, Mosaro.
#include "edition.h"

// The same English Edition object is returned on every call.
const Edition& englishEdition()
{
    // The static local is built once, on the first call. Designated initializers must follow the
    // declaration order in edition.h, and fields left out keep their defaults. An empty
    // fixedSounds means the sound effects come from the settings store. loadTrapsErrors true makes
    // the main window's load use the loadErrors texts, such as the offer to run Rensaro to clear
    // the configuration.
    static const Edition edition{
        .programName = QStringLiteral("Mosaro"),
        .version = {QStringLiteral("Kivandi Mosaro"), 3, 2,
                    QStringLiteral("Kivandi and Mosaro are trademarks of the Kivandi developers.")},
        .keyboardPlay = true,
        .dragByFreeSpot = true,
        .completionPictureAsBackground = false,
        .loadTrapsErrors = true,
        .settingsHaveDefaults = true,
        .fixedSounds = {},
        .defaultPicture = QStringLiteral("\\pic\\kv2_1.jpg"),
        .caption = QStringLiteral("Kivandi Mosaro"),
        .timeLabel = QStringLiteral("Time:"),
        .mainLayout = {.windowPos = {4110, 2475},
                       .windowSize = {3615, 3825},
                       .firstPiece = {113, 113},
                       .minPos = {600, 3600},
                       .label2Pos = {840, 3600},
                       .sekPos = {960, 3600},
                       .hlpPos = {840, 3840}},
        .loadErrors = {.fileNotFoundTitle = QStringLiteral("Error"),
                       .clearSetupHint = QStringLiteral("Try to clear the setup"),
                       .rensaroTitle = QStringLiteral("Rensaro now?"),
                       .rensaroQuestion =
                           QStringLiteral("Do you want to run the Rensaro program to clear the configuration?"),
                       .otherErrorTitle = QStringLiteral("Error!")},
        .completion = {.title = QStringLiteral("Congratulation! "),
                       .timeFormat = QStringLiteral("You made it in: %1 Min. %2 Sec.")},
    };
    // The returned reference stays valid for the rest of the program.
    return edition;
}

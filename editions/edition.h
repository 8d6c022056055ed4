// What sets the two editions apart: their texts, layouts and feature switches, as data.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// The program's version record.
struct VersionRecord {
    QString productName;
    int major = 0;
    int minor = 0;
    QString trademark;
};

// Main window geometry in twips.
struct MainWindowLayout {
    QPoint windowPos;
    QSize windowSize;
    QPoint firstPiece; // piece 0; the others follow the regular grid
    QPoint minPos;
    QPoint label2Pos;
    QPoint sekPos;
    QPoint hlpPos;
};

// Texts of the main window's load failures.
struct LoadErrorTexts {
    QString fileNotFoundTitle;
    QString clearSetupHint;
    QString rensaroTitle;
    QString rensaroQuestion;
    QString otherErrorTitle;
};

// Texts of the completion window.
struct CompletionTexts {
    QString title;
    QString timeFormat; // %1 minutes, %2 seconds
};

struct Edition {
    QString programName; // the deliverable, also the title of run-time error reports
    VersionRecord version;

    // Feature switches.
    bool keyboardPlay = false;
    bool dragByFreeSpot = false;       // borderless windows and the main window move by any free spot
    bool completionPictureAsBackground = false; // else the picture lies in an image control behind the texts
    bool loadTrapsErrors = false;      // the main window's load reports its own errors
    bool settingsHaveDefaults = false; // else a missing setting reads empty and its consumer falls back
    // Fixed sound-effect files (new game, swap, finish, solution) when the player cannot choose them;
    // empty when they come from the settings store.
    QStringList fixedSounds;

    QString defaultPicture; // relative to the installation folder

    QString caption;
    QString timeLabel;
    MainWindowLayout mainLayout;
    LoadErrorTexts loadErrors;
    CompletionTexts completion;
};

const Edition& englishEdition();
const Edition& danishEdition();

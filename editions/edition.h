// What sets the two editions apart: their texts, layouts and feature switches, as data.
#pragma once

#include "editions/chooserdesign.h"

#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QRect>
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

// Texts of the boxes that tell of a failure the game goes on after.
struct ProblemTexts {
    QString title;
    QString settingsNotSaved;
    QString settingsUnreadable; // %1 the settings file
    QString soundsNotSaved;   // empty where there is no Sounds dialog
    QString helpMissing;      // %1 the installation folder; empty where there is no Help command
    QString helpMissingTitle;
};

// Texts of the completion window.
struct CompletionTexts {
    QString title;
    QString timeFormat; // %1 minutes, %2 seconds
};

// One entry of a menu; a caption of "-" is a separator line.
struct MenuEntry {
    QString name;
    QString caption;
    QKeySequence shortcut = {};
    bool hidden = false; // hidden and disabled, and nothing shows it
};

struct Menu {
    QString name;
    QString caption;
    QList<MenuEntry> entries;
};

// The splash screen's texts and layout, in twips.
struct SplashDesign {
    QString note;          // the red line; empty for none
    QString versionSuffix; // after "<product> ver. <major>.<minor>"
    QString secondCopyTitle;
    QString secondCopyText;
    QSize size;
    WindowPlacement placement = WindowPlacement::AtPosition;
    QPoint pos; // AtPosition
    QRect programName;
    bool programNameWraps = false;
    bool programNameFromLeftEdge = false; // moved to the left edge once its text is set
    QRect copyright;
};

// Texts of the Options dialog.
struct OptionsTexts {
    QString title;
    QString sound;
    QString music;
    QString musicFile;
    QString picture;
    QString on;
    QString off;
    QString changeSounds; // empty where there is no Sounds dialog
    QString browseMusic;
    QString browsePicture;
    QString ok;
    QString cancel;
    QSize size; // twips
    WindowPlacement placement = WindowPlacement::CentredOnScreen;
};

// The About window's texts, switches and layout, in twips (the size is the inner area).
struct AboutDesign {
    QString versionSuffix; // after "<product> ver. <major>.<minor>" in the title and the copyright line
    QSize size;
    WindowPlacement placement = WindowPlacement::AtPosition;
    QPoint pos; // AtPosition
    bool modal = false;              // else shown without waiting and without an owner
    bool soundIgnoresSwitch = false; // the About sound plays even with sound effects off
    bool escPressesOk = false;       // OK is the cancel button too
    bool messageBoardLink = false;   // Label4
    bool pictureTextButton = false;  // cmd_pic
    QString mailSubject;             // appended to the mail link; empty for none
    QString slidePattern;            // the slide show's pictures, %1 = 1..slideCount, relative to the installation
    int slideCount = 0;
    QRect frame; // Image1
    QRect trademark;
    QString comments; // Label1
    QRect commentsBox;
    QRect mailBox; // Label2
    QString mailTip;
    QString note; // Label3
    QRect noteBox;
    qreal notePoints = 13.5;
    QRect boardBox; // Label4
    QString boardTip;
    QRect copyright;
    QRect ok;
    QString pictureButton; // cmd_pic
    QRect pictureButtonBox;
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
    bool secondCopyCheckInMain = false; // else the splash screen makes the check
    // Fixed sound-effect files (new game, swap, finish, solution) when the player cannot choose them;
    // empty when they come from the settings store.
    QStringList fixedSounds;

    QString defaultPicture; // relative to the installation folder

    QString caption;
    QString timeLabel;
    MainWindowLayout mainLayout;
    LoadErrorTexts loadErrors;
    ProblemTexts problems;
    CompletionTexts completion;
    SplashDesign splash;
    QList<Menu> menuBar;
    Menu popup; // hidden from the menu bar, opened by the right button
    qreal endingTextPoints = 24; // the closing animation's text size
    OptionsTexts options;
    AboutDesign about;
    ChooserDesign choosers;
};

const Edition& englishEdition();
const Edition& danishEdition();

// The file choosers as each edition designs them: windows, texts, places in twips, and switches.
#pragma once

#include "editions/placement.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// One control: its object name, place, caption (for a type list: the edit field's first text),
// list entries and tooltip.
struct ChooserControl {
    QString name;
    QRect place;
    QString text = {};
    QStringList entries = {};
    QString tip = {};
};

// One chooser window; a control missing from `controls` does not exist in the edition.
struct ChooserWindow {
    QString title;
    QRect place; // the inner size always counts, the position only AtPosition
    WindowPlacement placement = WindowPlacement::CentredOnOwner;
    QList<ChooserControl> controls;
};

struct ChooserDesign {
    ChooserWindow picture;
    ChooserWindow music;
    ChooserWindow sound; // empty where the edition has no sound-file chooser

    // The picture chooser opens on the file its box names and the music chooser on the installation's
    // music; else the picture chooser opens on pic_folder and the music chooser where the program is.
    bool opensAtBoxPath = false;
    bool picFolderRemembered = false;    // the picture chooser keeps the folder it shows in pic_folder
    bool doubledSeparatorAtRoot = false; // a chosen path always gets a separator after its folder
    bool doubleClickAcceptsMusic = false;
    bool driveErrorReport = false; // a failed drive change of the picture and music choosers offers a report mail

    QString errorTitle; // a plain error box
    // A drive without a disk, where the chooser has no error-report handler.
    QString driveNotReady;
    QString driveNotReadyTitle;
    QString previewWarning; // the preview of a file that is not a picture
    QString previewWarningTitle;
};

// Which window-system back end the program starts on.
#pragma once

#include <QString>

// What the environment tells of the session's displays.
struct DisplayEnvironment {
    bool platformSet = false; // the user named a back end in QT_QPA_PLATFORM
    QString sessionType;      // XDG_SESSION_TYPE
    QString waylandDisplay;   // WAYLAND_DISPLAY
    QString x11Display;       // DISPLAY
};

DisplayEnvironment currentDisplayEnvironment();

// The back ends to ask Qt for, in order, or empty for Qt's own choice. A Wayland window cannot place
// itself, so the windows' designed places and the solution view beside the board would be lost: where a
// Wayland session also offers an X display (XWayland), X11 comes first, unless the user named a back end.
QString preferredPlatform(const DisplayEnvironment& environment);

// Which window-system back end the program starts on.
#include "app/platformchoice.h"

DisplayEnvironment currentDisplayEnvironment()
{
    return {qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"),
            qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY")};
}

QString preferredPlatform(const DisplayEnvironment& environment)
{
    const bool wayland = environment.sessionType == QLatin1String("wayland") || !environment.waylandDisplay.isEmpty();
    if (environment.platformSet || !wayland || environment.x11Display.isEmpty())
        return {};
    // Wayland stays the fallback, should the X display refuse the connection.
    return QStringLiteral("xcb;wayland");
}

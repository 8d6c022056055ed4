// The window-system back end chosen from the session's environment.
#include "app/platformchoice.h"

#include <gtest/gtest.h>

namespace {

// The case names show the rules. A session type or a socket name alone is enough to count as
// Wayland, but "xcb;wayland" also needs an X display. When the user has named a back end, the
// result is empty even with both present. An empty expected string means no preference.
TEST(PlatformChoiceTest, X11WhereAWaylandSessionAlsoOffersAnXDisplayUnlessTheUserChose)
{
    struct Case {
        const char* what;
        DisplayEnvironment environment;
        const char* chosen;
    };
    const Case cases[] = {
        {"Wayland session with XWayland", {false, "wayland", "wayland-0", ":0"}, "xcb;wayland"},
        {"Wayland socket without a session type", {false, "", "wayland-0", ":1"}, "xcb;wayland"},
        {"Wayland session type without a socket name", {false, "wayland", "", ":0"}, "xcb;wayland"},
        {"Wayland without an X display", {false, "wayland", "wayland-0", ""}, ""},
        {"the user named a back end", {true, "wayland", "wayland-0", ":0"}, ""},
        {"X11 session", {false, "x11", "", ":0"}, ""},
        {"no session type, an X display", {false, "", "", ":99"}, ""},
        {"no display at all", {false, "tty", "", ""}, ""},
    };
    // Each failure carries its case's text, so a failing row names itself.
    for (const Case& c : cases)
        EXPECT_EQ(preferredPlatform(c.environment), QLatin1String(c.chosen)) << c.what;
}

} // namespace

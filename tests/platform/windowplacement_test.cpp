// Where windows open: at a designed position, centred on their owner, or centred on the screen.
#include "platform/windowplacement.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    WindowPlacement placement;
    bool withOwner;
    QPoint ownerAt;   // the owner's top-left corner, relative to the screen's free area
    QPoint expectedAt; // the window's top-left corner; (-1, -1) = centred on the screen's free area
};

constexpr QPoint onScreen(-1, -1);

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, PutsTheWindowWhereItsDesignSays)
{
    const PlacementCase& c = GetParam();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.setGeometry(QRect(area.topLeft() + c.ownerAt, QSize(400, 300)));
    QWidget window;
    window.resize(600, 400);

    placeWindow(&window, c.placement, {1500, 750}, c.withOwner ? &owner : nullptr);

    const QPoint expected = c.expectedAt == onScreen ? area.center() - window.rect().center()
                                                     : area.topLeft() + c.expectedAt;
    EXPECT_EQ(window.pos(), c.placement == WindowPlacement::AtPosition ? twipsPoint(1500, 750) : expected);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, WindowPlacementTest,
    ::testing::Values(PlacementCase{"AtItsPosition", WindowPlacement::AtPosition, true, {}, {}},
                      PlacementCase{"CentredOnItsOwner", WindowPlacement::CentredOnOwner, true, {300, 250}, {200, 200}},
                      // Centred on an owner in the screen's corner, it would stick out above and left of the screen.
                      PlacementCase{"KeptOnTheScreenBesideItsOwner", WindowPlacement::CentredOnOwner, true, {0, 0},
                                    {0, 0}},
                      PlacementCase{"CentredOnTheScreenWithoutAnOwner", WindowPlacement::CentredOnOwner, false, {},
                                    onScreen},
                      PlacementCase{"CentredOnTheScreen", WindowPlacement::CentredOnScreen, true, {100, 80}, onScreen}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "base/FormPlacement.h"

#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"

namespace veltrik {
namespace {

TEST(DecideFormPlacement, PullsStoredBoundsOntoTheWorkArea)
{
    const TScreenArea fullHd{0, 0, 1920, 1040}; // a 1920 x 1080 screen with the task bar below
    struct Case {
        const char* name;
        TScreenArea work;
        TFormPlacement stored;       // State, Top, Left, Height, Width
        TPlacementDecision expected; // Action, Top, Left, Height, Width
    } cases[] = {
        {"fits", fullHd, {0, 100, 200, 300, 400}, {TPlacementAction::SetBounds, 100, 200, 300, 400}},
        {"past the right edge", fullHd, {0, 100, 1500, 300, 600}, {TPlacementAction::SetBounds, 100, 1320, 300, 600}},
        {"past the bottom", fullHd, {0, 900, 10, 300, 400}, {TPlacementAction::SetBounds, 740, 10, 300, 400}},
        {"wider than the work area", fullHd, {0, 10, 100, 300, 2500}, {TPlacementAction::SetBounds, 10, 0, 300, 1920}},
        {"taller than the work area", fullHd, {0, -50, 10, 1200, 400}, {TPlacementAction::SetBounds, 0, 10, 1040, 400}},
        {"left of a task bar on the left",
         {60, 0, 1860, 1080},
         {0, 10, 20, 300, 400},
         {TPlacementAction::SetBounds, 10, 60, 300, 400}},
        // The right test compares with the width, not the right edge: 1500 + 400 > 1860.
        {"right edge of a shifted work area",
         {60, 0, 1860, 1080},
         {0, 10, 1500, 300, 400},
         {TPlacementAction::SetBounds, 10, 1460, 300, 400}},
        {"minimised keeps its bounds",
         fullHd,
         {1, 100, 200, 300, 400},
         {TPlacementAction::SetBounds, 100, 200, 300, 400}},
        {"maximised does not move", fullHd, {2, 5000, 5000, 1, 1}, {TPlacementAction::Maximise, 0, 0, 0, 0}},
        {"nothing stored centres on the screen",
         fullHd,
         {0, 0, 0, 0, 0},
         {TPlacementAction::Centre, (1080 - 301) / 2, (1920 - 401) / 2, 301, 401}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPlacementDecision d = DecideFormPlacement(c.stored, c.work, 1920, 1080, 401, 301);
        EXPECT_EQ(d.Action, c.expected.Action);
        if (d.Action == TPlacementAction::Maximise)
            continue;
        EXPECT_EQ(d.Top, c.expected.Top);
        EXPECT_EQ(d.Left, c.expected.Left);
        EXPECT_EQ(d.Height, c.expected.Height);
        EXPECT_EQ(d.Width, c.expected.Width);
    }
}

TEST(FormPlacement, KeysRoundTripThroughTheIniFile)
{
    test::TTempFolder dir;
    const std::string ini = dir.File("Halbek.ini");
    EXPECT_EQ(ReadFormPlacement(ini, "Position of dialogs", "LoadDialog", psMaximised).State, psMaximised);
    WriteFormPlacement(ini, "Position of dialogs", "LoadDialog", {psNormal, 10, 20, 300, 400});
    const TFormPlacement p = ReadFormPlacement(ini, "Position of dialogs", "LoadDialog", psMaximised);
    EXPECT_EQ(p.State, psNormal);
    EXPECT_EQ(p.Top, 10);
    EXPECT_EQ(p.Left, 20);
    EXPECT_EQ(p.Height, 300);
    EXPECT_EQ(p.Width, 400);
    EXPECT_EQ(test::ReadAll(ini), "[Position of dialogs]\nLoadDialog_State=0\nLoadDialog_Top=10\n"
                                  "LoadDialog_Left=20\nLoadDialog_Height=300\nLoadDialog_Width=400\n");
}

} // namespace
} // namespace veltrik

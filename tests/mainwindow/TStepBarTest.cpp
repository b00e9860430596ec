#include <gtest/gtest.h>

#include "mainwindow/TStepBar.h"

namespace veltrik {
namespace {

TEST(TStepBar, OpenStepsStackTheirPalettesAndClosedStepsOnlyTheirTitles)
{
    TStepBar bar;
    // All open (the state at creation): each title sits below the previous palette.
    TStepBarLayout l = bar.UpdateStepBar(false, false);
    EXPECT_EQ(l.Width, 111);
    EXPECT_EQ(l.TitleTops[0], 2);
    EXPECT_EQ(l.PaletteTops[0], 27);
    EXPECT_EQ(l.TitleTops[1], 27 + 81);
    EXPECT_EQ(l.TitleTops[2], 27 + 81 + 25 + 105);
    EXPECT_EQ(l.TitleTops[3], 27 + 81 + 25 + 105 + 25 + 49);
    EXPECT_EQ(bar.CurrentStep, 1);

    // Steps 1 and 2 closed: a closed step takes only its 25-pixel title.
    bar.MakeCurrent(3);
    bar.SetStepOpen(1, false);
    bar.SetStepOpen(2, false);
    l = bar.UpdateStepBar(false, false);
    EXPECT_EQ(l.TitleTops[1], 2 + 25);
    EXPECT_EQ(l.TitleTops[2], 2 + 25 + 25);
    EXPECT_FALSE(l.PaletteShown[spGeometry]);
    EXPECT_FALSE(l.PaletteShown[spLoads]);
    EXPECT_TRUE(l.PaletteShown[spAnalysis]);
}

TEST(TStepBar, TheCurrentStepCannotBeClosedAndATitleClickOpensAClosedStep)
{
    TStepBar bar;
    bar.SetStepOpen(1, false); // current: the "Up" arrow does nothing
    EXPECT_EQ(bar.StepStates[0], 2);
    bar.SetStepOpen(4, false);
    EXPECT_EQ(bar.StepStates[3], 0);
    EXPECT_TRUE(bar.MakeCurrent(4));
    EXPECT_EQ(bar.StepStates[3], 2);
    EXPECT_EQ(bar.StepStates[0], 1);
    EXPECT_FALSE(bar.MakeCurrent(5));
    EXPECT_EQ(bar.CurrentStep, 4);
    int current = 0;
    for (uint8_t s : bar.StepStates)
        current += s == 2;
    EXPECT_EQ(current, 1);
}

TEST(TStepBar, ExtraResultPalettesHangBelowTheResultsPalette)
{
    struct TCase {
        const char* Name;
        bool Checks, Reinforcement;
        int Layout;
    };
    const TCase cases[] = {{"none", false, false, 0}, {"checks", true, false, 1}, {"reinforcement", false, true, 2},
                           {"both", true, true, 3}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TStepBar bar;
        const TStepBarLayout l = bar.UpdateStepBar(c.Checks, c.Reinforcement);
        EXPECT_EQ(bar.ResultPaletteLayout, c.Layout);
        const int below = l.PaletteTops[spResults] + 161;
        EXPECT_EQ(l.PaletteShown[spStaal], c.Checks);
        EXPECT_EQ(l.PaletteShown[spBeton], c.Reinforcement);
        if (c.Checks) {
            EXPECT_EQ(l.PaletteTops[spStaal], below);
        }
        if (c.Reinforcement) {
            EXPECT_EQ(l.PaletteTops[spBeton], c.Checks ? below + 49 : below);
        }
    }
    // With the results step closed the extra palettes go and the layout keeps its value.
    TStepBar bar;
    bar.UpdateStepBar(true, true);
    bar.SetStepOpen(4, false);
    const TStepBarLayout l = bar.UpdateStepBar(true, true);
    EXPECT_FALSE(l.PaletteShown[spStaal]);
    EXPECT_FALSE(l.PaletteShown[spBeton]);
    EXPECT_EQ(bar.ResultPaletteLayout, 3);
}

TEST(TStepBar, ToolCodeIsTenTimesTheStepPlusTheHighestPressedButton)
{
    TStepBar bar;
    EXPECT_EQ(bar.GetCurrentTool(), 0);
    bar.Pressed[0] = {1};
    EXPECT_EQ(bar.GetCurrentTool(), 11);
    bar.Pressed[0] = {2, 6};
    EXPECT_EQ(bar.GetCurrentTool(), 16);
    bar.MakeCurrent(2);
    EXPECT_EQ(bar.GetCurrentTool(), 0); // no loads button down, although the list is in that palette
    bar.Pressed[1] = {8};
    EXPECT_EQ(bar.GetCurrentTool(), 28);
    bar.MakeCurrent(3);
    EXPECT_EQ(bar.GetCurrentTool(), 0);
    bar.MakeCurrent(4);
    bar.PressResultButton(9);
    EXPECT_EQ(bar.GetCurrentTool(), 49);
    bar.PressResultButton(25);
    EXPECT_EQ(bar.GetCurrentTool(), 65);
}

TEST(TStepBar, OneResultButtonIsDownAmongTheThreeResultPalettes)
{
    TStepBar bar;
    bar.PressResultButton(7);
    bar.PressResultButton(20); // releases every button of the results and reinforcement palettes
    EXPECT_EQ(bar.Pressed[3], std::set<int>{20});
    bar.PressResultButton(22);
    EXPECT_EQ(bar.Pressed[3], std::set<int>{22});
}

TEST(TStepBar, ResultButtonsSelectTheirKinds)
{
    const std::pair<int, int> table[] = {{4, 1},   {5, 2},   {6, 20},  {7, 4},   {8, 5},   {9, 7},
                                         {10, 10}, {11, 11}, {12, 21}, {13, 22}, {20, 14}, {21, 15},
                                         {22, 16}, {23, 17}, {24, 18}, {25, 19}, {14, 0},  {3, 0}};
    for (auto [button, kind] : table)
        EXPECT_EQ(TStepBar::ResultKindOfButton(button), kind) << button;
}

} // namespace
} // namespace veltrik

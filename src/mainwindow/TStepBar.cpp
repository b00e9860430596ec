#include "mainwindow/TStepBar.h"

namespace veltrik {

TStepBarLayout TStepBar::UpdateStepBar(bool AnyChecks, bool AnyReinforcement)
{
    TStepBarLayout L;
    const int m = TStepBarLayout::Margin;
    int previousBottom = 0;
    for (int s = 0; s < 4; ++s) {
        const int top = s == 0 ? m : previousBottom;
        L.TitleTops[s] = top;
        const bool open = StepStates[s] == 1 || StepStates[s] == 2;
        if (StepStates[s] == 2)
            CurrentStep = s + 1;
        L.PaletteShown[s] = open;
        L.PaletteTops[s] = top + TStepBarLayout::TitleHeight;
        previousBottom = open ? L.PaletteTops[s] + TStepBarLayout::PaletteHeights[s] : top + TStepBarLayout::TitleHeight;
    }
    // The extra result palettes hang below the results palette, the reinforcement one below the checks.
    if (L.PaletteShown[spResults]) {
        ResultPaletteLayout = 0;
        int bottom = L.PaletteTops[spResults] + TStepBarLayout::PaletteHeights[spResults];
        if (AnyChecks) {
            ResultPaletteLayout = 1;
            L.PaletteShown[spStaal] = true;
            L.PaletteTops[spStaal] = bottom;
            bottom += TStepBarLayout::PaletteHeights[spStaal];
        }
        if (AnyReinforcement) {
            ResultPaletteLayout = AnyChecks ? 3 : 2;
            L.PaletteShown[spBeton] = true;
            L.PaletteTops[spBeton] = bottom;
        }
    }
    FLayout = L;
    return L;
}

void TStepBar::SetStepOpen(int Step, bool Open)
{
    if (Step < 1 || Step > 4 || StepStates[Step - 1] == 2)
        return;
    StepStates[Step - 1] = Open ? 1 : 0;
}

bool TStepBar::MakeCurrent(int Step)
{
    if (Step < 1 || Step > 4)
        return false;
    for (auto& state : StepStates)
        if (state == 2)
            state = 1;
    StepStates[Step - 1] = 2;
    CurrentStep = Step;
    return true;
}

int32_t TStepBar::GetCurrentTool() const
{
    if (CurrentStep < 1 || CurrentStep > 4 || Pressed[CurrentStep - 1].empty())
        return 0;
    return 10 * CurrentStep + *Pressed[CurrentStep - 1].rbegin();
}

void TStepBar::PressResultButton(int N)
{
    auto& pressed = Pressed[3];
    auto releaseRange = [&pressed](int from, int to) {
        for (int k = from; k <= to; ++k)
            pressed.erase(k);
    };
    // The three result palettes are separate radio groups; one pressed button among them all.
    releaseRange(4, 25);
    if ((N >= 4 && N <= 13) || (N >= 20 && N <= 25))
        pressed.insert(N);
}

int32_t TStepBar::ResultKindOfButton(int N)
{
    switch (N) {
    case 4: return 1;
    case 5: return 2;
    case 6: return 20;
    case 7: return 4;
    case 8: return 5;
    case 9: return 7;
    case 10: return 10;
    case 11: return 11;
    case 12: return 21;
    case 13: return 22;
    case 20: return 14;
    case 21: return 15;
    case 22: return 16;
    case 23: return 17;
    case 24: return 18;
    case 25: return 19;
    default: return 0;
    }
}

} // namespace veltrik

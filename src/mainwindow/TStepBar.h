#pragma once
// The workflow step bar at the left of the main window: four steps (1 geometry, 2 loads, 3 analysis,
// 4 results), each a title strip with a palette of buttons below it, opened, closed or current. This is
// the bar's state and layout without widgets: which steps are open, which one is current, which palette
// buttons are down, the tool code the structure windows read, and where each panel goes.

#include <array>
#include <cstdint>
#include <set>

namespace veltrik {

// The palettes; the extra result palettes (member checks, reinforcement) hang below the results palette.
enum TStepPalette : int { spGeometry = 0, spLoads = 1, spAnalysis = 2, spResults = 3, spStaal = 4, spBeton = 5 };

struct TStepBarLayout {
    static constexpr int Margin = 2;
    static constexpr int TitleHeight = 25;
    static constexpr int PanelWidth = 107;
    // Heights of the six palettes.
    static constexpr std::array<int, 6> PaletteHeights{81, 105, 49, 161, 49, 49};
    std::array<int, 4> TitleTops{};
    std::array<int, 6> PaletteTops{};
    std::array<bool, 6> PaletteShown{};
    int Width = PanelWidth + 2 * Margin;
};

class TStepBar {
public:
    // 0 closed, 1 open, 2 open and current; index 0 is step 1.
    std::array<uint8_t, 4> StepStates{2, 1, 1, 1};
    int32_t CurrentStep = 1;
    // Extra result palettes shown: 0 none, 1 member checks, 2 reinforcement, 3 both.
    int32_t ResultPaletteLayout = 0;
    // Pressed palette buttons per step (the two-digit number of the button).
    std::array<std::set<int>, 4> Pressed;

    // Lays the bar out from the step states; AnyChecks / AnyReinforcement: some structure of the project
    // holds member-check / reinforcement results.
    TStepBarLayout UpdateStepBar(bool AnyChecks, bool AnyReinforcement);
    TStepBarLayout Layout() const { return FLayout; }

    // The arrows: Open false closes the step, true opens it; the current step is left alone.
    void SetStepOpen(int Step, bool Open);
    // A click on a step's title, or SetCurrentStep: the step becomes the current one (opened when
    // closed). Steps outside 1..4 change nothing; returns whether anything was done.
    bool MakeCurrent(int Step);

    // 10 × step + the highest pressed button of the current step's palettes, 0 when none.
    int32_t GetCurrentTool() const;

    // The results palettes' buttons: presses N and releases the buttons of the other result palettes.
    void PressResultButton(int N);
    // The result kind a results button selects (0 for a number without a kind).
    static int32_t ResultKindOfButton(int N);

private:
    TStepBarLayout FLayout;
};

} // namespace veltrik

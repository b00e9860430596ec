#pragma once
// The program-wide settings of the section optimiser that the optimisation wizard and the design dialogs
// read and write. Kept in memory only: every start of the program begins with the defaults.

#include <cstdint>

#include "codes/SectionOptimiser.h"

namespace veltrik {

struct TOptimisationParameters {
    double TargetPercent = 100;      // the optimiser receives TargetPercent / 100
    uint8_t Mode = ocBoth;           // 0 section and buckling, 1 section, 2 buckling
    uint8_t Scope = osAll;           // 1 all bars, 2 the selected, 3 the visible
    TOptimisationSettings TypeSettings = DefaultOptimisationSettings();
    bool KeepEqualSections = false;  // sections equal before stay equal after
    bool SameSectionPerGroup = false; // bars of one design category get one section
    bool ReplaceAutomatically = true; // write the results into the bars at once

    // Per hand-made section type: no bounds, steps of 10 mm, the width varies.
    static TOptimisationSettings DefaultOptimisationSettings();
};

extern TOptimisationParameters OptimisationParameters;
// Back to the defaults (program start, tests).
void ResetOptimisationParameters();

// The optimiser's section type 1..13 of a shape code, 0 for a shape without one.
inline int SectionTypeIndex(int Shape)
{
    return SectionKindOf(Shape);
}

} // namespace veltrik

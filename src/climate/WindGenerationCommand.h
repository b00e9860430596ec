#pragma once
// The wind command of the loads palette: the wind follows the Eurocode family in the variant that the
// national code mode selects (the engineer is not asked for a code), on the contour of the frame whose
// bars are selected in the loads view.

#include <functional>

namespace veltrik {

class TContour;

// The variant flags of the Eurocode-family wind generator for national code mode Mode: 0 and 3
// "NBN ENV 1991-2-4 (B)" (no flag), 1 and 4 "NEN-EN 1991-1-4 : 2005", 2 "EN 1991-1-4". SE-AE is never asked.
struct TWindVariant {
    bool SeAe = false;
    bool En = false;
    bool NenEn = false;
};
TWindVariant WindVariantOfMode(int Mode);

// Builds the contour of the selected bars and opens the generator on it through Open; when no contour
// follows from the selection, or anything fails on the way, language text 641 is shown and nothing
// changes. The contour lives for the command only.
using TWindGeneratorOpener = std::function<void(TContour& Contour, bool SeAe, bool En, bool NenEn)>;
void RunWindGeneration(const TWindGeneratorOpener& Open);

// The wind button: with the lighting-column check (NBN EN 40-3-3, check code 8) in force the selection is a
// mast, and OpenLightingColumns opens the lighting-column tool on it; under any other code the frame
// generator of RunWindGeneration opens. The national wind generators are never offered.
void RunWindCommand(const TWindGeneratorOpener& Open, const std::function<void()>& OpenLightingColumns);

} // namespace veltrik

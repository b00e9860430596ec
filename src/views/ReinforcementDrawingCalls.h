#pragma once
// The reinforcement pictures of a concrete bar as the design drawings call them: the design data of the
// bar, its cross-section with the bars, its elevation along the bar and the text block of a set of equal
// bars. By default they are the pictures of the reinforced-concrete design; tests put recorders in their
// place.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "concrete/BarArrangement.h"
#include "model/BarReinforcement.h"
#include "platform/Canvas.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

struct TSketchDesignData {
    int Shape = 0;
    TConcreteBarDesignData Data;
    // The bar's structure is a concrete slab: its section passes the stirrup check without stirrups, as it
    // does when the active structure is one.
    bool StructureIsSlab = false;
};

struct TReinforcementDrawingCalls {
    // False (Data as it was) for a bar that is not concrete or has no design.
    std::function<bool(int32_t Bar, int32_t StructureIndex, TSketchDesignData& Data)> GetConcreteBarDesignData;
    // The section in R (drawing units), turned by Angle about R's top-left corner.
    std::function<void(ICanvas& Canvas, int32_t Bar, const TRect& R, const TReinforcementRecord& Rec,
                       const TSketchDesignData& Data, double Cover, double Angle)>
        DrawReinforcementSection;
    // The elevation from the section's left edge at Y; returns the next free Y.
    std::function<int32_t(ICanvas& Canvas, int32_t Bar, const TRect& Section, const std::vector<double>& StartAngles,
                          const std::vector<double>& EndAngles, const TReinforcementRecord& Rec,
                          const TSketchDesignData& Data, int32_t Y, double Angle, double Length, int32_t DrawnLength)>
        DrawReinforcementElevation;
    // The description of a set of equal bars beside its section; the short form only the title and length.
    std::function<void(ICanvas& Canvas, const TRect& R, int32_t Bar, bool ShortForm, const std::string& Title,
                       double Weight, double TotalLength, const TReinforcementRecord& Rec)>
        DrawReinforcementTextBlock;
};

// The calls in force; ResetReinforcementDrawingCalls puts the pictures of the concrete design back.
TReinforcementDrawingCalls& ReinforcementDrawingCalls();
void ResetReinforcementDrawingCalls();

} // namespace veltrik

#pragma once
// Which effective-section rule a steel section's shape takes, about y or about z. Each code brings its own
// rules (its effective widths and departures) as a table of routines; the choice by shape is this one.

#include <optional>

#include "model/SteelSectionData.h"

namespace veltrik {

template <class Result> struct TEffectiveShapeRules {
    using TAxisRule = Result (*)(const TSteelSectionData& S, double eps);
    TAxisRule TeeY, TeeZ, IOrHY, IOrHZ, GeneralY, GeneralZ, ChannelY, ChannelZ;
    TAxisRule RectangularTubeY, RectangularTubeZ, RoundedTubeY, RoundedTubeZ, TriangularTubeY, TriangularTubeZ;
    Result (*Angle)(double horizontal, double vertical, double t, double eps);
};

// The rule of S's shape; CircularTube() for the circular tube (never reduced), nothing for a shape without
// a rule.
template <class Result, class Circular>
std::optional<Result> EffectiveByShape(const TEffectiveShapeRules<Result>& R, bool Y, const TSteelSectionData& S,
                                       double eps, Circular CircularTube)
{
    switch (S.Shape) {
    case 2:
    case 3:
        return (Y ? R.TeeY : R.TeeZ)(S, eps);
    case 4:
        return (Y ? R.IOrHY : R.IOrHZ)(S, eps);
    case 5:
        return (Y ? R.GeneralY : R.GeneralZ)(S, eps);
    case 6:
        // About z the angle is turned: the leg d2 lies along the plane's y, the leg d1 along its z.
        return Y ? R.Angle(S.d(1), S.d(2), S.d(3), eps) : R.Angle(S.d(2), S.d(1), S.d(3), eps);
    case 8:
        return (Y ? R.ChannelY : R.ChannelZ)(S, eps);
    case 9:
        return (Y ? R.RectangularTubeY : R.RectangularTubeZ)(S, eps);
    case 11:
        return CircularTube();
    case 13:
        return (Y ? R.RoundedTubeY : R.RoundedTubeZ)(S, eps);
    case 20:
        return (Y ? R.TriangularTubeY : R.TriangularTubeZ)(S, eps);
    default:
        return std::nullopt;
    }
}

} // namespace veltrik

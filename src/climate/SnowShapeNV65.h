#pragma once
// Règles NV 65 snow on one roof plane of the frame outline: the snow load Pn from region, altitude,
// load kind and increase, the shape coefficients of a plane by its neighbours (free slopes, ridges,
// valleys, drifts against higher walls) and the extra load at the eaves of snow guards or a slide barrier.

#include <cstdint>

#include "climate/SnowProfile.h"

namespace veltrik {

enum : int32_t { kNv65Normal = 0, kNv65Extreme = 1, kNv65Accidental = 2 };
// Load cases: uniform, uniform reduced by wind, redistributed by wind from the left or from the right.
enum : int32_t { kNv65Uniform = 1, kNv65ReducedByWind = 2, kNv65WindFromLeft = 31, kNv65WindFromRight = 32 };

// Pn (kN/m2) of region 1..6 (IA, IB, IIA, IIB, III, IV) at Altitude (m, negative as 0) for LoadKind,
// before the increase. Accidental loads hold only where the normal load of the site stays within the
// region's limit; otherwise Refused is set and the normal load is returned.
double Nv65SnowLoad(int32_t Region, int32_t LoadKind, double Altitude, bool& Refused);

struct TNv65SegmentCoefficients {
    double Mu1 = 0, Mu2 = 0, MuMid = 0, ZoneLength = 0, Zone2Start = 0;
    int32_t CaseCode = 0; // 0 none, 1 uniform, 11 two halves, 3 valley, 5 to 8 one drift, 10 two drifts
};

// The extra load at the eaves of one plane: F over a zone of Length m along the slope from the lower end;
// Falling: the load falls linearly to 0 at the zone's end (snow guards), else it is uniform.
struct TNv65EaveLoad {
    double F = 0, Length = 0;
    bool Falling = false;
};

class TParametreNeigeFNV65 {
public:
    int32_t GetRegion() const { return FRegion; }
    void SetRegion(int32_t v) { FRegion = v; }
    double GetAltitude() const { return FAltitude; }
    void SetAltitude(double v) { FAltitude = v; }
    double GetIncrease() const { return FIncrease; }
    void SetIncrease(double v) { FIncrease = v; }
    double GetSnowLoad() const { return FSnowLoad; }
    void SetSnowLoad(double v) { FSnowLoad = v; }
    double GetFrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(double v) { FFrameWidth = v; }
    int32_t GetLoadCase() const { return FLoadCase; }
    void SetLoadCase(int32_t v) { FLoadCase = v; }
    bool GetSnowGuards() const { return FSnowGuards; }
    void SetSnowGuards(bool v) { FSnowGuards = v; }
    bool GetSlideBarrier() const { return FSlideBarrier; }
    void SetSlideBarrier(bool v) { FSlideBarrier = v; }
    int32_t GetLoadKind() const { return FLoadKind; }
    void SetLoadKind(int32_t v) { FLoadKind = v; }
    double GetSnowGuardHeight() const { return FSnowGuardHeight; }
    void SetSnowGuardHeight(double v) { FSnowGuardHeight = v; }

    // Merged outline row Entry of OutlineTable (1-based), which holds the merged outline during the call.
    TNv65SegmentCoefficients CoefficientsForSegment(int32_t Entry) const;
    // The eave load of merged row Entry; F 0 when the plane has no free lower end or no guard or barrier.
    TNv65EaveLoad EaveLoad(int32_t Entry) const;

private:
    int32_t FRegion = 1;
    double FAltitude = 100;
    double FIncrease = 0;
    double FSnowLoad = 0.35;
    double FFrameWidth = 1.0;
    int32_t FLoadCase = kNv65Uniform;
    bool FSnowGuards = false;
    bool FSlideBarrier = false;
    int32_t FLoadKind = kNv65Extreme;
    double FSnowGuardHeight = 0;
};

// The coefficient of a free slope of Beta degrees: 1 up to 25, then 1 - 0.02 (|Beta| - 25).
double FreeSlopeMuNV65(double Beta);
// The coefficient F of snow guards of height h (m) above a slope with coefficient Mu.
double SnowGuardCoefficientNV65(int32_t LoadKind, double h, double Mu);

TSnowPolyline Nv65SnowProfile(const TOutlineRow& Plane, const TNv65SegmentCoefficients& C);

} // namespace veltrik

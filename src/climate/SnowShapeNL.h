#pragma once
// NEN 6702 snow on one roof plane of the frame outline: the classification of a plane by its neighbours
// (plain slope, ridge, valley, drift against a higher part on one or both sides), its shape coefficients
// for the wind direction and the exposure, and the coefficient profile along the plane.

#include <cstdint>

#include "climate/SnowProfile.h"

namespace veltrik {

// CaseCode: 0 no snow, 1 plain plane, 2 and 3 the rising and falling side of a ridge, 4 and 5 the planes
// rising out of and falling into a valley, 6 a flat plane after a step down on the left (7 when shorter
// than the drift), 8 a flat plane before a step up on the right, 10 steps on both sides. Lengths
// (ZoneLength, Zone2Start) are measured along the slope from the plane's start.
struct TNenSegmentCoefficients {
    double Mu1 = 0;
    double Mu2 = 0;
    double MuMid = 0;
    double ZoneLength = 0;
    double Zone2Start = 0;
    int32_t CaseCode = 0;
};

class TParametreNeigeNL {
public:
    double GetFrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(double v) { FFrameWidth = v; }
    double GetGroundSnowLoad() const { return FGroundSnowLoad; }
    void SetGroundSnowLoad(double v) { FGroundSnowLoad = v; }
    bool GetWindFromLeft() const { return FWindFromLeft; }
    void SetWindFromLeft(bool v) { FWindFromLeft = v; }
    bool GetExposedToWind() const { return FExposedToWind; }
    void SetExposedToWind(bool v) { FExposedToWind = v; }

    // Merged outline row Entry of OutlineTable (1-based), which holds the merged outline during the call.
    // A ground snow load of 0 or less classifies nothing (all zero): the drift terms 2h/Psn need it.
    TNenSegmentCoefficients CoefficientsForSegment(int32_t Entry) const;

private:
    double FFrameWidth = 1.0;
    double FGroundSnowLoad = 0.7;
    bool FWindFromLeft = true;
    bool FExposedToWind = false;
};

// Leeward coefficient of a ridge slope of Beta degrees: 0.8 up to 15, rising to 1.2 at 30, falling to 0
// at 60.
double LeewardSnowMuNL(double Beta);

// The coefficient profile of a merged row from X1 to X2 as a polyline of (S, mu) points in ascending S.
TSnowPolyline NenSnowProfile(const TOutlineRow& Plane, const TNenSegmentCoefficients& C);

} // namespace veltrik

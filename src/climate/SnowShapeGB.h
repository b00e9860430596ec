#pragma once
// BS 6399-3 snow on one roof plane of the frame outline: the site snow load, the classification of a
// plane by its neighbours (plain slope, ridge, valley, drift against a higher part) with its shape
// coefficients, and the coefficient profile along the plane.

#include <cstdint>
#include "climate/SnowProfile.h"

namespace veltrik {

// Wind cases of the generator.
enum : int32_t { kBsNoWind = 1, kBsWindFromLeft = 2, kBsWindFromRight = 3 };

// The classification and coefficients of one roof plane. CaseCode: 0 no snow, 1 plain plane, 2 and 3 the
// rising and falling side of a ridge, 4 and 5 the planes beside a valley or a step up, 6 and 8 a flat
// plane after a step down on the left or before a step up on the right, 10 steps on both sides.
// Lengths (ZoneLength, Zone2Start) are measured along the slope from the plane's start.
struct TBsSegmentCoefficients {
    double Mu1 = 0;
    int32_t CaseCode = 0;
    double Zone2Start = 0;
    double ZoneLength = 0;
    double MuMid = 0;
    double Mu2 = 0;
};

class TParametreNeigeGB {
public:
    double GetFrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(double v) { FFrameWidth = v; }
    double GetGroundSnowLoad() const { return FGroundSnowLoad; }
    void SetGroundSnowLoad(double v) { FGroundSnowLoad = v; }
    double GetAltitude() const { return FAltitude; }
    void SetAltitude(double v) { FAltitude = v; }
    int32_t GetWindCase() const { return FWindCase; }
    void SetWindCase(int32_t v) { FWindCase = v; }

    // s0 (kN/m2), BS 6399-3 7.2: Sb up to 100 m, then + (A - 100)/100 (0.1 Sb + 0.09). It enters only
    // the height limits of valleys and drifts; the loads themselves use Sb.
    double SiteSnowLoad() const;

    // Merged outline row Entry of OutlineTable (1-based), which holds the merged outline during the call.
    TBsSegmentCoefficients CoefficientsForSegment(int32_t Entry) const;

private:
    double FFrameWidth = 1.0;
    double FGroundSnowLoad = 0.4;
    double FAltitude = 100;
    int32_t FWindCase = kBsNoWind;
};

// Uniform coefficient of a slope of Beta degrees (BS 6399-3 Table 1): 0.8 up to 30, falling to 0 at 60.
double PlainSnowMuGB(double Beta);
// Asymmetric coefficient of a ridge's leeward slope: 0.8 + 0.4 (|Beta| - 15)/15 from 15 to 30 degrees,
// 1.2 (60 - |Beta|)/30 from 30 to 60; 0 elsewhere. The caller decides whether 15 itself counts.
double AsymmetricSnowMuGB(double Beta);

// The coefficient profile of a merged row from X1 to X2 as a polyline of (S, mu) points in ascending S.
TSnowPolyline BsSnowProfile(const TOutlineRow& Plane, const TBsSegmentCoefficients& C);

} // namespace veltrik

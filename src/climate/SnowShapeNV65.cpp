#include "climate/SnowShapeNV65.h"

#include <algorithm>
#include <cmath>

namespace veltrik {

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kSame = 0.001;
constexpr double kMissing = 1000;
constexpr double kBackwards = 500;

bool Eq(double a, double b) { return std::fabs(a - b) < kSame; }

double SlopeDegrees(const TOutlineRow& r) { return OutlineRowSlope(r); }

// The slope of a neighbour, or its marker: missing, or running backwards (signed by the side it is on).
double Neighbour(int32_t k, bool Previous)
{
    if (k < 1 || k > OutlineTable.OutlineCount)
        return kMissing;
    const TOutlineRow& r = OutlineTable.Row(k);
    if (r.X2 < r.X1) {
        if (Previous)
            return r.Y2 > r.Y1 ? kBackwards : -kBackwards;
        return r.Y2 >= r.Y1 ? -kBackwards : kBackwards;
    }
    return SlopeDegrees(r);
}

// Base values by region (IA .. IV) and load kind (normal, extreme, accidental).
constexpr double kBase[6][3] = {{0.35, 0.60, 0},    {0.35, 0.60, 0.80}, {0.45, 0.75, 0.80},
                                {0.45, 0.75, 1.08}, {0.55, 0.90, 1.08}, {0.80, 1.30, 1.44}};
// The normal load of the site above which accidental loads are not taken (IA: never).
constexpr double kAccidentalLimit[6] = {-1, 0.5, 0.5, 0.7, 0.7, 0.9};

double ByAltitude(double p0, int32_t kind, double A)
{
    if (A <= 200)
        return p0;
    switch (kind) {
    case kNv65Extreme:
        if (A <= 500)
            return p0 + (A - 200) / 600;
        if (A <= 1500)
            return p0 + 0.5 + (A - 500) / 240;
        return p0 + 4.67 + (A - 1500) / 150;
    case kNv65Accidental:
        if (A <= 500)
            return p0 + (0.15 * A - 30) / 100;
        if (A <= 1000)
            return p0 + (0.3 * A - 105) / 100;
        return p0 + (0.45 * A - 255) / 100;
    default:
        if (A <= 500)
            return p0 + (A - 200) / 1000;
        if (A <= 1500)
            return p0 + 0.3 + (A - 500) / 400;
        return p0 + 2.8 + (A - 1500) / 250;
    }
}

// Mu2 of a valley beside a steep plane, from the slope L of the flatter one.
double SteepValleyMu(double L, bool accidental)
{
    if (accidental)
        return L > 25 ? (L - 25) / 50 + 1 : 1;
    if (L <= 15)
        return 1;
    if (L <= 25)
        return (L - 15) / 10 + 1;
    return 2;
}

// The valley coefficients of a plane of slope A beside a neighbour of slope (or marker) L: the value at
// the valley (AtValley) and at the far end (Far).
void Valley(double A, double L, int32_t kind, double& AtValley, double& Far, bool mirror)
{
    const bool acc = kind == kNv65Accidental;
    const double a = std::fabs(A);
    const double M = kind == kNv65Normal && a <= 45 && L <= 45 ? (a + L) / 2 : a;
    const double Q = 0.5 - 0.5 * (M - 25) / 50, R = (M - 25) / 50;
    const auto middle = [&] {
        AtValley = acc ? 1 + R : 2;
        Far = acc ? 1 - R : Q;
    };
    if (M <= 15)
        AtValley = Far = 1;
    if (M > 15 && M <= 25 && (L >= 60 || Eq(M, L) || L <= 45)) {
        AtValley = acc ? 1 : (M - 15) / 10 + 1;
        Far = acc ? 1 : 1 - 0.5 * (M - 15) / 10;
    }
    if (M > 25 && M <= 45)
        middle();
    if (M > 45 && M <= 50 && (L >= 60 || Eq(M, L)))
        middle();
    if (M > 50 && (!Eq(M, L) || M > 75)) {
        if (M >= 60 && L <= 50) {
            // Rule as the code gives it: Mu1 0, Mu2 from the flatter slope (at the far end when mirrored).
            const double m2 = SteepValleyMu(L, acc);
            if (mirror) {
                Far = 0;
                AtValley = m2;
            } else {
                AtValley = 0;
                Far = m2;
            }
        }
    } else if (M > 50 && Eq(M, L) && M <= 75) {
        middle();
    }
}

} // namespace

double Nv65SnowLoad(int32_t Region, int32_t LoadKind, double Altitude, bool& Refused)
{
    Refused = false;
    const int r = std::clamp(Region, 1, 6) - 1;
    const int k = std::clamp(LoadKind, 0, 2);
    const double A = std::max(Altitude, 0.0);
    if (k == kNv65Accidental) {
        const double normal = ByAltitude(kBase[r][kNv65Normal], kNv65Normal, A);
        if (kAccidentalLimit[r] < 0 || normal > kAccidentalLimit[r]) {
            Refused = true;
            return normal;
        }
    }
    return ByAltitude(kBase[r][k], k, A);
}

double FreeSlopeMuNV65(double Beta)
{
    const double b = std::fabs(Beta);
    return b <= 25 ? 1 : 1 - 0.02 * (b - 25);
}

double SnowGuardCoefficientNV65(int32_t LoadKind, double h, double Mu)
{
    double F = Mu;
    if (LoadKind == kNv65Normal)
        F = std::min(2.0, 2 * h);
    else if (LoadKind == kNv65Extreme)
        F = std::min(2.0, 3.3 * h);
    return std::max(F - Mu, 0.0);
}

TNv65SegmentCoefficients TParametreNeigeFNV65::CoefficientsForSegment(int32_t a) const
{
    TNv65SegmentCoefficients c;
    const int32_t n = OutlineTable.OutlineCount;
    if (a < 1 || a > n)
        return c;
    const TOutlineRow& plane = OutlineTable.Row(a);
    const int32_t d = FLoadKind, e = FLoadCase;
    const double Pn = FSnowLoad;
    if (Pn <= 0)
        return c; // no snow: nothing to divide by
    const double G = OutlineRowLengthOf(plane);
    const double A = SlopeDegrees(plane);
    const double B = Neighbour(a - 1, true), o = Neighbour(a - 2, true);
    const double E = Neighbour(a + 1, false), w = Neighbour(a + 2, false);
    const bool guards = FSnowGuards, barrier = FSlideBarrier;
    const bool acc = d == kNv65Accidental;
    // The load left after wind carries c off: (Pn mu - c)/Pn, at least 0 (normal 0.35, extreme 0.6).
    const auto reduced = [&](double mu, double unchanged) {
        if (d == kNv65Normal)
            return std::max((Pn * mu - 0.35) / Pn, 0.0);
        if (d == kNv65Extreme)
            return std::max((Pn * mu - 0.6) / Pn, 0.0);
        return unchanged;
    };

    // 1. Free slope
    const bool nextOk = (E >= 0 && A >= 0) || (E > -100 && E <= 0 && A <= 0) || Eq(E, -90) || Eq(E, kMissing) ||
                        Eq(E, kBackwards);
    const bool prevOk = (B >= 0 && A >= 0) || (B <= 0 && A <= 0) || Eq(B, kBackwards) || Eq(B, 90) || Eq(B, kMissing);
    if (A > -75 && A < 75 && nextOk && prevOk) {
        if (e == 1 || e == 2 || e == 31 || e == 32) {
            c.CaseCode = 1;
            c.Mu1 = FreeSlopeMuNV65(A);
        }
        if (e == kNv65ReducedByWind && !guards && !barrier)
            c.Mu1 *= 0.5;
        if (e == kNv65WindFromLeft && !guards) {
            c.CaseCode = 11;
            c.Mu2 = c.Mu1 * 0.5;
            c.Mu1 = reduced(c.Mu2, c.Mu1);
            c.ZoneLength = G / 2;
        }
        if (e == kNv65WindFromRight && !guards) {
            c.CaseCode = 11;
            c.Mu1 *= 0.5;
            c.Mu2 = reduced(c.Mu1, 0);
            c.ZoneLength = G / 2;
        }
    }
    // 2. Windward side of a ridge
    if (A > 0 && A < 75 && E < 0 && c.CaseCode != 1 && c.CaseCode != 11 && B >= 0) {
        c.CaseCode = 1;
        c.Mu1 = FreeSlopeMuNV65(A);
        if (!guards && !barrier) {
            if (e == kNv65ReducedByWind || e == kNv65WindFromRight)
                c.Mu1 *= 0.5;
            else if (e == kNv65WindFromLeft)
                c.Mu1 = reduced(c.Mu1 * 0.5, c.Mu1);
        }
    }
    // 3. Leeward side of a ridge
    if (A > -75 && A < 0 && B > 0 && c.CaseCode != 1 && c.CaseCode != 2 && c.CaseCode != 11 &&
        (E <= 0 || std::fabs(E - kMissing) < 0.0001 || Eq(E, kBackwards)) && !Eq(E, -kBackwards)) {
        c.CaseCode = 1;
        c.Mu1 = FreeSlopeMuNV65(A);
        if (!guards && !barrier) {
            if (e == kNv65ReducedByWind || e == kNv65WindFromLeft)
                c.Mu1 *= 0.5;
            else if (e == kNv65WindFromRight)
                c.Mu1 = reduced(c.Mu1 * 0.5, c.Mu1);
        }
    }
    // 4. Valley at the start of the plane
    if (A > 0 && A < 90 && c.CaseCode != 1 && c.CaseCode != 2 && c.CaseCode != 11 && (B < 0 || Eq(B, -kBackwards))) {
        c.CaseCode = 3;
        Valley(A, std::fabs(B), d, c.Mu1, c.Mu2, false);
    }
    // 5. Valley at the end of the plane
    if (A > -100 && A < 0 && c.CaseCode != 1 && c.CaseCode != 2 && c.CaseCode != 3 && c.CaseCode != 4 &&
        c.CaseCode != 11 && ((E > 0 && E < 100) || (E <= 0 && Eq(E, -kBackwards)))) {
        c.CaseCode = 3;
        Valley(A, std::fabs(E), d, c.Mu2, c.Mu1, true);
    }

    // 6 to 8. Drifts against higher walls on a flat plane.
    const double m0 = e == kNv65ReducedByWind && !guards ? 0.5 : 1;
    const bool windCase = (e == 31 || e == 32) && !acc;
    // The peak at a wall of height h with an upper roof of plan length b and slope (or marker) upper,
    // sliding towards the wall when Sliding; Length the drift length.
    const auto drift = [&](double h, double b, bool sliding, double upper, double& Length) {
        double W = 0;
        if (windCase)
            W = d == kNv65Normal ? std::min(3.5, 2 * h / Pn) : std::min(3.5, 3.3 * h / Pn);
        Length = std::min(15.0, std::max(5.0, 2 * h));
        double S = 0;
        if (sliding) {
            const double s1 = 1 + 0.04 * (std::fabs(upper) - 25) * b / Length;
            const double s2 = 1 - 0.02 * (std::fabs(upper) - 25) * b / Length;
            S = windCase && !(s1 > s2 + W) ? s2 : s1;
        }
        return e == kNv65ReducedByWind ? m0 + (W + S) * 0.5 : W + m0 + S;
    };
    const auto width = [&](int32_t k) {
        return k >= 1 && k <= n ? std::fabs(OutlineTable.Row(k).X1 - OutlineTable.Row(k).X2) : 0.0;
    };
    const bool flat = Eq(A, 0);
    const TOutlineRow none{};
    const TOutlineRow& prev = a > 1 ? OutlineTable.Row(a - 1) : none;
    const TOutlineRow& next = a < n ? OutlineTable.Row(a + 1) : none;
    double lL = 0, pL = 0;
    const bool left = (Eq(B, -90) || Eq(B, -kBackwards)) && flat;
    if (left) {
        pL = drift(std::fabs(prev.Y2 - prev.Y1), a >= 3 ? width(a - 2) : 0, o > -90 && o < -25, o, lL);
        c.Mu1 = m0;
        c.Mu2 = pL;
        if (G < lL) {
            c.CaseCode = 5;
            c.Mu1 = m0 + (1 - (plane.X2 - plane.X1) / lL) * (pL - m0);
            c.ZoneLength = 0;
        } else {
            c.CaseCode = 6;
            c.ZoneLength = lL;
        }
    }
    if ((Eq(E, 90) || Eq(E, -kBackwards)) && flat) {
        double lR = 0;
        const double pR = drift(std::fabs(next.Y2 - next.Y1), a + 2 <= n ? width(a + 2) : 0, w > 25 && w < 90, w, lR);
        if (left) {
            c = TNv65SegmentCoefficients{};
            c.CaseCode = 10;
            if (G > lL + lR) {
                c.Zone2Start = G - lR;
                c.ZoneLength = lL;
                c.MuMid = m0;
                c.Mu1 = pL;
                c.Mu2 = pR;
            } else if (const double r = pR - (lR / G) * (pR - 0.8); r > pL) {
                c.Mu1 = r;
                c.Mu2 = pR;
            } else if (const double l = pL - (lL / G) * (pL - 0.8); l > pR) {
                c.Mu1 = pL;
                c.Mu2 = l;
            } else {
                const double x = (pL - pR + G * (pR - 0.8) / lR) / ((pR - 0.8) / lR - (0.8 - pL) / lL);
                c.ZoneLength = x;
                c.MuMid = pL + x * (0.8 - pL) / lL;
                c.Mu1 = pL;
                c.Mu2 = pR;
            }
        } else {
            c.Mu1 = m0;
            c.Mu2 = pR;
            if (G < lR) {
                c.CaseCode = 7;
                c.Mu1 = m0 + (pR - m0) * (lR - G) / lR;
                c.ZoneLength = 0;
            } else {
                c.CaseCode = 8;
                c.ZoneLength = G - lR;
            }
        }
    }
    return c;
}

TNv65EaveLoad TParametreNeigeFNV65::EaveLoad(int32_t a) const
{
    TNv65EaveLoad load;
    const int32_t n = OutlineTable.OutlineCount;
    if (a < 1 || a > n || FSnowLoad <= 0)
        return load;
    const TOutlineRow& plane = OutlineTable.Row(a);
    const double alpha = SlopeDegrees(plane);
    const double B = Neighbour(a - 1, true), E = Neighbour(a + 1, false);
    const bool freeEnd = (plane.Y1 < plane.Y2 && (B == 90 || B == kBackwards || B == kMissing)) ||
                         (plane.Y1 > plane.Y2 && (E == -90 || E == kBackwards || E == kMissing));
    if (!freeEnd)
        return load;
    const double mu = CoefficientsForSegment(a).Mu1;
    const double ca = std::cos(alpha * kPi / 180);
    if (FSlideBarrier && std::fabs(alpha) > 20 && std::fabs(alpha) < 75) {
        load.Length = 2 * FSnowLoad * mu / ca;
        load.F = 2 - mu;
    } else if (FSnowGuards && std::fabs(FSnowGuardHeight) >= 0.0001) {
        load.Length = 5;
        load.F = SnowGuardCoefficientNV65(FLoadKind, FSnowGuardHeight, mu);
        load.Falling = true;
    }
    return load;
}

TSnowPolyline Nv65SnowProfile(const TOutlineRow& Plane, const TNv65SegmentCoefficients& C)
{
    const double X1 = Plane.X1, X2 = Plane.X2;
    const double ca = std::cos(SlopeDegrees(Plane) * kPi / 180);
    const double zb = X1 + C.ZoneLength * ca, z2 = X1 + C.Zone2Start * ca;
    switch (C.CaseCode) {
    case 1: return {{X1, C.Mu1}, {X2, C.Mu1}};
    case 11: return {{X1, C.Mu1}, {zb, C.Mu1}, {zb, C.Mu2}, {X2, C.Mu2}};
    case 3:
    case 7: return {{X1, C.Mu1}, {X2, C.Mu2}};
    case 5: return {{X1, C.Mu2}, {X2, C.Mu1}};
    case 6: return {{X1, C.Mu2}, {zb, C.Mu1}, {X2, C.Mu1}};
    case 8: return {{X1, C.Mu1}, {zb, C.Mu1}, {X2, C.Mu2}};
    case 10:
        if (C.Zone2Start > 0)
            return {{X1, C.Mu1}, {zb, C.MuMid}, {z2, C.MuMid}, {X2, C.Mu2}};
        if (C.ZoneLength > 0)
            return {{X1, C.Mu1}, {zb, C.MuMid}, {X2, C.Mu2}};
        return {{X1, C.Mu1}, {X2, C.Mu2}};
    default: return {};
    }
}

} // namespace veltrik

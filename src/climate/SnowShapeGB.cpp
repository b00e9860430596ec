#include "climate/SnowShapeGB.h"

#include <algorithm>
#include <cmath>

namespace veltrik {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSame = 0.001;
constexpr double kMissing = NoNeighbourRow;
constexpr double kBackwards = BackwardsRow;
constexpr double kMinStep = 0.001; // m: a lower step raises no drift
// degrees: a slope drawn at 15 degrees stays at 15 through the arctangent
constexpr double kAngleTolerance = 1e-9;

bool Eq(double a, double b) { return std::fabs(a - b) < kSame; }

double SlopeDegrees(const TOutlineRow& r) { return OutlineRowSlope(r); }
double NeighbourSlope(int32_t k) { return OutlineNeighbourSlope(k); }

double Cos(double degrees) { return std::cos(degrees * kPi / 180); }

// The drift coefficient at a step of height hs (BS 6399-3 7.4): min(2 hs/s0, 2 b/ls, 8) with
// ls = min(d, 5 hs, 15 m). False when the step is too low or s0 is not positive: no drift then.
bool Drift(double hs, double d, double b, double s0, double& mu, double& ls)
{
    mu = 0;
    ls = std::min({d, 5 * hs, 15.0});
    if (hs < kMinStep || s0 <= 0 || ls <= 0)
        return false;
    mu = std::min({2 * hs / s0, 2 * b / ls, 8.0});
    return true;
}

// Valley coefficient: min of the plan-length ratio, the height term and 5 (BS 6399-3 7.4.3).
double Valley(double r, double heightDifference, double s0)
{
    if (s0 <= 0)
        return 0;
    return std::min({r, heightDifference / s0, 5.0});
}

} // namespace

double PlainSnowMuGB(double Beta)
{
    const double b = std::fabs(Beta);
    if (b <= 30)
        return 0.8;
    if (b < 60)
        return 0.8 * (60 - b) / 30;
    return 0;
}

double AsymmetricSnowMuGB(double Beta)
{
    const double b = std::fabs(Beta);
    if (b >= 15 - kAngleTolerance && b <= 30)
        return std::max(0.8 + 0.4 * (b - 15) / 15, 0.8);
    if (b > 30 && b < 60)
        return 1.2 * (60 - b) / 30;
    return 0;
}

double TParametreNeigeGB::SiteSnowLoad() const
{
    const double sb = FGroundSnowLoad;
    if (FAltitude <= 100)
        return sb;
    return sb + (FAltitude - 100) / 100 * (0.1 * sb + 0.09);
}

TBsSegmentCoefficients TParametreNeigeGB::CoefficientsForSegment(int32_t k) const
{
    TBsSegmentCoefficients c;
    const int32_t n = OutlineTable.OutlineCount;
    if (k < 1 || k > n)
        return c;
    const TOutlineRow& plane = OutlineTable.Row(k);
    const TOutlineRow none{};
    const TOutlineRow& prev = k > 1 ? OutlineTable.Row(k - 1) : none;
    const TOutlineRow& next = k < n ? OutlineTable.Row(k + 1) : none;
    const double S1 = plane.X1, H1 = plane.Y1, S2 = plane.X2, H2 = plane.Y2;
    const double g = OutlineRowLengthOf(plane);
    const double gp = k > 1 ? OutlineRowLengthOf(prev) : 0;
    const double gn = k < n ? OutlineRowLengthOf(next) : 0;
    const double a = SlopeDegrees(plane);
    const double ap = k > 1 ? NeighbourSlope(k - 1) : kMissing;
    const double an = k < n ? NeighbourSlope(k + 1) : kMissing;
    const double Sfirst = OutlineTable.Row(1).X1, Slast = OutlineTable.Row(n).X2;
    const double s0 = SiteSnowLoad();
    const int32_t w = FWindCase;
    const bool wind = w == kBsWindFromLeft || w == kBsWindFromRight;
    const bool prevBackDown = Eq(ap, kBackwards) && prev.Y1 > prev.Y2;
    const bool prevBackUp = Eq(ap, kBackwards) && prev.Y1 < prev.Y2;
    const bool nextBackDown = Eq(an, kBackwards) && next.Y1 > next.Y2;
    const bool nextBackUp = Eq(an, kBackwards) && next.Y1 < next.Y2;

    // a. plain plane
    const bool nextOk = (an >= 0 && a >= 0) || (an <= 0 && a <= 0) || Eq(an, -90) || Eq(an, kMissing) || nextBackDown;
    const bool prevOk = (ap >= 0 && ap < 60 && a >= 0) || (ap > -60 && ap <= 0 && a <= 0) || prevBackUp ||
                        Eq(ap, 90) || Eq(ap, kMissing);
    if ((a > -60 && a < 60 && nextOk && prevOk) || Eq(a, 0)) {
        c.CaseCode = 1;
        c.Mu1 = PlainSnowMuGB(a);
    }
    // b. rising side of a ridge
    if (a > 0 && a < 60 && an < 0 && c.CaseCode != 1 && ap >= 0 && !prevBackDown) {
        c.CaseCode = 2;
        if (w == kBsNoWind)
            c.Mu1 = PlainSnowMuGB(a);
        else if (w == kBsWindFromRight && a >= 15 - kAngleTolerance)
            c.Mu1 = AsymmetricSnowMuGB(a);
    }
    // c. falling side of a ridge
    if (a > -60 && a < 0 && ap > 0 && c.CaseCode != 1 && c.CaseCode != 2 &&
        (an <= 0 || std::fabs(an - kMissing) < 0.0001 || nextBackDown)) {
        c.CaseCode = 3;
        if (w == kBsNoWind)
            c.Mu1 = PlainSnowMuGB(a);
        else if (w == kBsWindFromLeft && std::fabs(a) > 15 + kAngleTolerance)
            c.Mu2 = AsymmetricSnowMuGB(a);
    }
    // d. rising plane after a valley or a step down
    if (a > 0 && a < 60 && c.CaseCode == 0 && (ap < 0 || prevBackDown)) {
        c.CaseCode = 4;
        if (wind && ap > -90 && ap < 0) {
            const double ca = Cos(a), cp = Cos(ap);
            const double r = 2 * (2 * g * ca + gp * cp) / (g * ca + gp * cp);
            c.Mu1 = Valley(r, H2 + prev.Y1 - 2 * H1, s0);
            c.MuMid = 0.0011;
        } else if (wind) {
            const double hs = std::fabs(prev.Y2 - prev.Y1);
            const double d = std::fabs(S1 - Slast);
            const double b = std::max(d, std::fabs(S1 - Sfirst));
            double ls = 0;
            if (Drift(hs, d, b, s0, c.Mu1, ls)) {
                const double L = ls / Cos(a);
                if (g > L)
                    c.ZoneLength = L;
                else
                    c.MuMid = c.Mu1 * (1 - g / L);
            }
        } else {
            c.Mu1 = PlainSnowMuGB(a);
        }
    }
    // e. falling plane before a valley or a step up
    if (a > -60 && a < 0 && c.CaseCode == 0 && ((an > 0 && an < 100) || nextBackUp)) {
        c.CaseCode = 5;
        if (wind && an > 0 && an < 90) {
            const double ca = Cos(a), cn = Cos(an);
            const double r = 2 * (2 * gn * cn + g * ca) / (gn * cn + g * ca);
            c.MuMid = Valley(r, H1 + next.Y2 - 2 * H2, s0);
            c.Mu1 = 0;
        } else if (wind) {
            const double hs = next.Y2 - next.Y1;
            const double d = S2 - Sfirst;
            const double b = std::max(d, std::fabs(S2 - Slast));
            double ls = 0;
            if (Drift(hs, d, b, s0, c.MuMid, ls)) {
                const double L = ls / Cos(a);
                if (g > L)
                    c.ZoneLength = g - L;
                c.Mu1 = c.ZoneLength != 0 ? 0 : c.MuMid * (1 - g / L);
            }
        } else {
            c.Mu1 = PlainSnowMuGB(a);
        }
    }
    // f. flat plane after a step down from a higher part on the left
    const bool flat = Eq(a, 0);
    double muL = 0, lsL = 0;
    bool driftL = false;
    if ((Eq(ap, -90) || prevBackDown) && flat && wind) {
        c = TBsSegmentCoefficients{};
        c.CaseCode = 6;
        const double hs = std::fabs(prev.Y1 - prev.Y2);
        const double bu = k >= 3 ? std::fabs(OutlineTable.Row(k - 2).X2 - OutlineTable.Row(k - 2).X1) : 0;
        driftL = Drift(hs, g, std::max(g, bu), s0, muL, lsL);
        c.Mu2 = muL;
        c.ZoneLength = driftL ? lsL : 0;
    }
    // g. flat plane before a step up to a higher part on the right
    if ((Eq(an, 90) || nextBackUp) && flat && wind) {
        const bool both = c.CaseCode == 6;
        c = TBsSegmentCoefficients{};
        const double hs = std::fabs(next.Y1 - next.Y2);
        const double bu = k <= n - 2 ? std::fabs(OutlineTable.Row(k + 2).X2 - OutlineTable.Row(k + 2).X1) : 0;
        double muR = 0, lsR = 0;
        const bool driftR = Drift(hs, g, std::max(g, bu), s0, muR, lsR);
        if (both && driftL && !driftR) {
            // Only the left step raises a drift: its one-drift profile.
            c.CaseCode = 6;
            c.Mu2 = muL;
            c.ZoneLength = lsL;
        } else if (both && driftL) {
            // h. drifts from both steps
            c.CaseCode = 10;
            c.Mu1 = muL;
            c.Mu2 = muR;
            if (g >= lsL + lsR) {
                c.ZoneLength = lsL;
                c.Zone2Start = g - lsR;
            } else {
                // The two lines meet: Mu1 falling to 0 at lsL, 0 at g - lsR rising to Mu2 at g.
                const double x = (muL - muR + muR * g / lsR) / (muR / lsR + muL / lsL);
                c.ZoneLength = x;
                c.MuMid = muL * (1 - x / lsL);
            }
        } else {
            c.CaseCode = 8;
            c.Mu2 = muR;
            c.ZoneLength = driftR ? g - lsR : 0;
        }
    }
    return c;
}

TSnowPolyline BsSnowProfile(const TOutlineRow& Plane, const TBsSegmentCoefficients& C)
{
    const double S1 = Plane.X1, S2 = Plane.X2;
    const double ca = std::cos(SlopeDegrees(Plane) * kPi / 180);
    const double zb = S1 + ca * C.ZoneLength, z2 = S1 + ca * C.Zone2Start;
    const auto constant = [&](double mu) { return TSnowPolyline{{S1, mu}, {S2, mu}}; };
    switch (C.CaseCode) {
    case 1:
    case 2:
    case 3: return constant(C.Mu1 != 0 ? C.Mu1 : C.Mu2);
    case 4:
    case 5:
        if (C.ZoneLength == 0)
            return C.MuMid == 0 ? constant(C.Mu1 != 0 ? C.Mu1 : C.Mu2) : TSnowPolyline{{S1, C.Mu1}, {S2, C.MuMid}};
        if (C.CaseCode == 4)
            return {{S1, C.Mu1}, {zb, 0}, {S2, 0}};
        return {{S1, 0}, {zb, 0}, {S2, C.MuMid}};
    case 6: return {{S1, C.Mu2}, {zb, 0}, {S2, 0}};
    case 8:
        if (C.ZoneLength == 0)
            return {{S1, 0}, {S2, C.Mu2}};
        return {{S1, 0}, {zb, 0}, {S2, C.Mu2}};
    case 10:
        if (C.Zone2Start != 0)
            return {{S1, C.Mu1}, {zb, 0}, {z2, 0}, {S2, C.Mu2}};
        return {{S1, C.Mu1}, {zb, C.MuMid}, {S2, C.Mu2}};
    default: return {};
    }
}

} // namespace veltrik

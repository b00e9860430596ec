#include "concrete/StressResultants.h"

#include <algorithm>
#include <cmath>

#include "concrete/SmallSort.h"
#include "concrete/TConcreteSection.h"
#include "model/SectionCharacteristics.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kStrainTolerance = 1e-8;
constexpr double kVanishingForce = 1e-9;
constexpr double kVanishingDepth = 1e-24;

// The length of a segment of a bar line. Its coordinates are section millimetres, far from where the
// plain sum of squares could overflow or lose its digits, so the slower library hypot buys nothing.
double SegmentLength(double Dy, double Dz)
{
    return std::sqrt(Dy * Dy + Dz * Dz);
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The strain plane eps(z) = Eps0 + Kappa z (per mille, Kappa per mm).
struct TPlane {
    double Eps0;
    double Kappa;
    bool Uniform;
};

TPlane PlaneOf(const TConcreteSection& s, double top, double bottom)
{
    TPlane p{};
    p.Uniform = NearlyEqual(top, bottom) || s.SectionHeight <= 0;
    p.Kappa = p.Uniform ? 0.0 : (top - bottom) / s.SectionHeight;
    p.Eps0 = p.Uniform ? top : top - p.Kappa * s.SectionAxisDepth;
    return p;
}

// The concrete law as a piecewise linear function of strain: zero in tension, slope Slope up to Knee,
// constant beyond (Knee infinite without a plateau). Phi(e) = integral of sigma, Psi(e) = integral of
// e * sigma, both from 0.
struct TConcreteLaw {
    double Slope = 0;
    double Knee = 0;
    bool Plateau = false;

    double Phi(double e) const
    {
        if (e <= 0)
            return 0;
        if (!Plateau || e < Knee)
            return Slope * e * e / 2;
        const double f = Slope * Knee;
        return f * (e - Knee / 2);
    }
    double Psi(double e) const
    {
        if (e <= 0)
            return 0;
        if (!Plateau || e < Knee)
            return Slope * e * e * e / 3;
        const double f = Slope * Knee;
        return f * (e * e / 2 - Knee * Knee / 6);
    }
};

TConcreteLaw LawOf(const TConcreteDesignContext& ctx, char law)
{
    TConcreteLaw l;
    switch (Upper(law)) {
    case kServiceLaw:
        l.Slope = ConcreteStress(ctx, kServiceLaw, 1.0);
        break;
    case kDesignLaw:
        l.Plateau = true;
        [[fallthrough]];
    case kRisingLaw:
        l.Knee = ctx.ConcreteStrainC3;
        l.Slope =
            ctx.ConcreteStrainC3 > 0 ? ConcreteStress(ctx, kRisingLaw, ctx.ConcreteStrainC3) / ctx.ConcreteStrainC3 : 0;
        break;
    default:
        break;
    }
    return l;
}

// Green's theorem on a clockwise polygon: the integral of f(z) over the area equals the sum over the edges
// of the integral of F(z) dy, F any antiderivative of f. With the strain linear in z, F is Phi(eps)/Kappa
// for the force and (Psi(eps) - Eps0 Phi(eps))/Kappa^2 for the moment; along an edge both are cubic at
// most between the kinks of the law, where Simpson's rule is exact.
struct TIntegral {
    double Force = 0;
    double Moment = 0;
};

TIntegral PolygonIntegral(const Coordon& c, int n, const TPlane& p, const TConcreteLaw& law, double uniformStress)
{
    TIntegral r;
    if (p.Uniform) {
        for (int i = 1; i <= n; ++i) {
            const double y1 = c.Y[i], z1 = c.Z[i], y2 = c.Y[i + 1], z2 = c.Z[i + 1];
            r.Force += (y2 - y1) * (z1 + z2) / 2;
            r.Moment += (y2 - y1) * (z1 * z1 + z1 * z2 + z2 * z2) / 6;
        }
        r.Force *= uniformStress;
        r.Moment *= uniformStress;
        return r;
    }
    const double k = p.Kappa;
    auto forceF = [&](double e) { return law.Phi(e) / k; };
    auto momentF = [&](double e) { return (law.Psi(e) - p.Eps0 * law.Phi(e)) / (k * k); };
    for (int i = 1; i <= n; ++i) {
        const double y1 = c.Y[i], z1 = c.Z[i], y2 = c.Y[i + 1], z2 = c.Z[i + 1];
        const double dy = y2 - y1;
        if (std::fabs(dy) <= kStrainTolerance)
            continue;
        const double e1 = p.Eps0 + k * z1, e2 = p.Eps0 + k * z2;
        if (e1 <= 0 && e2 <= 0)
            continue; // the whole strip lies in tension: F is 0 along the edge
        double cuts[4] = {0.0, 1.0, 1.0, 1.0};
        int count = 1;
        const double kinks[2] = {0.0, law.Plateau ? law.Knee : -1.0};
        for (double kink : kinks) {
            if ((e1 - kink) * (e2 - kink) < 0)
                cuts[count++] = (kink - e1) / (e2 - e1);
        }
        cuts[count] = 1.0;
        SortSmall(cuts, count + 1);
        for (int j = 0; j < count; ++j) {
            const double ta = cuts[j], tb = cuts[j + 1];
            if (tb - ta <= 0)
                continue;
            const double ea = e1 + (e2 - e1) * ta, eb = e1 + (e2 - e1) * tb, em = (ea + eb) / 2;
            const double w = dy * (tb - ta) / 6;
            r.Force += w * (forceF(ea) + 4 * forceF(em) + forceF(eb));
            r.Moment += w * (momentF(ea) + 4 * momentF(em) + momentF(eb));
        }
    }
    return r;
}

TIntegral CircleIntegral(const Coordon& c, const TPlane& p, const TConcreteDesignContext& ctx, char law)
{
    TIntegral r;
    const double R = c.Y[2] / 2, zc = c.Z[1];
    const double eTop = p.Eps0 + p.Kappa * (zc + R), eBottom = p.Eps0 + p.Kappa * (zc - R);
    const double eMax = std::max(eTop, eBottom), eMin = std::min(eTop, eBottom);
    if (eMax <= kStrainTolerance)
        return r;
    const bool design = Upper(law) == kDesignLaw;
    if (NearlyEqual(eMin, eMax) || (design && eMin > ctx.ConcreteStrainC3 - kStrainTolerance)) {
        r.Force = kPi * R * R * ConcreteStress(ctx, law, eMax);
        r.Moment = r.Force * zc;
        return r;
    }
    const char linear = design ? kRisingLaw : law;
    const double x = 2 * R * eMax / (eMax - eMin);
    const double peak = ConcreteStress(ctx, linear, eMax);
    double force = CircleSegmentForce(R, x, peak);
    double moment = CircleSegmentMoment(R, x, peak);
    if (design && eMax > ctx.ConcreteStrainC3) {
        const double xp = 2 * R * (eMax - ctx.ConcreteStrainC3) / (eMax - eMin);
        const double excess = peak - ConcreteStress(ctx, kDesignLaw, eMax);
        force -= CircleSegmentForce(R, xp, excess);
        moment -= CircleSegmentMoment(R, xp, excess);
    }
    const double sign = eTop >= eBottom ? 1.0 : -1.0;
    r.Force = force;
    r.Moment = force * zc + sign * moment;
    return r;
}

TIntegral ConcreteIntegral(const TConcreteSection& s, const TConcreteDesignContext& ctx, char law, double top,
                           double bottom)
{
    TIntegral total;
    const TPlane p = PlaneOf(s, top, bottom);
    const TConcreteLaw l = LawOf(ctx, law);
    const double uniformStress = p.Uniform ? ConcreteStress(ctx, law, p.Eps0) : 0.0;
    for (int part = 0; part <= s.PartHighIndex; ++part) {
        const int n = s.PartPointCounts[part];
        if (n < 1)
            continue;
        const Coordon& c = s.Parts[part];
        const TIntegral r = n == 2 ? CircleIntegral(c, p, ctx, law) : PolygonIntegral(c, n, p, l, uniformStress);
        const double sign = s.PartHoleFlags[part] != 0 ? -1.0 : 1.0;
        total.Force += sign * r.Force;
        total.Moment += sign * r.Moment;
    }
    return total;
}

// Mean of the (capped) strain around a ring eps(theta) = ec + d cos(theta) and its mean first moment
// about the centre, per unit of R; the cap at +-ey applies to the design law only.
void RingMeans(double ec, double d, double ey, bool capped, double& meanStrain, double& meanMoment)
{
    double ty = 0, tt = kPi;
    if (capped) {
        ty = ArcCosClamped((ey - ec) / d);  // |theta| < ty yields in compression
        tt = ArcCosClamped((-ey - ec) / d); // |theta| > tt yields in tension
        if (ec + d <= ey)
            ty = 0;
        if (ec - d >= -ey)
            tt = kPi;
    }
    const double sy = std::sin(ty), st = std::sin(tt);
    meanStrain = (ey * ty + ec * (tt - ty) + d * (st - sy) - ey * (kPi - tt)) / kPi;
    const double cos2 = (tt - ty) / 2 + (std::sin(2 * tt) - std::sin(2 * ty)) / 4;
    meanMoment = (ey * sy + ec * (st - sy) + d * cos2 + ey * st) / kPi;
}

TIntegral SteelIntegral(const TConcreteSection& s, const TConcreteDesignContext& context, char law, double top,
                        double bottom)
{
    TIntegral total;
    TConcreteDesignContext ctx = context;
    UpdateReinforcementYieldStrain(ctx);
    const double ey = ctx.ReinforcementYieldStrain;
    const bool design = Upper(law) == kDesignLaw;
    const TPlane p = PlaneOf(s, top, bottom);
    auto strainAt = [&](double z) { return p.Eps0 + p.Kappa * z; };

    if (s.RebarLineCounts[rebar::kRing] != 0) {
        const WCoordon& ring = s.RebarLines[rebar::kRing];
        const double R = ring.Y[2] / 2, zc = ring.Z[1];
        const double eTop = strainAt(zc + R), eBottom = strainAt(zc - R);
        const double eMax = std::max(eTop, eBottom), eMin = std::min(eTop, eBottom);
        double meanStress = 0, meanMoment = 0;
        if (NearlyEqual(eMin, eMax)) {
            meanStress = SteelStress(ctx, law, eMax);
        } else if (design || Upper(law) == kServiceLaw) {
            double strain = 0, moment = 0;
            RingMeans((eMax + eMin) / 2, (eMax - eMin) / 2, ey, design, strain, moment);
            const double sign = eTop >= eBottom ? 1.0 : -1.0;
            meanStress = 0.001 * ctx.ReinforcementModulus * strain;
            meanMoment = sign * 0.001 * ctx.ReinforcementModulus * moment * R;
        }
        total.Force += ring.A * meanStress;
        total.Moment += ring.A * (zc * meanStress + meanMoment);
    }
    for (int g = 1; g < kRebarGroupCount; ++g) {
        const int n = s.RebarLineCounts[g];
        if (n < 2)
            continue;
        const WCoordon& w = s.RebarLines[g];
        // The line's length is summed along the way, in the order RebarLineLength sums it.
        double force = 0, moment = 0, length = 0;
        for (int i = 1; i < n; ++i) {
            const double za = w.Z[i], zb = w.Z[i + 1];
            const double seg = SegmentLength(w.Y[i + 1] - w.Y[i], zb - za);
            length += seg;
            const double e1 = strainAt(za), e2 = strainAt(zb);
            double cuts[5] = {0.0, 1.0, 1.0, 1.0, 1.0};
            int count = 1;
            const double kinks[3] = {0.0, ey, -ey};
            for (int k = 0; k < (design ? 3 : 1); ++k) {
                const double kink = kinks[k];
                if ((e1 - kink) * (e2 - kink) < 0 && std::fabs(e1 - e2) > kStrainTolerance)
                    cuts[count++] = (kink - e1) / (e2 - e1);
            }
            cuts[count] = 1.0;
            SortSmall(cuts, count + 1);
            for (int j = 0; j < count; ++j) {
                const double ta = cuts[j], tb = cuts[j + 1];
                const double l = seg * (tb - ta);
                if (l <= 0)
                    continue;
                const double z1 = za + (zb - za) * ta, z2 = za + (zb - za) * tb;
                const double s1 = SteelStress(ctx, law, e1 + (e2 - e1) * ta);
                const double s2 = SteelStress(ctx, law, e1 + (e2 - e1) * tb);
                force += l * (s1 + s2) / 2;
                moment += l * (2 * s1 * z1 + s1 * z2 + s2 * z1 + 2 * s2 * z2) / 6;
            }
        }
        if (length <= 0)
            continue;
        total.Force += force * w.A / length;
        total.Moment += moment * w.A / length;
    }
    return total;
}

} // namespace

double StrainAtLevel(const TConcreteSection& s, double StrainTop, double StrainBottom, double Z)
{
    if (s.SectionHeight <= 0 || NearlyEqual(StrainTop, StrainBottom))
        return StrainBottom;
    return StrainTop + (StrainBottom - StrainTop) * (s.SectionAxisDepth - Z) / s.SectionHeight;
}

double LevelOfStrain(const TConcreteSection& s, double StrainTop, double StrainBottom, double Strain)
{
    if (NearlyEqual(StrainTop, StrainBottom))
        return 0;
    return s.SectionAxisDepth - s.SectionHeight * (StrainTop - Strain) / (StrainTop - StrainBottom);
}

double ConcreteForce(const TConcreteSection& s, const TConcreteDesignContext& ctx, char Law, double StrainTop,
                     double StrainBottom)
{
    return ConcreteIntegral(s, ctx, Law, StrainTop, StrainBottom).Force;
}

double ConcreteMoment(const TConcreteSection& s, const TConcreteDesignContext& ctx, char Law, double StrainTop,
                      double StrainBottom)
{
    return ConcreteIntegral(s, ctx, Law, StrainTop, StrainBottom).Moment;
}

void ConcreteResultant(const TConcreteSection& s, const TConcreteDesignContext& ctx, char Law, double& N, double& Zn,
                       double StrainTop, double StrainBottom)
{
    const TIntegral r = ConcreteIntegral(s, ctx, Law, StrainTop, StrainBottom);
    N = r.Force;
    Zn = std::fabs(N) <= kVanishingForce ? 0.0 : r.Moment / N;
}

void SteelResultant(const TConcreteSection& s, const TConcreteDesignContext& ctx, char Law, double& N, double& M,
                    double StrainTop, double StrainBottom)
{
    const TIntegral r = SteelIntegral(s, ctx, Law, StrainTop, StrainBottom);
    N = r.Force;
    M = r.Moment;
}

double RebarLineLength(const TConcreteSection& s, int Group)
{
    const WCoordon& w = s.RebarLines[Group];
    if (Group == rebar::kRing)
        return s.RebarLineCounts[Group] != 0 ? kPi * w.Y[2] : 0.0;
    const int n = s.RebarLineCounts[Group];
    double length = 0;
    for (int i = 1; i < n; ++i)
        length += SegmentLength(w.Y[i + 1] - w.Y[i], w.Z[i + 1] - w.Z[i]);
    return length;
}

double CircleSegmentForce(double R, double X, double Sigma)
{
    if (std::fabs(X) <= kVanishingDepth || std::fabs(Sigma) <= kVanishingDepth)
        return 0;
    const double a = ArcCosClamped(1 - X / R);
    const double sa = std::sin(a), ca = std::cos(a);
    return Sigma / X * R * R * (2 * R * sa * sa * sa / 3 - (R - X) * (a - sa * ca));
}

double CircleSegmentMoment(double R, double X, double Sigma)
{
    if (std::fabs(X) <= kVanishingDepth || std::fabs(Sigma) <= kVanishingDepth)
        return 0;
    const double a = ArcCosClamped(1 - X / R);
    const double sa = std::sin(a), ca = std::cos(a);
    return -(2 * Sigma / X) * R * R * R * ((R - X) * sa * sa * sa / 3 - (R / 8) * (a - sa * ca * (2 * ca * ca - 1)));
}

} // namespace veltrik

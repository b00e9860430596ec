#include "concrete/ServiceStresses.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "concrete/OutlineClipping.h"
#include "concrete/StressResultants.h"
#include "concrete/TConcreteSection.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.1415926535898;
constexpr int kSegmentsPerQuarter = 8;
constexpr double kBandHalfWidth = 1.0; // mm
constexpr double kNoDivisor = 1e100;
constexpr int kDepthPasses = 100;
constexpr double kDepthSettled = 1.0; // mm
constexpr int kEvaluations = 200;
constexpr double kStepTolerance = 1e-10;

// A circle of diameter D (shape 10) or a ring (shape 11, outer diameter D, wall t) as the section
// library outlines it, moved to its centre.
TPolygoon CircleOutline(int shape, double d, double wall, double cy, double cz)
{
    TSectie circle;
    circle.SetShape(static_cast<TSectionShape>(shape));
    circle.SetSize(1, d);
    if (shape == ShapeCircularHollow)
        circle.SetSize(2, wall);
    circle.BuildOutline(true, kSegmentsPerQuarter, true, false);
    TPolygoon pts = circle.GetOutline();
    for (TPolygonPoint& p : pts) {
        p.Y += cy;
        p.Z += cz;
    }
    return pts;
}

TPolygoon Rectangle(double y0, double z0, double y1, double z1)
{
    return {{y0, z1}, {y1, z1}, {y1, z0}, {y0, z0}};
}

// Area, first and second moments about z = 0 of a polygon, taken positive whichever way it runs.
struct TMoments {
    double A = 0;
    double S = 0;
    double I = 0;
};

TMoments PolygonMoments(const TPolygoon& p)
{
    TMoments m;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const TPolygonPoint& a = p[i];
        const TPolygonPoint& b = p[i + 1 == n ? 0 : i + 1];
        const double cross = a.Y * b.Z - b.Y * a.Z;
        m.A += cross / 2;
        m.S += cross * (a.Z + b.Z) / 6;
        m.I += cross * (a.Z * a.Z + a.Z * b.Z + b.Z * b.Z) / 12;
    }
    if (m.A < 0) {
        m.A = -m.A;
        m.S = -m.S;
        m.I = -m.I;
    }
    return m;
}

} // namespace

TTransformedSection::TTransformedSection(const TConcreteSection& s, const TConcreteDesignContext& ctx, double As) : S(s)
{
    const double X0 = s.SectionAxisDepth, H = s.SectionHeight;
    size_t largest = 8;
    // Anchor strips just under the top fibre and just over the bottom fibre, so that the composite
    // spans the full height whatever is cut away.
    FParts.push_back({Rectangle(-1, X0 - 1, 1, X0), 1.0, false});
    for (int p = 0; p <= s.PartHighIndex; ++p) {
        const int n = s.PartPointCounts[p];
        if (n < 1)
            continue;
        TPart part;
        part.Concrete = true;
        part.Weight = s.PartHoleFlags[p] != 0 ? -1.0 : 1.0;
        const Coordon& c = s.Parts[p];
        if (n == 2) {
            part.Outline = CircleOutline(ShapeRoundBar, c.Y[2], 0, c.Y[1], c.Z[1]);
        } else {
            for (int i = 1; i <= n; ++i)
                part.Outline.push_back({c.Y[i], c.Z[i]});
            // An opening runs anticlockwise and carries no hole flag; the transformed section takes every
            // outline by its size, so the opening's weight says that it subtracts.
            if (PolygonArea(part.Outline) > 0)
                part.Weight = -part.Weight;
        }
        largest = std::max(largest, part.Outline.size());
        FParts.push_back(std::move(part));
    }
    FParts.push_back({Rectangle(-1, X0 - H, 1, X0 - H + 1), 1.0, false});
    for (int g = 0; g < kRebarGroupCount; ++g) {
        const int count = s.RebarLineCounts[g];
        const WCoordon& w = s.RebarLines[g];
        const double f = w.A;
        if (count <= 0 || f <= 0)
            continue;
        TPart steel;
        double ag = 1.0;
        if (g == rebar::kRing) {
            const double d = w.Y[2];
            steel.Outline = CircleOutline(ShapeCircularHollow, d + 1, 1.0, w.Y[1], w.Z[1]);
            ag = kPi / 4 * ((d + 1) * (d + 1) - (d - 1) * (d - 1));
        } else {
            const double length = RebarLineLength(s, g);
            if (length > 0) {
                TPolygoon line;
                for (int i = 1; i <= count; ++i)
                    line.push_back({w.Y[i], w.Z[i]});
                BuildRebarBand(line, steel.Outline, kBandHalfWidth);
                ag = 2 * length;
            } else {
                steel.Outline = Rectangle(w.Y[1] - 0.5, w.Z[1] - 0.5, w.Y[1] + 0.5, w.Z[1] + 0.5);
                ag = 1.0;
            }
        }
        steel.Weight = ctx.ModularRatio * f * As / ag;
        FParts.push_back(std::move(steel));
    }
    // A cut polygon gains at most one point per edge.
    FClipped.reserve(2 * largest + 2);
}

void TTransformedSection::Build(double Depth, double& WTop, double& WBottom, double& Area, double& CentroidHeight)
{
    const double X0 = S.SectionAxisDepth, H = S.SectionHeight;
    double a = 0, sz = 0, iz = 0;
    for (const TPart& part : FParts) {
        if (part.Concrete && Depth <= 0)
            continue;
        const TPolygoon* outline = &part.Outline;
        if (part.Concrete) {
            ClipPolygonAbove(part.Outline, X0 - Depth, FClipped);
            outline = &FClipped;
        }
        const TMoments m = PolygonMoments(*outline);
        a += part.Weight * m.A;
        sz += part.Weight * m.S;
        iz += part.Weight * m.I;
    }
    const double zc = a != 0 ? sz / a : 0.0;
    const double inertia = iz - a * zc * zc;
    const double zs = zc - (X0 - H);
    Area = a;
    CentroidHeight = zs;
    WTop = H - zs != 0 ? inertia / (H - zs) : kNoDivisor;
    WBottom = zs != 0 ? inertia / zs : kNoDivisor;
}

void BuildTransformedSection(const TConcreteSection& s, const TConcreteDesignContext& ctx, double& WTop,
                             double& WBottom, double& Area, double Depth, double As, double& CentroidHeight)
{
    TTransformedSection t(s, ctx, As);
    t.Build(Depth, WTop, WBottom, Area, CentroidHeight);
}

bool ComputeServiceStresses(const TConcreteSection& s, const TConcreteDesignContext& ctx, double& SigmaTop,
                            double& SigmaSteel, double N, double M, double As)
{
    const double X0 = s.SectionAxisDepth, H = s.SectionHeight;
    TTransformedSection section(s, ctx, As);
    double x = H, sigmaBottom = 0;
    bool settled = false;
    SigmaTop = 0;
    for (int pass = 0; pass < kDepthPasses && !settled; ++pass) {
        double wTop = 0, wBottom = 0, area = 0, zs = 0;
        section.Build(x, wTop, wBottom, area, zs);
        const double zc = X0 - H + zs;
        const double mc = M * 1e6 - N * 1e3 * zc;
        SigmaTop = mc / wTop + N * 1e3 / area;
        sigmaBottom = -mc / wBottom + N * 1e3 / area;
        double fct = ctx.ConcreteFctm;
        if (ctx.DesignCodeNumber == concretecode::kEn1992 && SigmaTop * sigmaBottom <= 0)
            fct =
                std::max((1.6 - H / 1000.0) * ctx.ConcreteFctm, ctx.ConcreteFctm); // EN 1992-1-1 7.1 (2), 7.3.2 (3.23)
        double next = H;
        if (sigmaBottom <= -fct) {
            next = NearlyEqual(sigmaBottom, SigmaTop) ? 0.0 : X0 - LevelOfStrain(s, SigmaTop, sigmaBottom, 0.0);
            next = std::clamp(next, 0.0, H);
        }
        settled = std::fabs(next - x) < kDepthSettled;
        x = next;
    }
    SigmaSteel = ctx.ModularRatio * StrainAtLevel(s, SigmaTop, sigmaBottom, X0 - H + s.RebarBottomDistance);
    return settled;
}

namespace {

// Secant search followed by regula falsi on f(v) = target - value(v); the evaluation fills value and
// tells whether it counts as converged. At most kEvaluations evaluations. The secant stage and the
// bracketing stage each have their own step rule.
template <typename FirstStep, typename Evaluate, typename SecantStep, typename Fallback>
bool SecantThenBracket(double v0, FirstStep firstStep, Evaluate evaluate, SecantStep secantStep, Fallback fallback,
                       double& v)
{
    int evaluations = 0;
    double r0 = 0;
    bool converged = evaluate(v0, r0);
    ++evaluations;
    v = v0;
    if (converged)
        return true;
    double vPrev = v0, rPrev = r0;
    double v1 = v0 + firstStep(r0);
    double r1 = 0;
    converged = evaluate(v1, r1);
    ++evaluations;
    v = v1;
    // Secant while both residuals keep one sign.
    while (!converged && rPrev * r1 > 0 && std::fabs(v1 - vPrev) > kStepTolerance && evaluations < kEvaluations) {
        const double next = secantStep(v1, r1, vPrev, rPrev);
        vPrev = v1;
        rPrev = r1;
        v1 = next;
        converged = evaluate(v1, r1);
        ++evaluations;
        v = v1;
    }
    if (converged)
        return true;
    if (rPrev * r1 > 0)
        return false;
    // Regula falsi on the bracket.
    double va = vPrev, ra = rPrev, vb = v1, rb = r1;
    while (!converged && std::fabs(va - vb) >= kStepTolerance && evaluations < kEvaluations) {
        const double next = fallback(vb, rb, va, ra);
        double rn = 0;
        converged = evaluate(next, rn);
        ++evaluations;
        v = next;
        if (rn * ra < 0) {
            vb = next;
            rb = rn;
        } else {
            va = next;
            ra = rn;
        }
    }
    return converged;
}

} // namespace

bool FindStrainPlaneForCurvature(const TConcreteSection& s, const TConcreteDesignContext& ctx, char Law, double& Moment,
                                 double& StrainTop, double& StrainBottom, double Curvature, double N, double As)
{
    const double H = s.SectionHeight;
    double ea = ctx.ModularRatio != 0 ? s.SectionArea * ctx.ReinforcementModulus / ctx.ModularRatio : 0.0;
    if (ea <= 0)
        ea = 1.0; // no concrete to scale the first steps by
    const double target = 1000.0 * N;
    double force = 0;
    auto evaluate = [&](double eps, double& residual) {
        StrainTop = (H / 2 * Curvature + eps) * 1000.0;
        StrainBottom = (eps - H / 2 * Curvature) * 1000.0;
        double nc = 0, zc = 0, ns = 0, ms = 0;
        ConcreteResultant(s, ctx, Law, nc, zc, StrainTop, StrainBottom);
        SteelResultant(s, ctx, Law, ns, ms, StrainTop, StrainBottom);
        force = nc + As * ns;
        Moment = nc * zc + As * ms;
        residual = target - force;
        return std::fabs(residual) < 1.0 || std::fabs(residual) < std::fabs(N);
    };
    // residual = target - F, so the secant step is v + r (v - vp) / (F - Fp) = v - r (v - vp) / (r - rp).
    auto step = [&](double v, double r, double vp, double rp) {
        const double df = rp - r; // F - Fp
        if (std::fabs(df) > 1e-9)
            return v + r * (v - vp) / df;
        if (std::fabs(N) <= 1e-6 || std::fabs(target - r) <= 1e-6 || std::fabs(v) <= 1e-5)
            return v + (r >= 0 ? 0.1 : -0.1) * std::fabs(v);
        return target * v / (target - r);
    };
    // Before the residual changes sign, equal forces fall back on a sixth of the uncracked axial stiffness.
    auto secantStep = [&](double v, double r, double vp, double rp) {
        const double df = rp - r;
        return std::fabs(df) > 1e-9 ? v + r * (v - vp) / df : v + r / ea / 6;
    };
    // A sixth of the uncracked axial stiffness for the first steps.
    double eps = 0;
    return SecantThenBracket(
        target / ea / 6, [&](double r0) { return r0 / ea / 6; }, evaluate, secantStep, step, eps);
}

bool ComputeStrainsForMoment(const TConcreteSection& s, const TConcreteDesignContext& ctx, char Law, double& StrainTop,
                             double& StrainBottom, double N, double M, double As)
{
    const double ei =
        ctx.ModularRatio != 0 ? ctx.ReinforcementModulus / ctx.ModularRatio * s.SectionInertia * 1e-9 : 1.0;
    const double target = 1e6 * M;
    bool innerConverged = true;
    auto evaluate = [&](double kappa, double& residual) {
        double moment = 0;
        innerConverged = FindStrainPlaneForCurvature(s, ctx, Law, moment, StrainTop, StrainBottom, kappa, N, As);
        residual = target - moment;
        return std::fabs(residual) < 100.0 || std::fabs(residual) < 1000.0 * std::fabs(M);
    };
    auto step = [&](double k, double r, double kp, double rp) {
        const double dm = rp - r; // Mint - Mint,prev
        const double mint = target - r;
        if (std::fabs(dm) > 0.001)
            return k + r * (k - kp) / dm;
        if (std::fabs(mint) <= 1e-6 || std::fabs(M) <= 1e-6 || std::fabs(k) <= 1e-5)
            return k + (r >= 0 ? 0.1 : -0.1) * std::fabs(k);
        return target * k / mint;
    };
    // Curvatures in 1/mm from the uncracked bending stiffness in kNm².
    double kappa = 0;
    const bool converged = SecantThenBracket(
        0.001 * M / ei, [&](double r0) { return r0 * 1e-6 * 0.001 / ei; }, evaluate, step, step, kappa);
    return converged && innerConverged;
}

} // namespace veltrik

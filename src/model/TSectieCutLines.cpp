// What a straight horizontal or vertical cut through a section outline gives: the area and first moments of
// the part beyond it, the length of the cut inside the section, the plastic neutral axes (equal areas on
// both sides) with the plastic moduli, and the shear areas.
#include "model/TSectie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "model/OutlineIntegrals.h"
#include "model/ShapeProperties.h"

namespace veltrik {

namespace {

// Vertices this close to a level do not bound a band.
constexpr double kVertexTolerance = 1e-10;
// The plastic axis stays on the centroid line when the area beyond it is within this share of half.
constexpr double kHalfAreaTolerance = 0.001;
constexpr int kMaxWalkSteps = 100;
constexpr double kFlatCoefficient = 1e-10;
constexpr int kShearCuts = 100;
constexpr double kShearFloor = 1e-10;

double Coordinate(const TPolygonPoint& p, bool byY)
{
    return byY ? p.Y : p.Z;
}

// Roots of a z^2 + b z + c = 0 in the order the search takes them; none for a negative discriminant.
void AddRoots(double a, double b, double c, std::vector<double>& roots)
{
    if (std::fabs(a) >= kFlatCoefficient) {
        const double disc = b * b - 4 * a * c;
        if (disc < 0)
            return;
        roots.push_back((-b + std::sqrt(disc)) / (2 * a));
        roots.push_back((-b - std::sqrt(disc)) / (2 * a));
    } else if (std::fabs(b) >= kFlatCoefficient) {
        roots.push_back(-c / b);
    }
}

} // namespace

double TSectie::AreaBeyondCut(bool byY, double z0, double y0) const
{
    return static_cast<double>(AreaBeyond(FOutline, byY, byY ? y0 : z0, true));
}

double TSectie::AreaBeyondCutWeighted(bool byY, double z0, double y0) const
{
    double sum = std::fabs(AreaBeyondCut(byY, z0, y0));
    for (const auto& part : FConnectedList) {
        if (!part || part->FOutline.empty())
            continue;
        const double a = part->AreaBeyondCut(byY, z0 - part->FOffsetY, y0 - part->FOffsetX);
        sum += std::fabs(a) * MaterialRatio(part.get(), "Avoorpl", *FMaterial);
    }
    return sum;
}

void TSectie::FirstMomentBeyondCut(double& sumY, double& sumZ, bool upper, double z0, double y0) const
{
    FirstMomentAbout(sumY, sumZ, upper, z0, y0, z0, y0);
}

void TSectie::FirstMomentAbout(double& sumY, double& sumZ, bool upper, double zRef, double yRef, double zCut,
                               double yCut) const
{
    sumY += static_cast<double>(MomentBeyond(FOutline, true, yCut, yRef, upper));
    sumZ += static_cast<double>(MomentBeyond(FOutline, false, zCut, zRef, upper));
}

void TSectie::FirstMomentAboutWeighted(double& sumY, double& sumZ, bool upper, double zRef, double yRef, double zCut,
                                       double yCut) const
{
    FirstMomentAbout(sumY, sumZ, upper, zRef, yRef, zCut, yCut);
    for (const auto& part : FConnectedList) {
        if (!part)
            continue;
        double y = 0, z = 0;
        const double oy = part->FOffsetX, oz = part->FOffsetY;
        part->FirstMomentAboutWeighted(y, z, upper, zRef - oz, yRef - oy, zCut - oz, yCut - oy);
        sumY += y * MaterialRatio(part.get(), "ys", *FMaterial);
        sumZ += z * MaterialRatio(part.get(), "zs", *FMaterial);
    }
}

double TSectie::ChordLength(bool byY, double x) const
{
    return ChordInside(FOutline, byY, x);
}

double TSectie::ChordLengthWeighted(bool byY, double x) const
{
    double sum = ChordLength(byY, x);
    for (const auto& part : FConnectedList)
        if (part)
            sum += MaterialRatio(part.get(), "b", *FMaterial) *
                   part->ChordLengthWeighted(byY, x - (byY ? part->FOffsetX : part->FOffsetY));
    return sum;
}

int TSectie::NearestVertexBeyond(bool byY, bool above, double x) const
{
    int best = 0;
    double bestValue = 0;
    for (size_t i = 0; i < FOutline.size(); ++i) {
        const double v = Coordinate(FOutline[i], byY);
        if (std::fabs(v - x) <= kVertexTolerance || (above ? v < x : v > x))
            continue;
        if (best == 0 || (above ? v < bestValue : v > bestValue)) {
            best = static_cast<int>(i) + 1;
            bestValue = v;
        }
    }
    return best;
}

void TSectie::PlasticAxis(bool byY, double start, double& axis) const
{
    axis = start;
    if (FA == 0)
        return;
    // With connected parts the axis halves the weighted area of all of them, not the own stored area.
    const bool withParts = HasWeightedParts();
    const double total = withParts ? WeightedTotalArea() : FA;
    const double half = total / 2;
    auto areaBeyond = [&](double level) { return AreaBeyondCutWeighted(byY, level, level); };
    const double a0 = areaBeyond(start);
    if (std::fabs(a0 - half) < kHalfAreaTolerance * total)
        return;

    // Walk from vertex level to vertex level until two neighbouring levels enclose the axis.
    auto levelOf = [&](int index) { return Coordinate(FOutline[static_cast<size_t>(index - 1)], byY); };
    const bool up = a0 > half;
    const int first = NearestVertexBeyond(byY, !up, start);
    std::optional<double> behind = first ? std::optional(levelOf(first)) : std::nullopt;
    std::optional<double> ahead;
    double level = start;
    for (int step = 0; step < kMaxWalkSteps; ++step) {
        const int next = NearestVertexBeyond(byY, up, level);
        if (next == 0)
            break;
        const double v = levelOf(next);
        if (up ? areaBeyond(v) <= half : areaBeyond(v) >= half) {
            ahead = v;
            break;
        }
        behind = v;
        level = v;
    }
    if (!ahead) {
        const int near = NearestVertexBeyond(byY, up, start);
        if (near)
            ahead = levelOf(near);
    }
    if (!ahead || !behind) {
        axis = 0;
        return;
    }
    const double lo = std::min(*ahead, *behind), hi = std::max(*ahead, *behind);

    // Inside the band no vertex lies: every edge crossing it spans it, and the width at level t is
    // B + K t (up to sign), so the area beyond t is quadratic in t.
    long double B = 0, K = 0;
    int sign = 1;
    const size_t n = FOutline.size();
    for (size_t i = 0; i < n; ++i) {
        const TPolygonPoint& p = FOutline[i];
        const TPolygonPoint& q = FOutline[(i + 1) % n];
        const double vp = Coordinate(p, byY), vq = Coordinate(q, byY);
        if (vp == vq || std::min(vp, vq) > lo || std::max(vp, vq) < hi)
            continue;
        const double pu = byY ? -p.Z : p.Y, uq = byY ? -q.Z : q.Y;
        const double du = uq - pu;
        if (std::fabs(du) < kVertexTolerance) {
            B += sign * pu;
        } else {
            const double s = (vq - vp) / du;
            B += sign * (pu - vp / s);
            K += sign / s;
        }
        sign = -sign;
    }
    const double qa = static_cast<double>(K / 2), qb = static_cast<double>(B);
    const double c0 = static_cast<double>(-(B * hi + K * hi * hi / 2));
    const double above = areaBeyond(hi);
    std::vector<double> candidates;
    AddRoots(qa, qb, c0 + half - above, candidates);
    AddRoots(qa, qb, c0 - half + above, candidates);

    std::optional<double> chosen;
    for (double c : candidates) {
        if (c < lo || c > hi)
            continue;
        // Of several roots in the band the one nearest the centroid line; a tie goes to the later one.
        if (!chosen || std::fabs(c - start) <= std::fabs(*chosen - start))
            chosen = c;
    }
    axis = chosen.value_or(0.0);
    // The band holds no vertex of the own outline, but may hold those of the parts, where the area beyond a
    // level is no longer quadratic: there the level that halves the area is found by bisection.
    if (withParts && std::fabs(areaBeyond(axis) - half) >= kHalfAreaTolerance * std::fabs(total))
        axis = BisectHalfArea(byY, half);
}

bool TSectie::HasWeightedParts() const
{
    return std::any_of(FConnectedList.begin(), FConnectedList.end(),
                       [](const auto& part) { return part && !part->FOutline.empty(); });
}

double TSectie::WeightedTotalArea() const
{
    double sum = std::fabs(static_cast<double>(SignedOutlineArea(FOutline)));
    for (const auto& part : FConnectedList)
        if (part && !part->FOutline.empty())
            sum += std::fabs(static_cast<double>(SignedOutlineArea(part->FOutline))) *
                   MaterialRatio(part.get(), "Avoorpl", *FMaterial);
    return sum;
}

double TSectie::BisectHalfArea(bool byY, double half) const
{
    // The weighted area beyond a level falls from the total to 0 across the extents.
    constexpr int kBisections = 200;
    const TExtents e = ExtentsAll(false);
    double lo = byY ? e.YMin : e.ZMin, hi = byY ? e.YMax : e.ZMax;
    for (int i = 0; i < kBisections && hi - lo > 0; ++i) {
        const double mid = (lo + hi) / 2;
        if (AreaBeyondCutWeighted(byY, mid, mid) > half)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

void TSectie::FindPlasticAxes(double& wplZ, double& wplY, double& yAxis, double zMin, double yMin, double& zAxis) const
{
    PlasticAxis(false, FZs + zMin, zAxis);
    PlasticAxis(true, FYs + yMin, yAxis);
    double sumY = 0, sumZ = 0;
    FirstMomentBeyondCut(sumY, sumZ, true, zAxis, yAxis);
    FirstMomentBeyondCut(sumY, sumZ, false, zAxis, yAxis);
    wplY = std::fabs(sumZ);
    wplZ = std::fabs(sumY);
}

bool TSectie::UsesElasticModuliOnly() const
{
    if (FConnectedList.empty() || FMaterial->GetKind() == kMaterialSteel || !FOldValues)
        return false;
    const TMateriaal& oldMaterial = *FOldValues->FMaterial;
    return !FOldValues->FName.empty() && !oldMaterial.GetName().empty() && !oldMaterial.IsEqualTo(*FMaterial, false);
}

void TSectie::ComputePolygonShearAreas(double& avy, double& avz) const
{
    const TExtents e = ExtentsAll(false);
    // Shear stress tau = V S / (I b) peaks where b / S is smallest: the shear area is I times that ratio.
    auto smallestRatio = [&](bool byY, double from, double to, double ref) {
        double best = 1e100;
        for (int s = 0; s <= kShearCuts; ++s) {
            const double x = from + (to - from) * s / kShearCuts;
            const double b = ChordLengthWeighted(byY, x);
            double sy = 0, sz = 0;
            if (byY)
                FirstMomentAboutWeighted(sy, sz, true, 0, ref, 0, x);
            else
                FirstMomentAboutWeighted(sy, sz, true, ref, 0, x, 0);
            const double S = std::fabs(byY ? sy : sz);
            if (S > kShearFloor && b > kShearFloor)
                best = std::min(best, b / S);
        }
        return best;
    };
    avy = FIz * smallestRatio(true, e.YMin, e.YMax, e.YMin + FYs);
    avz = FIy * smallestRatio(false, e.ZMin, e.ZMax, e.ZMin + FZs);
}

void TSectie::ComputeShearAreas(double& avy, double& avz) const
{
    if (FShape == shape::kUserPolygon)
        ComputePolygonShearAreas(avy, avz);
    else
        ComputeShapeShearAreas(avy, avz);
}

void TSectie::ComputeShapeShearAreas(double& avy, double& avz) const
{
    avy = avz = 0;
    const auto& d = FDimensions;
    switch (FShape) {
    case shape::kRectangle:
    case shape::kRoundBar:
        avy = avz = FA;
        break;
    case shape::kZed:
        ZedShearAreas(d, avy, avz);
        break;
    case shape::kTeeTop:
    case shape::kTeeBottom:
        // Shear along the stem is carried by the stem, not the flange: 0.9 (A - b tf) (ENV 1993-1-1 5.4.6,
        // EN 1993-1-1 6.2.6(3)c), as the shape properties give it. The whole area would overstate the shear
        // resistance of a T about two times.
        avy = FA;
        avz = 0.9 * (FA - d[2] * d[3]);
        break;
    case shape::kIorH:
        // EN 1993-1-1 6.2.6(3)a for shear along the web; along the flanges the web less its root zone.
        avy = FA - d[1] * d[2] + d[2] * (2 * d[4] + d[3]);
        avz = FA - 2 * d[0] * d[3] + d[3] * (2 * d[4] + d[2]);
        break;
    case shape::kGeneral: {
        avz = d[0] * d[1];
        for (size_t k = 2; k <= 5; ++k)
            if (d[k] < 0)
                avz += d[k] * d[k + 4];
        const double top =
            std::max({std::min(d[6], d[7]) * (d[0] + d[2] + d[3]), d[6] * (d[0] + d[2]), d[7] * (d[0] + d[3])});
        const double bottom =
            std::max({std::min(d[8], d[9]) * (d[0] + d[4] + d[5]), d[8] * (d[0] + d[4]), d[9] * (d[0] + d[5])});
        avy = std::max(top + bottom, avz);
        break;
    }
    case shape::kAngle:
        avy = d[0] * d[2];
        avz = d[2] * d[1];
        break;
    case shape::kChannel:
        // EN 1993-1-1 6.2.6(3)b for shear along the web.
        avy = 2 * d[0] * d[3] + d[2] * (d[4] / 2 + d[2]);
        avz = FA - 2 * d[0] * d[3] + d[3] * (d[4] + d[2]);
        break;
    case shape::kRectangularHollowSharp:
        avy = 2 * d[3] * d[0];
        avz = 2 * d[2] * d[1];
        break;
    case shape::kCircularHollow:
        // EN 1993-1-1 6.2.6(3)g.
        avy = avz = 2 * FA / std::numbers::pi;
        break;
    case shape::kRectangularHollowRounded:
        if (FA > 0) {
            avy = 2 * d[0] * d[2];
            avz = 2 * d[1] * d[3];
        }
        break;
    case shape::kTriangularHollow:
        if (FA > 0) {
            const double t = d[1] + d[2];
            const double v = 2 * d[1] * (2 * t + std::sqrt(3.0) * (d[0] - 2 * t) / 2) / std::cos(std::numbers::pi / 6);
            avy = avz = (d[0] * d[1] + v) / 2;
        }
        break;
    default:
        break;
    }
}

} // namespace veltrik

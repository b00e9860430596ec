// Effective sections of the closed shapes: rectangular tubes with sharp (9) and rounded (13) corners and the
// triangular tube (20). Every wall is an internal element.

#include "model/EffectiveSectionRules.h"

#include "model/ShapeContours.h"
#include "model/ShapeProperties.h"
#include "model/TriangularTube.h"

#include <algorithm>
#include <cmath>

namespace veltrik::effective {

namespace {

// 28.4 sqrt(4): an internal element in uniform compression.
constexpr double UniformInternal = 56.8;
constexpr double KBending = 23.9;
constexpr double Sin30 = 0.5;

double RhoUniform(double ratio, double eps)
{
    return ReductionR(ratio / (UniformInternal * eps));
}

// A sharp-cornered tube of width b and height h in its own frame (bending about the horizontal axis), side
// walls tw and top and bottom walls tf. About z the section is entered turned, with the walls' roles
// exchanged.
TEffectiveProperties SharpTube(double b, double h, double tw, double tf, bool welded, double eps)
{
    // Welded walls lose two thicknesses to the corners, rolled ones three.
    const double c = welded ? b - 2 * tw : b - 3 * tw;
    const double e = RhoUniform(c / tf, eps) * c;
    const double d = welded ? h - 2 * tf : h - 3 * tf;
    const double dEff = RhoUniform(d / tw, eps) * d;
    const double AceffC = welded ? 2 * tw * dEff + 2 * tf * (2 * tw + e) : 2 * tw * (tf + dEff) + 2 * tf * (3 * tw + e);

    const double rhoB = Rho(d / tw, eps, KBending);
    const double be1 = 0.4 * rhoB * d / 2, be2 = 0.6 * rhoB * d / 2;
    const double s = welded ? tw : 1.5 * tw;
    const double webTop = welded ? h - tf - be1 : h - 1.5 * tf - be1;
    TSectionParts parts;
    parts.AddPolygon({{0, 0}, {0, h}, {b, h}, {b, 0}});
    parts.AddPolygon({{tw, tf}, {b - tw, tf}, {b - tw, h - tf}, {tw, h - tf}});
    RemoveZone(parts, s + e / 2, b - s - e / 2, h - tf, h);
    RemoveZone(parts, 0, tw, h / 2 + be2, webTop);
    RemoveZone(parts, b - tw, b, h / 2 + be2, webTop);
    const TEvaluated ev = Evaluate(parts);
    return {AceffC, ev.Area, ev.W, 0};
}

// A tube with rounded corners in its own frame: width b, height h, side walls tw, top and bottom walls tf,
// inner and outer corner radii ri and ro.
TEffectiveProperties RoundedTube(double b, double h, double tw, double tf, double ri, double ro, bool welded,
                                 double eps)
{
    const bool threeThicknesses = ri > RoundedCornerRadius || !welded;
    const double c = threeThicknesses ? b - 3 * tw : b - 2 * tw;
    // The removed part of a wall cannot reach into the corners.
    const double wf = std::clamp((1 - RhoUniform(c / tf, eps)) * c, 0.0, std::max(0.0, b - 2 * (ri + tw)));
    double d = threeThicknesses ? h - 3 * tf : h - 2 * tf;
    const double rhoW = RhoUniform(d / tw, eps);
    double ww = (1 - rhoW) * d;
    const double webCap = std::max(0.0, h - 2 * (ri + tf));
    if (ww > webCap) {
        // The web then counts as deep as the capped loss implies.
        ww = webCap;
        d = ww / (1 - rhoW);
    }
    const double AceffC = RhsAreaWithRadii(b, h, tf, tw, ri, ro) - 2 * tf * wf - 2 * tw * ww;

    const double rhoB = Rho(d / tw, eps, 23.92);
    const double be2 = 0.6 * rhoB * d / 2;
    const double wb = (1 - rhoB) * d / 2;
    TShapeDimensionValues D{};
    D[0] = b;
    D[1] = h;
    D[2] = tf;
    D[3] = tw;
    D[4] = ri;
    D[7] = ro;
    TSectionParts parts = ShapeContours(13, D);
    RemoveZone(parts, b / 2 - wf / 2, b / 2 + wf / 2, h - tf, h);
    RemoveZone(parts, 0, tw, h / 2 + be2, h / 2 + be2 + wb);
    RemoveZone(parts, b - tw, b, h / 2 + be2, h / 2 + be2 + wb);
    const TEvaluated ev = Evaluate(parts);
    return {AceffC, ev.Area, ev.W, 0};
}

// The triangular tube: base on q = 0, symmetric about p = 0.
struct TTriangle {
    double C = 0, t = 0, r = 0;
    double Ro = 0; // outer corner radius
    double a = 0;  // half the distance between the base corners' centres

    TTriangle(const TSteelSectionData& S) : C(S.d(1)), t(S.d(2)), r(S.d(3)), Ro(S.d(3) + S.d(2)) { a = C / 2 - Ro; }

    // Point at the given height on the centre line of the right-hand wall: the line through the corner
    // centres (a, Ro) and (0, Ro + sqrt(3) a), moved outward by r + t/2 along the wall's normal.
    std::pair<double, double> RightWallCentre(double height) const
    {
        const double out = r + t / 2;
        const double p0 = a + out * Cos30, q0 = Ro + out * Sin30;
        const double along = (height - q0) / Cos30; // the wall rises at 60 degrees
        return {p0 - along * Sin30, q0 + along * Cos30};
    }

    // Removes the zone across the wall's thickness between two heights, on the right-hand wall or its
    // mirror image on the left.
    void RemoveWallZone(TSectionParts& parts, double upper, double lower, bool left) const
    {
        const auto [p1, q1] = RightWallCentre(upper);
        const auto [p2, q2] = RightWallCentre(lower);
        const double np = Cos30 * t / 2, nq = Sin30 * t / 2;
        if (!left) {
            parts.AddPolygon({{p1 + np, q1 + nq}, {p1 - np, q1 - nq}, {p2 - np, q2 - nq}, {p2 + np, q2 + nq}});
            return;
        }
        parts.AddPolygon({{-(p1 - np), q1 - nq}, {-(p1 + np), q1 + nq}, {-(p2 + np), q2 + nq}, {-(p2 - np), q2 - nq}});
    }

    TSectionParts Contours() const
    {
        TShapeDimensionValues D{};
        D[0] = C;
        D[1] = t;
        D[2] = r;
        return ShapeContours(20, D);
    }
};

// Turns every point a quarter, (p, q) -> (q, -p): bending about the section's vertical axis becomes bending
// about the horizontal axis of the evaluation.
void TurnQuarter(TSectionParts& parts)
{
    for (size_t k = 0; k < parts.Parts.size(); ++k) {
        Coordon& c = parts.Parts[k];
        for (int32_t i = 1; i <= parts.PointCounts[k]; ++i) {
            const double p = c.Y[i];
            c.Y[i] = c.Z[i];
            c.Z[i] = -p;
        }
    }
}

} // namespace

TEffectiveProperties RectangularTubeY(const TSteelSectionData& S, double eps)
{
    return SharpTube(S.d(1), S.d(2), S.d(3), S.d(4), S.Welded(), eps);
}

TEffectiveProperties RectangularTubeZ(const TSteelSectionData& S, double eps)
{
    return SharpTube(S.d(2), S.d(1), S.d(4), S.d(3), S.Welded(), eps);
}

TEffectiveProperties RoundedTubeY(const TSteelSectionData& S, double eps)
{
    return RoundedTube(S.d(1), S.d(2), S.d(4), S.d(3), S.d(5), S.d(8), S.Welded(), eps);
}

TEffectiveProperties RoundedTubeZ(const TSteelSectionData& S, double eps)
{
    return RoundedTube(S.d(2), S.d(1), S.d(3), S.d(4), S.d(5), S.d(8), S.Welded(), eps);
}

TEffectiveProperties TriangularTubeY(const TSteelSectionData& S, double eps)
{
    const TTriangle T(S);
    const double t = T.t, r = T.r;
    const double n = S.Welded() ? 2 : 3;
    // Uniform compression: every wall loses the same width, at most half its flat.
    const double f = T.C - n * t;
    const double w = std::clamp((1 - RhoUniform(f / t, eps)) * f, 0.0, std::max(0.0, T.a));
    const double AceffC = TriangularTubeArea(T.C, r, t) - 3 * w * t;

    // Bending with the base compressed: the inclined walls are webs with the neutral axis at a third of their
    // height (psi = -2, k_sigma = 5.98 (1 - psi)² = 53.82); measured in height they are t / cos 30 thick.
    const double g = HexagonShapeTerm(T.C, r, t) - n * t;
    const double rhoB = Rho(g / (t / Cos30), eps, 53.82);
    const double zc = TriangularTubeCentroidHeight(T.C, r, t);
    // The corner arc at the base stays whole.
    const double m = std::min(r / 2 + (1 + Sin30) * (r / 2 + t), zc);
    const double be1 = std::min(std::max(0.4 * rhoB * g / 3, m), zc);
    double be2 = std::min(0.6 * rhoB * g / 3, zc - m);
    double v = g / 3 - be1 - be2;
    if (v < 0) {
        v = 0;
        be2 = zc - be1;
    }
    TSectionParts parts = T.Contours();
    RemoveZone(parts, -w / 2, w / 2, 0, t);
    if (v > 0) {
        T.RemoveWallZone(parts, zc - be2, zc - be2 - v, false);
        T.RemoveWallZone(parts, zc - be2, zc - be2 - v, true);
    }
    const TEvaluated ev = Evaluate(parts);
    return {AceffC, ev.Area, ev.W, zc - ev.Zc};
}

TEffectiveProperties TriangularTubeZ(const TSteelSectionData& S, double eps)
{
    const TTriangle T(S);
    const double t = T.t, r = T.r;
    const double n = S.Welded() ? 2 : 3;
    // Uniform compression, the walls measured in height (an inclined wall's flat is f / cos 30 long).
    const double height = HexagonShapeTerm(T.C, r, t);
    const double f = height - n * t;
    double w = std::max(0.0, (1 - RhoUniform(f * Cos30 / t, eps)) * f);
    if (w / Cos30 > T.a)
        w = std::max(0.0, T.a) * Cos30;
    const double AceffC = TriangularTubeArea(T.C, r, t) - 3 * t * w / Cos30;

    // Bending about the vertical axis, the left side compressed: the left half of the base is a web in
    // bending with the neutral axis on the axis of symmetry; its corner arc stays whole.
    const double d = T.C - n * t;
    const double rhoB = Rho(d / t, eps, 23.92);
    const double be1 = std::max(0.4 * rhoB * d / 2, r + t);
    const double be2 = std::min(0.6 * rhoB * d / 2, T.a);
    const double v = std::max(d / 2 - be1 - be2, 0.0);
    TSectionParts parts = T.Contours();
    RemoveZone(parts, -(be2 + v), -be2, 0, t);
    // The left wall runs from the most compressed corner to the apex at the neutral axis (psi = 0): it keeps
    // 0.4 of its effective height next to the corner and loses w after it.
    if (w > 0) {
        const double start = (height - f) / 2;
        const double lower = start + 0.4 * (f - w);
        T.RemoveWallZone(parts, lower + w, lower, true);
    }
    TurnQuarter(parts);
    const TEvaluated ev = Evaluate(parts);
    return {AceffC, ev.Area, ev.W, 0};
}

} // namespace veltrik::effective

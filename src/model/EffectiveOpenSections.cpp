// Effective sections of the open shapes: T, I or H, general I, angle and channel.

#include "model/EffectiveSectionRules.h"

#include "model/ShapeContours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace veltrik::effective {

namespace {

// kσ of an outstand in uniform compression, of an internal element in uniform compression and in bending.
constexpr double KOutstand = 0.43;
constexpr double KInternal = 4;
constexpr double KBending = 23.9;
// 28.4 sqrt(0.57): an outstand with its free edge compressed and zero stress at its root.
constexpr double FreeEdgeZeroRoot = 21.4;

double RhoFreeEdgeZeroRoot(double ratio, double eps)
{
    return ReductionR(ratio / (FreeEdgeZeroRoot * eps));
}

// Flange outstand of a T or I, measured from the web's centre line: (b - 3 tw)/2 welded (the welds keep
// 3 tw round the web), b/2 rolled.
double FlangeOutstand(double b, double tw, bool welded)
{
    return welded ? (b - 3 * tw) / 2 : b / 2;
}

// Effective width of a T's flange outstand measured from the face of the web.
double FromWebFace(double rho, double c, double tw, bool welded)
{
    return welded ? tw + rho * c : rho * c - tw / 2;
}

// Web of depth d in pure bending: be1 = 0.4 b_eff at the compressed edge, be2 = 0.6 b_eff next to the
// neutral axis, b_eff = rho b_c with b_c = d/2.
struct TBendingWidths {
    double be1 = 0;
    double be2 = 0;
};

TBendingWidths WebInBending(double d, double tw, double eps, double kSigma)
{
    const double rho = Rho(d / tw, eps, kSigma);
    return {0.4 * rho * d / 2, 0.6 * rho * d / 2};
}

// A web of depth d under a stress gradient psi (compression at the edge of reference): the width kept next to
// that edge and the length removed after it.
struct TGradientWidths {
    double be1 = 0;
    double removed = 0;
};

TGradientWidths WebUnderGradient(double d, double tw, double psi, bool asIfCompressed, double eps)
{
    if (asIfCompressed || psi >= 0) {
        const double rho = Rho(d / tw, eps, 8.2 / (1.05 + psi));
        const double beff = rho * d;
        return {2 * beff / (5 - psi), (1 - rho) * d};
    }
    const std::optional<double> k = KSigmaInternal(psi);
    const double rho = k ? Rho(d / tw, eps, *k) : 1.0;
    const double bc = d / (1 - psi);
    return {0.4 * rho * bc, (1 - rho) * bc};
}

} // namespace

TEffectiveProperties TeeY(const TSteelSectionData& S, double eps)
{
    const double tw = S.d(1), h = S.d(2), b = S.d(3), tf = S.d(4);
    const double c = FlangeOutstand(b, tw, S.Welded());
    const double ef = FromWebFace(Rho(c / tf, eps, KOutstand), c, tw, S.Welded());
    const double d = h - tf;
    const double dEff = Rho(d / tw, eps, KOutstand) * d;

    TEffectiveProperties out;
    out.AceffC = tw * dEff + tf * (tw + 2 * ef);

    const double left = (b - tw) / 2, right = (b + tw) / 2;
    // Flange at the bottom, stem up to `stemTop`.
    const auto flangeDown = [&](double stemTop) {
        TSectionParts parts;
        parts.AddPolygon(
            {{0, 0}, {0, tf}, {left, tf}, {left, stemTop}, {right, stemTop}, {right, tf}, {b, tf}, {b, 0}});
        return Evaluate(parts);
    };
    const TEvaluated gross = flangeDown(tf + d);
    // Stem tip in compression: an outstand with zero stress at its root.
    const TEvaluated tip = flangeDown(tf + RhoFreeEdgeZeroRoot(d / tw, eps) * d);
    // Flange in compression: the T upside down with the flange's effective widths.
    TSectionParts parts;
    parts.AddPolygon({{left, 0},
                      {left, h - tf},
                      {left - ef, h - tf},
                      {left - ef, h},
                      {right + ef, h},
                      {right + ef, h - tf},
                      {right, h - tf},
                      {right, 0}});
    const TEvaluated flange = Evaluate(parts);
    if (tip.W < flange.W)
        return {out.AceffC, tip.Area, tip.W, gross.Zc - tip.Zc};
    return {out.AceffC, flange.Area, flange.W, (h - gross.Zc) - flange.Zc};
}

TEffectiveProperties TeeZ(const TSteelSectionData& S, double eps)
{
    const double tw = S.d(1), h = S.d(2), b = S.d(3), tf = S.d(4);
    const double AceffC = TeeY(S, eps).AceffC;
    // Bending about the stem: one flange outstand has its free edge compressed, zero stress at the stem.
    const double c = FlangeOutstand(b, tw, S.Welded());
    const double ez = FromWebFace(RhoFreeEdgeZeroRoot(c / tf, eps), c, tw, S.Welded());
    TSectionParts parts;
    parts.AddPolygon({{0, 0},
                      {0, (b + tw) / 2 + ez},
                      {tf, (b + tw) / 2 + ez},
                      {tf, tw + ez},
                      {h, tw + ez},
                      {h, ez},
                      {tf, ez},
                      {tf, 0}});
    const TEvaluated e = Evaluate(parts);
    return {AceffC, e.Area, e.W, 0};
}

namespace {

double IOrHAreaInCompression(const TSteelSectionData& S, double eps)
{
    const double b = S.d(1), h = S.d(2), tw = S.d(3), tf = S.d(4);
    const double c = FlangeOutstand(b, tw, S.Welded());
    const double e = Rho(c / tf, eps, KOutstand) * c;
    // The web between the flanges, with tf/2 of root allowance at each end.
    const double d = h - 3 * tf;
    const double dEff = Rho(d / tw, eps, KInternal) * d;
    if (S.Welded())
        return tw * (tf + dEff) + 2 * tf * (3 * tw + 2 * e);
    return tw * (tf + dEff) + 2 * tf * (2 * e);
}

} // namespace

TEffectiveProperties IOrHY(const TSteelSectionData& S, double eps)
{
    const double b = S.d(1), h = S.d(2), tw = S.d(3), tf = S.d(4);
    const double c = FlangeOutstand(b, tw, S.Welded());
    const double e = Rho(c / tf, eps, KOutstand) * c;
    const double d = h - 3 * tf;
    const TBendingWidths web = WebInBending(d, tw, eps, KBending);

    const double left = (b - tw) / 2, right = (b + tw) / 2;
    TSectionParts parts;
    parts.AddPolygon({{0, 0},
                      {0, tf},
                      {left, tf},
                      {left, h - tf},
                      {0, h - tf},
                      {0, h},
                      {b, h},
                      {b, h - tf},
                      {right, h - tf},
                      {right, tf},
                      {b, tf},
                      {b, 0}});
    RemoveZone(parts, left, right, h / 2 + web.be2, h - 1.5 * tf - web.be1);
    RemoveZone(parts, 0, c - e, h - tf, h);
    RemoveZone(parts, b - (c - e), b, h - tf, h);
    const TEvaluated ev = Evaluate(parts);
    return {IOrHAreaInCompression(S, eps), ev.Area, ev.W, 0};
}

TEffectiveProperties IOrHZ(const TSteelSectionData& S, double eps)
{
    const double b = S.d(1), h = S.d(2), tw = S.d(3), tf = S.d(4);
    // Both flanges lose the same tip; the outstand is (b - 3 tw)/2 whatever the fabrication.
    const double c = (b - 3 * tw) / 2;
    const double lost = c - RhoFreeEdgeZeroRoot(c / tf, eps) * c;
    const double edge = b - lost;
    const double left = (b - tw) / 2, right = (b + tw) / 2;
    TSectionParts parts;
    parts.AddPolygon({{0, 0},
                      {0, edge},
                      {tf, edge},
                      {tf, right},
                      {h - tf, right},
                      {h - tf, edge},
                      {h, edge},
                      {h, 0},
                      {h - tf, 0},
                      {h - tf, left},
                      {tf, left},
                      {tf, 0}});
    const TEvaluated ev = Evaluate(parts);
    return {IOrHAreaInCompression(S, eps), ev.Area, ev.W, 0};
}

TEffectiveProperties ChannelY(const TSteelSectionData& S, double eps)
{
    const double b = S.d(1), h = S.d(2), tw = S.d(3), tf = S.d(4);
    const double e = Rho(b / tf, eps, KOutstand) * b;
    const double d = h - 3 * tf;
    const double dEff = Rho(d / tw, eps, KInternal) * d;
    const TBendingWidths web = WebInBending(d, tw, eps, KBending);
    TSectionParts parts;
    parts.AddPolygon({{0, 0}, {0, h}, {b, h}, {b, h - tf}, {tw, h - tf}, {tw, tf}, {b, tf}, {b, 0}});
    RemoveZone(parts, 0, tw, h / 2 + web.be2, h - 1.5 * tf - web.be1);
    RemoveZone(parts, e, b, h - tf, h);
    const TEvaluated ev = Evaluate(parts);
    return {tw * (tf + dEff) + tf * 2 * e, ev.Area, ev.W, 0};
}

TEffectiveProperties ChannelZ(const TSteelSectionData& S, double eps)
{
    const double b = S.d(1), h = S.d(2), tw = S.d(3), tf = S.d(4);
    const double AceffC = ChannelY(S, eps).AceffC;
    const double d = h - 3 * tf;
    const double dEff = Rho(d / tw, eps, KInternal) * d;
    // Turned: p along the height, q from the back of the web, both flanges reaching q = width.
    const auto flangesTo = [&](double width) {
        TSectionParts parts;
        parts.AddPolygon(
            {{0, 0}, {0, width}, {tf, width}, {tf, tw}, {h - tf, tw}, {h - tf, width}, {h, width}, {h, 0}});
        return parts;
    };
    const TEvaluated gross = Evaluate(flangesTo(b));
    const double z0 = gross.Zc;
    // Flange tips in compression, the stress changing sign at the centroid.
    const double psi = -z0 / (b - z0);
    const double rho = Rho(b / tf, eps, KSigmaFreeEdgeCompressed(psi));
    const double kept = rho * b / (1 - psi) + (-psi) * b / (1 - psi);
    const TEvaluated tips = Evaluate(flangesTo(kept));
    // Web in compression: its middle, where it is least supported, goes.
    TSectionParts parts = flangesTo(b);
    RemoveZone(parts, (dEff + tf) / 2 + tf, h - (dEff + tf) / 2 - tf, 0, tw);
    const TEvaluated web = Evaluate(parts);
    if (tips.W < web.W)
        return {AceffC, tips.Area, tips.W, z0 - tips.Zc};
    return {AceffC, web.Area, web.W, web.Zc - z0};
}

TEffectiveProperties Angle(double horizontal, double vertical, double t, double eps)
{
    const double bh = horizontal, hv = vertical;
    const double eb = ReductionRo(Slenderness(bh / t, eps, KOutstand)) * bh;
    const double eh = ReductionRo(Slenderness(hv / t, eps, KOutstand)) * hv;
    const auto outline = [&](double legV, double legH) {
        TSectionParts parts;
        parts.AddPolygon({{0, 0}, {0, legV}, {t, legV}, {t, t}, {legH, t}, {legH, 0}});
        return parts;
    };
    const TEvaluated gross = Evaluate(outline(hv, bh));
    const TEvaluated compressed = Evaluate(outline(eh, eb));
    const double z0 = gross.Zc;

    TEffectiveProperties out;
    out.AceffC = eh * t + (eb - t) * t;
    out.eM = std::fabs(z0 - compressed.Zc);

    // Toe of the vertical leg in compression: the leg is shortened at its free end.
    const double psiToe = z0 / (z0 - hv);
    const double rhoToe = ReductionRo(Slenderness(hv / t, eps, KSigmaFreeEdgeCompressed(psiToe)));
    const TEvaluated toe = Evaluate(outline(hv - (1 - rhoToe) * hv / (1 - psiToe), bh));
    // Heel in compression: the vertical leg loses a zone next to the neutral axis, the horizontal one its tip.
    const double psiHeel = (z0 - hv) / z0;
    const double rhoHeel = ReductionRo(Slenderness(hv / t, eps, KSigmaSupportedEdgeCompressed(psiHeel)));
    const double bc = hv / (1 - psiHeel);
    TSectionParts parts = outline(hv, eb);
    RemoveZone(parts, 0, t, z0 - (1 - rhoHeel) * bc, z0);
    const TEvaluated heel = Evaluate(parts);
    const TEvaluated& governing = toe.W < heel.W ? toe : heel;
    out.Area = governing.Area;
    out.Weff = governing.W;
    return out;
}

namespace {

// The four outstands of the general I: top left, top right, bottom left, bottom right.
struct TGeneralOutstands {
    std::array<double, 4> Lost{}; // length removed at each tip
};

TGeneralOutstands GeneralOutstandLoss(const TSteelSectionData& S, double eps, double allowance)
{
    TGeneralOutstands o;
    for (int i = 0; i < 4; ++i) {
        const double width = S.d(3 + i), t = S.d(7 + i);
        if (!(width > 0) || !(t > 0))
            continue; // no outstand: nothing to lose
        const double c = width + allowance;
        o.Lost[i] = c - Rho(c / t, eps, KOutstand) * c;
    }
    return o;
}

// Web faces at p = d5 and d5 + tw; q up from the bottom face.
TSectionParts GeneralOutlineY(const TSteelSectionData& S)
{
    return ShapeContours(5, S.D);
}

void RemoveTopTipsY(TSectionParts& parts, const TSteelSectionData& S, const TGeneralOutstands& o)
{
    const double tw = S.d(1), h = S.d(2);
    const double tipLeft = S.d(5) - S.d(3), tipRight = S.d(5) + tw + S.d(4);
    RemoveZone(parts, tipLeft, tipLeft + o.Lost[0], h - S.d(7), h);
    RemoveZone(parts, tipRight - o.Lost[1], tipRight, h - S.d(8), h);
}

void RemoveBottomTipsY(TSectionParts& parts, const TSteelSectionData& S, const TGeneralOutstands& o)
{
    const double tipRight = S.d(5) + S.d(1) + S.d(6);
    RemoveZone(parts, 0, o.Lost[2], 0, S.d(9));
    RemoveZone(parts, tipRight - o.Lost[3], tipRight, 0, S.d(10));
}

} // namespace

TEffectiveProperties GeneralY(const TSteelSectionData& S, double eps)
{
    const double tw = S.d(1), h = S.d(2), d5 = S.d(5);
    const double top = std::max(S.d(7), S.d(8)), bottom = std::max(S.d(9), S.d(10));
    const TGeneralOutstands o = GeneralOutstandLoss(S, eps, S.Welded() ? 0 : tw / 2);
    const double d = h - top - bottom;
    const double dEff = Rho(d / tw, eps, KInternal) * d;

    const TEvaluated gross = Evaluate(GeneralOutlineY(S));
    const double z0 = gross.Zc;

    // Uniform compression: the middle of the web and every outstand's tip.
    TSectionParts compressed = GeneralOutlineY(S);
    RemoveZone(compressed, d5, d5 + tw, bottom + dEff / 2, h - top - dEff / 2);
    RemoveTopTipsY(compressed, S, o);
    RemoveBottomTipsY(compressed, S, o);
    const TEvaluated c = Evaluate(compressed);

    TEffectiveProperties out;
    out.AceffC = std::min(c.Area, gross.Area);
    out.eM = std::fabs(c.Zc - z0);

    const bool centroidInTopFlange = h - z0 < S.d(8);
    // Top in compression.
    TEvaluated caseA = gross;
    if (!(z0 < S.d(8))) {
        const double psi = (bottom - z0) / ((h - z0) - top);
        const TGradientWidths w = WebUnderGradient(d, tw, psi, centroidInTopFlange, eps);
        TSectionParts parts = GeneralOutlineY(S);
        RemoveZone(parts, d5, d5 + tw, h - top - w.be1 - w.removed, h - top - w.be1);
        RemoveTopTipsY(parts, S, o);
        caseA = Evaluate(parts);
    }
    // Bottom in compression.
    TEvaluated caseB = gross;
    if (!(z0 < S.d(10))) {
        const double psi = ((h - z0) - top) / (bottom - z0);
        const TGradientWidths w = WebUnderGradient(d, tw, psi, centroidInTopFlange, eps);
        TSectionParts parts = GeneralOutlineY(S);
        RemoveZone(parts, d5, d5 + tw, bottom + w.be1, bottom + w.be1 + w.removed);
        RemoveBottomTipsY(parts, S, o);
        caseB = Evaluate(parts);
    }
    const TEvaluated& governing = caseA.W < caseB.W ? caseA : caseB;
    out.Area = governing.Area;
    out.Weff = governing.W;
    return out;
}

namespace {

// Turned: p from the top face down to h, q from the tip of the top-left outstand; the web between q = d3 and
// d3 + tw. The right-hand outstands reach `topRight` and `bottomRight` beyond the web.
TSectionParts GeneralOutlineZ(const TSteelSectionData& S, double topRight, double bottomRight)
{
    const double tw = S.d(1), h = S.d(2);
    const double d3 = S.d(3), d5 = S.d(5);
    const double d7 = S.d(7), d8 = S.d(8), d9 = S.d(9), d10 = S.d(10);
    TSectionParts parts;
    parts.AddPolygon({{0, 0},
                      {0, d3 + tw + topRight},
                      {d8, d3 + tw + topRight},
                      {d8, d3 + tw},
                      {h - d10, d3 + tw},
                      {h - d10, d3 + tw + bottomRight},
                      {h, d3 + tw + bottomRight},
                      {h, d3 - d5},
                      {h - d9, d3 - d5},
                      {h - d9, d3},
                      {d7, d3},
                      {d7, 0}});
    return parts;
}

} // namespace

TEffectiveProperties GeneralZ(const TSteelSectionData& S, double eps)
{
    const double tw = S.d(1), h = S.d(2);
    const double d3 = S.d(3), d4 = S.d(4), d5 = S.d(5), d6 = S.d(6);
    const double d7 = S.d(7), d8 = S.d(8), d9 = S.d(9), d10 = S.d(10);
    const double top = std::max(d7, d8), bottom = std::max(d9, d10);
    // About the web the outstands are measured as they stand.
    const TGeneralOutstands o = GeneralOutstandLoss(S, eps, 0);
    const double d = h - top - bottom;
    const double dEff = Rho(d / tw, eps, KInternal) * d;

    const TEvaluated gross = Evaluate(GeneralOutlineZ(S, d4, d6));
    TSectionParts compressed = GeneralOutlineZ(S, d4, d6);
    RemoveZone(compressed, top + dEff / 2, top + d - dEff / 2, d3, d3 + tw);
    RemoveZone(compressed, 0, d7, 0, o.Lost[0]);
    RemoveZone(compressed, 0, d8, d3 + tw + d4 - o.Lost[1], d3 + tw + d4);
    RemoveZone(compressed, h - d9, h, d3 - d5, d3 - d5 + o.Lost[2]);
    RemoveZone(compressed, h - d10, h, d3 + tw + d6 - o.Lost[3], d3 + tw + d6);
    const TEvaluated c = Evaluate(compressed);

    // Bending with the right-hand outstands compressed at their tips, zero stress on the web's centre line.
    const auto keptRight = [&](double width, double t) {
        if (!(width > 0) || !(t > 0))
            return 0.0;
        const double psi = (tw / 2) / (tw / 2 + width);
        return Rho(width / t, eps, KSigmaFreeEdgeCompressed(psi)) * width;
    };
    const TEvaluated bending = Evaluate(GeneralOutlineZ(S, keptRight(d4, d8), keptRight(d6, d10)));
    return {std::min(c.Area, gross.Area), bending.Area, bending.W, std::fabs(c.Zc - gross.Zc)};
}

} // namespace veltrik::effective

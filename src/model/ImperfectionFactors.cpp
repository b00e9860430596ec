#include "model/ImperfectionFactors.h"

#include "model/SteelSectionData.h"
#include "model/SteelSectionRoutinesEN.h"
#include "model/TriangularTube.h"

namespace veltrik {

namespace {

constexpr double CurveA = 0.21;
constexpr double CurveB = 0.34;
constexpr double CurveC = 0.49;
constexpr double CurveD = 0.76;

constexpr int Rolled = 0;
constexpr int ColdFormed = 1;
constexpr int Welded = 2;

// A ratio whose divisor is not positive fails its test: a section without a width or wall has no curve of
// its own and takes the less favourable one.
bool RatioAbove(double num, double den, double limit)
{
    return den > 0 && num / den > limit;
}

bool RatioAtLeast(double num, double den, double limit)
{
    return den > 0 && num / den >= limit;
}

struct TWorkingSize {
    double h = 0;
    double b = 0;
};

// The size at the position of a tapered bar is applied to the dimensions first (shape 20 takes H as its base
// width, shape 13 interpolates its width or takes the one given).
TWorkingSize WorkingSize(const TSteelSectionData& S)
{
    switch (S.Shape) {
    case 10:
    case 11:
        return {S.d(1), 0};
    case 13:
        return {S.d(2), S.d(1)};
    case 20:
        return {HexagonShapeTerm(S.d(1), S.d(3), S.d(2)), S.d(1)};
    default:
        return {S.d(2), 0};
    }
}

// Welded hollow sections: curve b when the wall is slender, curve c otherwise.
double WeldedWallCurve(double width, double thickness)
{
    return RatioAtLeast(width, thickness, 30) ? CurveB : CurveC;
}

TImperfectionFactors HollowSection(int kind, double ratioWidthY, double thicknessY, double ratioWidthZ,
                                   double thicknessZ)
{
    if (kind == Rolled)
        return {CurveA, CurveA};
    if (kind == ColdFormed)
        return {CurveB, CurveB};
    return {WeldedWallCurve(ratioWidthY, thicknessY), WeldedWallCurve(ratioWidthZ, thicknessZ)};
}

TImperfectionFactors IOrH(const TSteelSectionData& S, double h)
{
    const double b = S.d(1), tf = S.d(4);
    if (S.Kind == Welded) {
        if (tf <= 40)
            return {CurveB, CurveC};
        return {CurveC, CurveD};
    }
    if (RatioAbove(h, b, 1.2) && tf <= 40)
        return {CurveA, CurveB};
    if (tf <= 100)
        return {CurveB, CurveC};
    return {CurveD, CurveD};
}

TImperfectionFactors ByShape(const TSteelSectionData& S, const TWorkingSize& w)
{
    switch (S.Shape) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 10:
        return {CurveC, CurveC};
    case 4:
        return IOrH(S, w.h);
    case 9:
        return HollowSection(S.Kind, S.d(1), S.d(4), w.h, S.d(3));
    case 11:
        return S.Kind == Rolled ? TImperfectionFactors{CurveA, CurveA} : TImperfectionFactors{CurveB, CurveB};
    case 13:
        return HollowSection(S.Kind, w.b, S.d(3), w.h, S.d(4));
    case 20:
        return HollowSection(S.Kind, w.b, S.d(2), w.h, S.d(2) / Cos30);
    default: // the general shape, polygons and shapes without a rule
        return {CurveD, CurveD};
    }
}

} // namespace

bool ComputeImperfectionFactors(const TFixedSectionRecord& Rec, const TSectionPosition& Position,
                                TImperfectionFactors& Factors)
{
    if (SectionRoutinesFollowEN())
        return SteelSectionRoutinesEN().ComputeImperfectionFactorsEN(Rec, Position, Factors);
    TSteelSectionData S = ReadSteelSection(Rec);
    ApplyPosition(S, Position, true);
    Factors = ByShape(S, WorkingSize(S));
    return true;
}

} // namespace veltrik

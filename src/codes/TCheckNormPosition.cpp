// The design forces and section values of one position of a check object: what every code's checks read.

#include "codes/TCheckNorm.h"

#include <algorithm>
#include <cmath>

#include "analysis/ResultWorkArrays.h"
#include "base/Errors.h"
#include "base/MainWindowLink.h"
#include "codes/MomentDiagram.h"
#include "model/ByteImage.h"
#include "model/CodeSteelGrades.h"
#include "model/EffectiveProperties.h"
#include "model/ImperfectionFactors.h"
#include "model/NationalCodeDefaults.h"
#include "model/SectionClassification.h"
#include "model/ShapeCentroid.h"
#include "model/ShapeProperties.h"
#include "model/StructureTables.h"
#include "model/TSectie.h"
#include "model/TorsionModulus.h"

namespace veltrik {

namespace {

using RecordOffsets = TFixedSectionRecord;

constexpr int kTextNoWorkBlocks = 32;
constexpr int kTextNoYieldStrength = 33;
// Thickness limits of the grade table (mm) and the reductions above 100 mm (N/mm²).
constexpr double kFirstRangeUpTo = 40.0;
constexpr double kSecondRangeUpTo = 100.0;
constexpr double kReducedRangeUpTo = 250.0;
// The thickness taken where a shape has none of its own.
constexpr double kDefaultThickness = 250.0;
constexpr double kPi = 3.1415926535898;
constexpr double kSmallestUserTorsionModulus = 1e-6;
constexpr double kGivenTorsionModulusAbove = 0.001;
constexpr double kPolygonTorsionModulus = 0.001;
constexpr double kNoTorsionConstant = 1e20;
constexpr double kOpenTorsionParameter = 20.0;
constexpr double kSmallestYieldForLambda = 1e-5;
// Class-4 and torsion values given in the record, in record order.
enum TUserValue { uvAeff, uvWeffY, uvENy, uvAlphaY, uvWt, uvWeffZ, uvENz, uvAlphaZ };

double Real(const TFixedSectionRecord& r, size_t offset)
{
    return Real48ToDouble(byteimage::GetReal48(r.Bytes, offset));
}
double Dimension(const TFixedSectionRecord& r, int k)
{
    return Real(r, RecordOffsets::kDimensions + 6 * (k - 1));
}
double UserValue(const TFixedSectionRecord& r, TUserValue v)
{
    return Real(r, RecordOffsets::kClass4Values + 6 * v);
}
// Stored property k in the order Iy, Wy, WplY, iiY, AVZ, Iz, Wz, WplZ, iiZ, AVY, SS, IT, IW.
double StoredProperty(const TFixedSectionRecord& r, int k)
{
    return Real(r, RecordOffsets::kProperties + 6 * k);
}
int16_t ShapeOf(const TFixedSectionRecord& r)
{
    return byteimage::Get<int16_t>(r.Bytes, RecordOffsets::kShape);
}
bool Computes(const TFixedSectionRecord& r)
{
    return r.Bytes[RecordOffsets::kCompute] != 0;
}

} // namespace

// a / b where a zero divisor would trap in the arithmetic the formulas were written for.
double CheckDivide(double a, double b)
{
    if (b == 0.0) {
        if (a == 0.0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return a / b;
}
double CheckRoot(double a)
{
    if (a < 0.0 || std::isnan(a))
        throw EInvalidOp();
    return std::sqrt(a);
}


void TCheckNorm::PrepareFromWorkBlock()
{
    ForcesFromWorkBlock = true;
    const double* w = BarWorkBlocks ? BarWorkBlock(BarNo) : nullptr;
    if (!w) {
        ShowCheckMessage(MainWindowLink().GetMessageText(kTextNoWorkBlocks));
        return;
    }
    const auto W = [w](int k, int s) { return w[BarWorkForceBase[k] + s]; };
    const int32_t P = Position;
    const auto F = [&](int k) { return Between ? BetweenForce[k] : W(k, P); };
    N = F(0);
    // A tie rod takes no compression.
    if (BarTable[BarNo]->TieRod != 0 && N < 0)
        N = 0;
    Vy = F(1);
    Vz = F(2);
    Mt = F(3);
    My = F(4);
    Mz = F(5);
    MyStart = W(4, 1);
    MyMid = W(4, 6);
    MyEnd = W(4, 11);
    MzStart = W(5, 1);
    MzMid = W(5, 6);
    MzEnd = W(5, 11);
    TStationMoments diagram{};
    MyMaxAbs = 0;
    MzMaxAbs = Between ? std::fabs(BetweenForce[5]) * 1e6 : 0.0;
    for (int s = 1; s <= StationCount; ++s) {
        diagram[static_cast<size_t>(s - 1)] = W(4, s);
        MyMaxAbs = std::max(MyMaxAbs, std::fabs(W(4, s)) * 1e6);
        MzMaxAbs = std::max(MzMaxAbs, std::fabs(W(5, s)) * 1e6);
    }
    MyQuarter = DiagramMomentAt(diagram, kQuarterStation);
    MyThreeQuarter = DiagramMomentAt(diagram, kThreeQuarterStation);
    // Trapezium rule over the ten segments, in kNm x mm.
    MyArea = 0;
    MzArea = 0;
    for (int s = 1; s <= 10; ++s) {
        MyArea += (W(4, s) + W(4, s + 1)) * (L / 10) / 2;
        MzArea += (W(5, s) + W(5, s + 1)) * (L / 10) / 2;
    }
    N *= 1000;
    Vy *= 1000;
    Vz *= 1000;
    for (double* m : {&Mt, &My, &Mz, &MyStart, &MyMid, &MyEnd, &MyQuarter, &MyThreeQuarter, &MzStart, &MzMid, &MzEnd})
        *m *= 1e6;
    if (!MemberMyTaken)
        MemberMy = MemberMomentsOfWorkBlock(BetweenStationPlaces(BarNo));
    // EN 1993-1-1 6.3.3(4): the largest M_z along the member, of whichever of its bars it acts in.
    MzMaxAbs = std::max(MzMaxAbs, MemberMy.MzMaxAbs);
}

void TCheckNorm::PrepareFromGoverning(bool SectionForces)
{
    ForcesFromWorkBlock = false;
    const auto& F = SectionForces ? SectionGoverningForce : StabilityGoverningForce;
    const auto& M = SectionForces ? SectionGoverningEndMoment : StabilityGoverningEndMoment;
    const int32_t P = Position;
    N = F[0][P];
    Vy = F[1][P];
    Vz = F[2][P];
    Mt = F[3][P];
    My = F[4][P];
    Mz = F[5][P];
    MyStart = M[0][P];
    MyEnd = M[1][P];
    MzStart = M[2][P];
    MzEnd = M[3][P];
    const TKeptDiagram& kept = (SectionForces ? SectionGoverningDiagram : StabilityGoverningDiagram)[P];
    if (kept.Known) {
        // The diagram of the combination these forces came with.
        MyMid = kept.MyMid;
        MyQuarter = kept.MyQuarter;
        MyThreeQuarter = kept.MyThreeQuarter;
        MyMaxAbs = kept.MyMaxAbs;
        MzMaxAbs = kept.MzMaxAbs;
        MemberMy = kept.Member;
        return;
    }
    // A stored form keeps the ends alone: the middle of the governing case of the middle station, the
    // quarter points from the parabola through them (the diagram itself under end moments and a uniform
    // load).
    MyMid = F[4][6];
    MyMaxAbs = 0;
    MzMaxAbs = 0;
    for (int s = 1; s <= StationCount; ++s) {
        MyMaxAbs = std::max(MyMaxAbs, std::fabs(F[4][s]));
        MzMaxAbs = std::max(MzMaxAbs, std::fabs(F[5][s]));
    }
    MyQuarter = (3 * MyStart + 6 * MyMid - MyEnd) / 8;
    MyThreeQuarter = (-MyStart + 6 * MyMid + 3 * MyEnd) / 8;
    MemberMy = TMemberMoments{};
}

void TCheckNorm::PreparePosition()
{
    const TFixedSectionRecord& R0 = Section;
    const TBarRecord& bar = *BarTable[BarNo];
    const int shape = ShapeOf(R0);
    TShapeDimensionValues d{};
    for (int k = 1; k <= 10; ++k)
        d[k - 1] = Dimension(R0, k);
    const auto D = [&d](int k) { return d[k - 1]; };
    const TFixedMaterialRecord material = [&R0] {
        TFixedMaterialRecord m;
        std::copy_n(R0.Bytes.begin() + RecordOffsets::kMaterial, TFixedMaterialRecord::kSize, m.Bytes.begin());
        return m;
    }();
    const double modulus = Real48ToDouble(byteimage::GetReal48(material.Bytes, TFixedMaterialRecord::kValues));
    const double poisson = Real48ToDouble(byteimage::GetReal48(material.Bytes, TFixedMaterialRecord::kValues + 6));

    E = CheckDivide(modulus / 1000, GammaM1);
    G = CheckDivide(E, (poisson + 1) * 2);

    switch (shape) {
    case 1:
        B = D(1), H = D(2), Tf = D(2), Tw = D(1);
        break;
    case 2:
    case 3:
        B = D(3), H = D(2), Tf = D(4), Tw = D(1);
        break;
    case 4:
        B = D(1), H = D(2), Tf = D(4), Tw = D(3), R = D(5);
        break;
    case 5:
        B = std::min(D(3) + D(1) + D(4), D(5) + D(1) + D(6)), H = D(2);
        Tf = std::min({D(7), D(8), D(9), D(10)}), Tw = D(1);
        break;
    case 6:
        B = D(1), H = D(2), Tf = D(3), Tw = D(3), R = D(4);
        break;
    case 7:
        B = std::min(D(3) + D(1), D(5) + D(1)), H = D(2), Tf = std::min(D(4), D(6)), Tw = D(1);
        break;
    case 8:
        B = D(1), H = D(2), Tf = D(4), Tw = D(3), R = D(5);
        break;
    case 9:
        B = D(1), H = D(2), Tf = D(4), Tw = 2 * D(3);
        break;
    case 10:
        B = D(1), H = D(1), Tf = D(1), Tw = D(1);
        break;
    case 11:
        B = D(1), H = D(1), Tf = D(2), Tw = 2 * D(2);
        break;
    case 13:
        B = D(1), H = D(2), Tf = D(3), Tw = 2 * D(4), R = D(5);
        break;
    case 20:
        B = D(1), H = D(1), Tf = D(2), Tw = D(2);
        break;
    default:
        break; // no outline values of their own
    }

    Tapered = bar.Tapered != 0;
    TShapeProperties p;
    double first = CentroidZ;
    double second = CentroidY;
    if (Tapered) {
        const double h1 = bar.TaperStart;
        const double h2 = bar.TaperEnd;
        HMax = std::max(h1, h2);
        H = h1 + (Position - 1) * (h2 - h1) / 10;
        p = ComputeShapeProperties(shape, d, true, H, Position);
        ComputeCentroid(shape, d, true, H, first, second);
    } else {
        HMax = H;
        if (byteimage::GetShortString(R0.Bytes, RecordOffsets::kGroupName, RecordOffsets::kGroupNameLength) == "@P@" &&
            Computes(R0)) {
            p = ComputeShapeProperties(shape, d, false, H, 1);
        } else {
            p.A = Real(R0, RecordOffsets::kA);
            p.Iy = StoredProperty(R0, 0);
            p.Wy = StoredProperty(R0, 1);
            p.WplY = StoredProperty(R0, 2);
            p.AVZ = StoredProperty(R0, 4);
            p.Iz = StoredProperty(R0, 5);
            p.Wz = StoredProperty(R0, 6);
            p.WplZ = StoredProperty(R0, 7);
            p.AVY = StoredProperty(R0, 9);
            p.IT = StoredProperty(R0, 11);
            p.IW = StoredProperty(R0, 12);
        }
        ComputeCentroid(shape, d, false, H, first, second);
    }
    CentroidZ = first;
    CentroidY = second;
    // The imperfection factors take the record's own dimensions; the shear areas and the torsion values
    // those of the position.
    TShapeDimensionValues at = d;
    if (Tapered) {
        if (shape >= 1 && shape <= 9)
            at[1] = H;
        else if (shape == 10 || shape == 11 || shape == 20)
            at[0] = H;
        else if (shape == 13) {
            at[0] = d[0] + (d[5] - d[0]) * (Position - 1) / 10;
            at[1] = d[1] + (d[6] - d[1]) * (Position - 1) / 10;
        }
    }
    const auto Dp = [&at](int k) { return at[k - 1]; };

    A = p.A;
    Iy = p.Iy;
    Iz = p.Iz;
    It = p.IT;
    Iw = p.IW;
    Avy = p.AVY;
    Avz = p.AVZ;
    DetermineYieldStrength();
    WplY = p.WplY;
    WelY = p.Wy;
    WplZ = p.WplZ;
    WelZ = p.Wz;
    ClassifySection();
    ComputeEffectiveSection();
    AvzSection = Avz;

    switch (shape) {
    case 1:
        AvzShape = 2.0 / 3 * A;
        break;
    case 2:
    case 3:
        AvzShape = 2.0 / 3 * Dp(1) * Dp(2);
        break;
    case 4:
        AvzShape = 0.58 * std::sqrt(3.0) * (Dp(2) - 2 * Dp(4)) * Dp(3);
        break;
    case 5:
    case 7:
        AvzShape = 2.0 / 3 * Dp(1) * Dp(2);
        break;
    case 6:
    case 8:
        AvzShape = 2.0 / 3 * Dp(3) * Dp(2);
        break;
    case 9:
    case 13:
        AvzShape = CheckDivide(Dp(2), Dp(1) + Dp(2)) * A;
        break;
    case 10:
    case 11:
    case 20:
        AvzShape = 0.5 * A;
        break;
    case 12:
        AvzShape = Avz;
        break;
    default:
        break;
    }
    AvySection = Avy;
    switch (shape) {
    case 1:
        AvyShape = 2.0 / 3 * A;
        break;
    case 2:
    case 3:
        AvyShape = 2.0 / 3 * Dp(3) * Dp(4);
        break;
    case 4:
        AvyShape = 4.0 / 3 * Dp(1) * Dp(4);
        break;
    case 5:
        AvyShape =
            2.0 / 3 *
            ((Dp(3) + Dp(1) + Dp(4)) * std::min(Dp(7), Dp(8)) + (Dp(5) + Dp(1) + Dp(6)) * std::min(Dp(9), Dp(10)));
        break;
    case 6:
        AvyShape = 2.0 / 3 * Dp(3) * Dp(1);
        break;
    case 7:
        AvyShape = 2.0 / 3 * ((Dp(3) + Dp(1)) * Dp(4) + (Dp(5) + Dp(1)) * Dp(6));
        break;
    case 8:
        AvyShape = 2.0 / 3 * 2 * Dp(1) * Dp(4);
        break;
    case 9:
    case 13:
        AvyShape = CheckDivide(Dp(1), Dp(1) + Dp(2)) * A;
        break;
    case 10:
    case 11:
    case 20:
        AvyShape = 0.5 * A;
        break;
    case 12:
        AvyShape = Avy;
        break;
    default:
        break;
    }

    const double userWt = UserValue(R0, uvWt);
    if (userWt >= kSmallestUserTorsionModulus && !Computes(R0))
        Wt = userWt;
    else if (shape == 12)
        Wt = kPolygonTorsionModulus;
    else
        ComputeTorsionModulus(BarNo, Position, Wt);
    WtCopy = Wt;
    WtPl = Wt;
    SectionConst1 = SectionConst2 = SectionConst3 = kNoTorsionConstant;
    // Warping parameter of open thin-walled sections; 20 where warping does not matter.
    const auto kappa = [this] {
        const double EIw = E * Iw;
        if (EIw == 0)
            return kOpenTorsionParameter;
        return CheckRoot(CheckDivide(G * It, EIw)) * L;
    };
    switch (shape) {
    case 1: {
        const double alpha = std::max(Dp(1), Dp(2));
        const double beta = std::min(Dp(1), Dp(2));
        WtPl = (3 - CheckDivide(beta, alpha)) * 0.5 * (0.6 * CheckDivide(beta, alpha) + 1) * Wt;
        TorsionParameter = kOpenTorsionParameter;
        break;
    }
    case 2:
    case 3:
        WtPl = ((Dp(2) - Dp(4)) * Dp(1) * Dp(1) / 2 + Dp(3) * Dp(4) * Dp(4) / 2) * 1.1;
        TorsionParameter = kOpenTorsionParameter;
        break;
    case 4:
        Wt = CheckDivide((Dp(2) - 2 * Dp(4)) * std::pow(Dp(3), 3) + 2 * Dp(1) * std::pow(Dp(4), 3),
                    3 * std::max(Dp(3), Dp(4))) *
             1.3;
        WtPl = Dp(1) * Dp(4) * Dp(4) + (Dp(2) - 2 * Dp(4)) * Dp(3) * Dp(3) / 2;
        SectionConst1 = (Dp(2) - Dp(4)) * Dp(4) * Dp(1);
        SectionConst2 = SectionConst1 * 2 / 3;
        TorsionParameter = kappa();
        break;
    case 6:
        WtPl = ((Dp(1) - Dp(3)) * Dp(3) * Dp(3) / 2 + Dp(2) * Dp(3) * Dp(3) / 2) * 1.1;
        TorsionParameter = kOpenTorsionParameter;
        break;
    case 8:
        WtPl = ((Dp(2) - 2 * Dp(4)) * Dp(3) * Dp(3) / 2 + Dp(1) * Dp(4) * Dp(4)) * 1.1;
        SectionConst1 = (Dp(2) - Dp(4)) * Dp(1) * Dp(4);
        SectionConst2 = SectionConst1 * 2 / 3;
        TorsionParameter = kappa();
        break;
    case 9:
        Wt = (Dp(1) - Dp(3)) * (Dp(2) - Dp(4)) * 2 * std::min(Dp(3), Dp(4));
        WtPl = Wt;
        TorsionParameter = kOpenTorsionParameter;
        break;
    case 10:
        WtPl = 4.0 / 3 * Wt;
        TorsionParameter = kOpenTorsionParameter;
        break;
    case 11:
        Wt = (Dp(1) - Dp(2)) * (Dp(1) - Dp(2)) * 1.5707963267949 * Dp(2);
        WtPl = Wt;
        TorsionParameter = kOpenTorsionParameter;
        break;
    case 13: {
        const double rm = (Dp(8) + Dp(5)) / 2;
        const double Am = (Dp(1) - Dp(4)) * (Dp(2) - Dp(3)) - 0.8584073464102 * rm * rm;
        Wt = 2 * Am * std::min(Dp(3), Dp(4));
        WtPl = Wt;
        TorsionParameter = kOpenTorsionParameter;
        break;
    }
    case 20: {
        const double c = Dp(1) - 2 * (Dp(3) + Dp(2));
        const double f = Dp(3) + Dp(2) / 2;
        const double Ah = (std::sqrt(3.0) / 4) * c * c + 3 * c * f + kPi * f * f;
        Wt = 2 * Ah * Dp(2);
        WtPl = Wt;
        TorsionParameter = kOpenTorsionParameter;
        break;
    }
    default:
        break; // TorsionParameter keeps its value
    }
    if (!Computes(R0) && userWt > kGivenTorsionModulusAbove) {
        Wt = userWt;
        WtPl = Wt;
        TorsionParameter = kOpenTorsionParameter;
    }
    if (TorsionParameter <= 0.7)
        TorsionBlend = 0;
    else if (TorsionParameter >= 15)
        TorsionBlend = 1;
    else
        TorsionBlend = (TorsionParameter - 0.7) / 14.3;

    TImperfectionFactors factors{AlphaY, AlphaZ};
    ComputeImperfectionFactors(R0, TSectionPosition{Tapered, H, B}, factors);
    AlphaY = factors.AlphaY;
    AlphaZ = factors.AlphaZ;
    if (!Computes(R0)) {
        if (UserValue(R0, uvAlphaY) > 0)
            AlphaY = UserValue(R0, uvAlphaY);
        if (UserValue(R0, uvAlphaZ) > 0)
            AlphaZ = UserValue(R0, uvAlphaZ);
    }
    Lambda1 = std::fabs(Fyd) > kSmallestYieldForLambda ? kPi * CheckRoot(CheckDivide(E, Fyd)) : 1.0;
    LambdaY = CheckDivide(Ly, CheckRoot(CheckDivide(Iy, A)));
    LambdaZ = CheckDivide(Lz, CheckRoot(CheckDivide(Iz, A)));
    LambdaRelY = CheckDivide(LambdaY, Lambda1);
    LambdaRelZ = CheckDivide(LambdaZ, Lambda1);
    AuxValue1 = 0;
    AuxValue2 = 0;
}

double PlateThicknessForYield(const TFixedSectionRecord& r, double HMax, double Default)
{
    const auto D = [&r](int k) { return Dimension(r, k); };
    switch (ShapeOf(r)) {
    case 1:
        return std::min(HMax, D(1));
    case 2:
    case 3:
        return std::max(D(1), D(4));
    case 4:
    case 8:
    case 9:
    case 13:
        return std::max(D(3), D(4));
    case 5:
        return std::max({D(1), D(7), D(8), D(9), D(10)});
    case 6:
        return D(3);
    case 7:
        return std::max({D(1), D(4), D(6)});
    case 10:
        return D(1);
    case 11:
    case 20:
        return D(2);
    default:
        return Default;
    }
}

void TCheckNorm::DetermineYieldStrength()
{
    const TFixedSectionRecord& r = Section;
    double t = PlateThicknessForYield(r, HMax, kDefaultThickness);
    // A general section names its own governing thickness, or else its smaller extent.
    if (const TSectie* section = ShapeOf(r) == 12 ? BarTable[BarNo]->SectionObject : nullptr) {
        t = section->GetThicknessForFy();
        if (t < 0) {
            const double extentY = section->GetExtent(true, false, true) - section->GetExtent(true, true, true);
            const double extentZ = section->GetExtent(false, false, true) - section->GetExtent(false, true, true);
            t = std::min(extentY, extentZ);
        }
    }
    const int grade = byteimage::Get<int16_t>(r.Bytes, RecordOffsets::kSteelGrade);
    const TSteelGradeRecord row =
        grade >= 1 && grade <= SteelGradeCount ? SteelGradeTable[grade - 1] : TSteelGradeRecord{};
    if (GradeFamily() != TGradeFamily::European && TakeCodeGrade(row.GetName(), t))
        return;
    const double fyThin = row.Fy1;
    if (t <= kFirstRangeUpTo)
        Fy = fyThin;
    else if (t <= kSecondRangeUpTo)
        Fy = row.Fy2;
    else if (t <= kReducedRangeUpTo)
        Fy = fyThin - (fyThin < 240 ? 60 : fyThin < 280 ? 70 : 80);
    else
        // Beyond the thicknesses the grade table covers there is no yield strength: keeping the previous
        // one would check this section with another section's strength.
        Fy = 0;
    if (Fy == 0)
        ShowCheckMessage(MainWindowLink().GetMessageText(kTextNoYieldStrength));
    Fyd = CheckDivide(Fy, GammaM1);
}

bool TCheckNorm::TakeCodeGrade(const std::string& RowName, double t)
{
    const TGradeFamily family = GradeFamily();
    const std::string materialName = byteimage::GetShortString(
        Section.Bytes, RecordOffsets::kMaterial + TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength);
    const TCodeSteelGrade* grade = FindCodeSteelGrade(family, RowName);
    if (!grade)
        grade = FindCodeSteelGrade(family, materialName);
    if (!grade) {
        // Not silently another strength: the engineer learns that the grade table's own values are taken.
        NoticeUnknownSteelGrade(RowName.empty() ? materialName : RowName);
        return false;
    }
    double fy = 0, fu = 0;
    Fy = CodeGradeStrength(*grade, t, ShapeOf(Section) == shape::kCircularHollow, fy, fu) ? fy : 0;
    if (Fy == 0)
        ShowCheckMessage(MainWindowLink().GetMessageText(kTextNoYieldStrength));
    Fyd = CheckDivide(Fy, GammaM1);
    // The standard's own moduli, in the place of the material's, with the same material factor.
    E = CheckDivide(grade->E, GammaM1);
    G = CheckDivide(grade->G, GammaM1);
    return true;
}

void TCheckNorm::ClassifySection()
{
    const uint8_t imposedY = Section.Bytes[RecordOffsets::kImposedClassY];
    const uint8_t imposedZ = Section.Bytes[RecordOffsets::kImposedClassZ];
    TSectionClasses classes{ClassY, ClassZ};
    if (imposedY == 0 || imposedZ == 0)
        ComputeSectionClasses(Section, TSectionPosition{Tapered, H, 0}, TSectionForces{N, My, Mz}, classes);
    if (imposedY > 0)
        classes.ClassY = imposedY;
    if (imposedZ > 0)
        classes.ClassZ = imposedZ;
    ClassY = classes.ClassY;
    ClassZ = classes.ClassZ;
}

void TCheckNorm::ComputeEffectiveSection()
{
    const TFixedSectionRecord& r = Section;
    const uint8_t imposedY = r.Bytes[RecordOffsets::kImposedClassY];
    const uint8_t imposedZ = r.Bytes[RecordOffsets::kImposedClassZ];
    const bool computes = Computes(r);
    const TSectionPosition at{Tapered, H, B};

    double area = A;
    double modulus = WelY;
    double shift = 0;
    if (ClassY == 4 && (imposedY == 0 || computes)) {
        TEffectiveProperties props{A, A, WelY, 0};
        ComputeEffectivePropertiesY(r, at, props);
        // Aeff is the area under uniform compression, like the effective area a section may give.
        area = props.AceffC;
        modulus = props.Weff;
        shift = props.eM;
    } else if (imposedY == 4 && !computes) {
        area = UserValue(r, uvAeff);
        modulus = UserValue(r, uvWeffY);
        shift = UserValue(r, uvENy);
    }
    Aeff = area;
    WeffY = modulus;
    AvyEff = Avy;
    ENy = shift;

    const bool givenY = imposedY == 4 && !computes;
    if (ClassZ == 4 && (imposedZ == 0 || computes)) {
        TEffectiveProperties props{A, A, WelZ, 0};
        ComputeEffectivePropertiesZ(r, at, props);
        if (!givenY)
            area = props.AceffC;
        modulus = props.Weff;
        shift = props.eM;
    } else if (imposedZ == 4 && !computes) {
        area = UserValue(r, uvAeff);
        modulus = UserValue(r, uvWeffZ);
        shift = UserValue(r, uvENz);
    } else {
        modulus = WelZ;
        shift = 0;
    }
    Aeff = area;
    WeffZ = modulus;
    AvzEff = Avz;
    ENz = shift;
}

} // namespace veltrik

#include <algorithm>
#include <cmath>

#include "analysis/ResultWorkArrays.h"
#include "base/Errors.h"
#include "codes/BetweenStationPlaces.h"
#include "codes/MomentDiagram.h"
#include "codes/SteelCheckEC3Env.h"
#include "model/BarGeometry.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/EffectiveProperties.h"
#include "model/ImperfectionFactors.h"
#include "model/MemberLength.h"
#include "model/NationalCodeDefaults.h"
#include "model/SectionClassification.h"
#include "model/ShapeProperties.h"
#include "model/StructureTables.h"
#include "model/TSectie.h"
#include "model/TorsionModulus.h"

namespace veltrik {

namespace {

using RecordOffsets = TFixedSectionRecord;

// The station arrays of BarResultBlocks (element base + s).
constexpr int32_t kSectionRatio = 659;
constexpr int32_t kStabilityRatio = 670;
constexpr int32_t kPsiY = 725;
constexpr int32_t kPsiZ = 736;
constexpr int32_t kDiagram = 747;
constexpr int32_t kCleared = 758;
constexpr int32_t kBucklingN = 791;
constexpr int32_t kLtbMy = 802;
constexpr int32_t kInteractionN = 813;
constexpr int32_t kInteractionMy = 824;
constexpr int32_t kInteractionMz = 857;
constexpr int32_t kBucklingRatio = 868;
constexpr int32_t kLtbRatio = 879;
constexpr int32_t kInteractionRatio = 890;

// Class-4 and torsion values given in the record, in record order.
enum TUserValue { uvAeff, uvWeffY, uvENy, uvAlphaY, uvWt, uvWeffZ, uvENz, uvAlphaZ };

double Real(const TFixedSectionRecord& r, size_t offset)
{
    return Real48ToDouble(byteimage::GetReal48(r.Bytes, offset));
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

const TBarRecord& BarOf(int32_t Bar)
{
    const TBarRecord* bar = BarOfTable(Bar);
    if (!bar)
        throw std::out_of_range("no bar " + std::to_string(Bar));
    return *bar;
}

// Whether the thickest plate of the section lies above 40 mm, where the grade's second yield strength holds.
bool ThickPlates(const TFixedSectionRecord& r, const TSectie* object)
{
    const auto d = [&r](int k) { return RecordDimension(r, k) > 40; };
    switch (RecordShape(r)) {
    case 1:
        return d(1) && d(2);
    case 2:
    case 3:
        return d(1) || d(4);
    case 4:
    case 8:
        return d(4);
    case 5:
        return d(1) || d(7) || d(8) || d(9) || d(10);
    case 6:
        return d(3);
    case 9:
    case 13:
        return d(3) && d(4);
    case 10:
        return d(1);
    case 11:
    case 20:
        return d(2);
    case 12:
        return (object ? object->GetThicknessForFy() : -1) > 40;
    default:
        return false;
    }
}

// A length of the bar record in m (negative: a factor on the system length of that kind) in mm.
double LengthOf(int32_t Bar, double stored, int32_t kind)
{
    return stored < 0 ? 1000 * -stored * MemberLength(Bar, kind) : 1000 * stored;
}

double* ResultsOf(int32_t Bar)
{
    return BarResultBlocks ? BarResultBlock(Bar) : nullptr;
}

} // namespace

TSteelStationValues SteelStationValuesOfBar(int32_t Bar, int32_t s, double N, double My, double Mz)
{
    const TBarRecord& bar = BarOf(Bar);
    const TFixedSectionRecord& r = bar.Section;
    const int16_t shape = static_cast<int16_t>(RecordShape(r));
    const bool computes = r.Bytes[RecordOffsets::kCompute] != 0;
    const bool tapered = bar.Tapered != 0;
    TSteelStationValues S;
    S.Shape = shape;
    S.Dim3 = RecordDimension(r, 3);
    S.Dim4 = RecordDimension(r, 4);

    double h = 0;
    if (tapered) {
        h = bar.TaperStart + (s - 1) * (bar.TaperEnd - bar.TaperStart) / 10;
        const TShapeProperties p =
            ComputeShapeProperties(shape, DimensionValues(RecordDimensions(r)), true, h, s, TShapeProperties{});
        S.A = p.A;
        S.WelY = p.Wy;
        S.WplY = p.WplY;
        S.AvZ = p.AVZ;
        S.WelZ = p.Wz;
        S.WplZ = p.WplZ;
        S.AvY = p.AVY;
        S.IY = p.Iy;
        S.IZ = p.Iz;
        S.It = p.IT;
        S.Iw = p.IW;
        S.RadiusY = p.iiY;
        S.RadiusZ = p.iiZ;
        S.RadiusU = p.iiU;
        S.RadiusV = p.iiV;
    } else {
        S.A = Real(r, RecordOffsets::kA);
        S.IY = StoredProperty(r, 0);
        S.WelY = StoredProperty(r, 1);
        S.WplY = StoredProperty(r, 2);
        S.RadiusY = StoredProperty(r, 3);
        S.AvZ = StoredProperty(r, 4);
        S.IZ = StoredProperty(r, 5);
        S.WelZ = StoredProperty(r, 6);
        S.WplZ = StoredProperty(r, 7);
        S.RadiusZ = StoredProperty(r, 8);
        S.AvY = StoredProperty(r, 9);
        S.It = StoredProperty(r, 11);
        S.Iw = StoredProperty(r, 12);
        S.RadiusU = Real(r, RecordOffsets::kiiU);
        S.RadiusV = Real(r, RecordOffsets::kiiV);
    }
    S.FabricationKind = StoredProperty(r, 10);

    // Torsion modulus.
    const double givenWt = UserValue(r, uvWt);
    if (givenWt >= 1e-6 && !computes)
        S.Wt = givenWt;
    else if (shape == 11)
        S.Wt = S.WelY + S.WelZ;
    else if (shape == 12)
        S.Wt = 0.001;
    else
        ComputeTorsionModulus(Bar, s, S.Wt);

    // Classes: computed unless both are imposed; an imposed class replaces the computed one.
    const int imposedY = r.Bytes[RecordOffsets::kImposedClassY], imposedZ = r.Bytes[RecordOffsets::kImposedClassZ];
    TSectionPosition pos;
    pos.Tapered = tapered;
    pos.H = h;
    TSectionClasses classes{imposedY, imposedZ};
    if (imposedY == 0 || imposedZ == 0)
        ComputeSectionClasses(r, pos, TSectionForces{N * 1000, My * 1e6, Mz * 1e6}, classes);
    S.ClassY = imposedY != 0 ? imposedY : classes.ClassY;
    S.ClassZ = imposedZ != 0 ? imposedZ : classes.ClassZ;

    // Class-4 effective values: given in the record when imposed and not computed, else computed. A tapered
    // rounded tube (shape 13) also varies in width, from dimension 1 at the start to dimension 6 at the end:
    // its effective section is the one of the station's width.
    TSectionPosition effectivePos = pos;
    if (tapered && shape == 13)
        effectivePos.B = RecordDimension(r, 1) + (s - 1) * (RecordDimension(r, 6) - RecordDimension(r, 1)) / 10;
    S.SetGrossEffectiveValues();
    if (imposedY == 4 && !computes) {
        S.Aeff = UserValue(r, uvAeff);
        S.WeffY = UserValue(r, uvWeffY);
        S.ENy = UserValue(r, uvENy);
    }
    if (imposedZ == 4 && !computes) {
        S.Aeff = UserValue(r, uvAeff);
        S.WeffZ = UserValue(r, uvWeffZ);
        S.ENz = UserValue(r, uvENz);
    }
    if (S.ClassY == 4 && (imposedY == 0 || computes)) {
        TEffectiveProperties p = GrossEffectiveProperties(r, false);
        if (ComputeEffectivePropertiesY(r, effectivePos, p)) {
            S.Aeff = p.AceffC;
            S.WeffY = p.Weff;
            S.ENy = p.eM;
        }
    }
    if (S.ClassZ == 4 && (imposedZ == 0 || computes)) {
        TEffectiveProperties p = GrossEffectiveProperties(r, true);
        if (ComputeEffectivePropertiesZ(r, effectivePos, p)) {
            S.Aeff = p.AceffC;
            S.WeffZ = p.Weff;
            S.ENz = p.eM;
        }
    }

    // Yield strength by the governing thickness, partial factors, modulus.
    const int grade = byteimage::Get<int16_t>(r.Bytes, RecordOffsets::kSteelGrade);
    const TSteelGradeRecord g =
        grade >= 1 && grade <= SteelGradeCount ? SteelGradeTable[grade - 1] : TSteelGradeRecord{};
    S.Fy = ThickPlates(r, bar.SectionObject) ? g.Fy2 : g.Fy1;
    S.GammaM0 = SteelPartialFactors[0];
    S.GammaM1 = SteelPartialFactors[1];
    S.E = Real(r, RecordOffsets::kMaterial + TFixedMaterialRecord::kValues) / 1000;

    // Lengths.
    S.Ly = LengthOf(Bar, bar.BucklingLengthY, 1);
    S.Lz = LengthOf(Bar, bar.BucklingLengthZ, 2);
    S.LltPos = LengthOf(Bar, bar.LateralLengthPositive, 3);
    S.LltNeg = LengthOf(Bar, bar.LateralLengthNegative, 4);
    S.K = bar.LateralFactorK;
    S.Kw = bar.LateralFactorKw;

    // Imperfection factors: the curves of the section, a positive given value where not computed.
    TImperfectionFactors f{S.AlphaY, S.AlphaZ};
    ComputeImperfectionFactors(r, pos, f);
    S.AlphaY = f.AlphaY;
    S.AlphaZ = f.AlphaZ;
    if (!computes) {
        if (UserValue(r, uvAlphaY) > 0)
            S.AlphaY = UserValue(r, uvAlphaY);
        if (UserValue(r, uvAlphaZ) > 0)
            S.AlphaZ = UserValue(r, uvAlphaZ);
    }
    return S;
}

void RecomputeSectionRecordProperties(TFixedSectionRecord& Section)
{
    const TShapeProperties p = ComputeShapeProperties(RecordShape(Section), DimensionValues(RecordDimensions(Section)),
                                                      false, 0.0, 1, TShapeProperties{});
    const auto put = [&Section](size_t offset, double v) {
        byteimage::PutReal48(Section.Bytes, offset, DoubleToReal48(v));
    };
    put(RecordOffsets::kA, p.A);
    const double stored[] = {p.Iy, p.Wy, p.WplY, p.iiY, p.AVZ, p.Iz, p.Wz, p.WplZ, p.iiZ, p.AVY};
    for (int k = 0; k < 10; ++k)
        put(RecordOffsets::kProperties + 6 * k, stored[k]);
    put(RecordOffsets::kProperties + 6 * 11, p.IT);
    put(RecordOffsets::kProperties + 6 * 12, p.IW);
    put(RecordOffsets::kIU, p.IU);
    put(RecordOffsets::kiiU, p.iiU);
    put(RecordOffsets::kIV, p.IV);
    put(RecordOffsets::kiiV, p.iiV);
    put(RecordOffsets::kG, Real(Section, RecordOffsets::kMaterial + TFixedMaterialRecord::kValues + 12) * p.A / 10000);
}

double CheckSteelSectionAtStation(int32_t Bar, int32_t s, double N, double Vy, double Vz, double Mt, double My,
                                  double Mz)
{
    const bool tie = BarOf(Bar).TieRod != 0;
    if (tie && N < 0)
        N = 0;
    const TSteelStationValues S = SteelStationValuesOfBar(Bar, s, N, My, Mz);
    return CheckSteelSectionValues(SteelDesign.SteelWorkBlock, S, s, SteelDesign.SteelCombination, tie, N, Vy, Vz, Mt,
                                   My, Mz);
}

namespace {

// The ratios of the sixteen groups of a block, in the order of SteelDesign.CheckPlaces.
std::array<double, TSteelDesignState::CheckGroupCount> GroupRatios(const TSteelResultBlock& b)
{
    return {b.TensionGroup.Ratio,          b.CompressionGroup.Ratio,       b.BendingYGroup.Ratio,
            b.BendingZGroup.Ratio,         b.ShearZGroup.Ratio,            b.ShearYGroup.Ratio,
            b.BendingShearYGroup.Ratio,    b.BendingShearZGroup.Ratio,     b.AxialBendingGroup.Ratio,
            b.AxialBendingShearGroup.Ratio, b.TorsionGroup.Ratio,           b.BucklingYGroup.Ratio,
            b.BucklingZGroup.Ratio,        b.LateralTorsionalGroup.Ratio,  b.BucklingInteractionGroup.Ratio,
            b.LtbInteractionGroup.Ratio};
}

// The groups of the working block that took a new governing case since Before was taken: their place is
// Place (mm from the start node; below 0 at the station itself).
void KeepCheckPlaces(int32_t Bar, const std::array<double, TSteelDesignState::CheckGroupCount>& Before, double Place)
{
    if (Bar < 1 || Bar > SteelResultTableSize)
        return;
    auto& places = SteelDesign.CheckPlaces;
    if (places.size() <= static_cast<size_t>(Bar)) {
        std::array<double, TSteelDesignState::CheckGroupCount> none;
        none.fill(-1);
        places.resize(static_cast<size_t>(Bar) + 1, none);
    }
    const auto after = GroupRatios(SteelDesign.SteelWorkBlock);
    for (size_t k = 0; k < after.size(); ++k)
        if (after[k] != Before[k])
            places[static_cast<size_t>(Bar)][k] = Place;
}

} // namespace

void CheckSteelBarResistance(int32_t Bar)
{
    const double* w = BarWorkBlocks ? BarWorkBlock(Bar) : nullptr;
    double* res = ResultsOf(Bar);
    if (!w)
        return;
    const auto F = [w](int k, int s) { return w[BarWorkForceBase[k] + s]; };
    const auto check = [&](int32_t s, const double (&f)[6], double Place) {
        const auto before = GroupRatios(SteelDesign.SteelWorkBlock);
        const double r = CheckSteelSectionAtStation(Bar, s, f[0], f[1], f[2], f[3], f[4], f[5]);
        KeepCheckPlaces(Bar, before, Place);
        if (res && r > res[kSectionRatio + s])
            res[kSectionRatio + s] = r;
    };
    for (int32_t s = 1; s <= 11; ++s) {
        const double f[6] = {F(0, s), F(1, s), F(2, s), F(3, s), F(4, s), F(5, s)};
        check(s, f, -1);
    }
    // Where the moment between two stations passes both (a point load between them, the top of a curved
    // stretch), that place is checked too, for the station nearer to it: the summary and the note read it.
    for (const TBetweenStationPlace& place : BetweenStationPlaces(Bar))
        check(place.NearStation, place.Force, place.At);
}

double CheckSteelStabilityAtStation(int32_t Bar, int32_t s, double& BucklingRatio, double N, double, double, double,
                                    double My, double Mz, double& LtbRatio, double& InteractionRatio)
{
    const bool tie = BarOf(Bar).TieRod != 0;
    if (tie && N < 0)
        N = 0;
    TSteelStationValues S = SteelStationValuesOfBar(Bar, s, N, My, Mz);
    // An angle without a radius about its minor axis gets its properties recomputed once.
    if (S.Shape == 6 && std::fabs(S.RadiusV) < 1e-10 && !BarOf(Bar).Tapered &&
        BarOf(Bar).Section.Bytes[RecordOffsets::kCompute] != 0) {
        TFixedSectionRecord& own = BarTable[Bar]->Section;
        RecomputeSectionRecordProperties(own);
        S.RadiusU = Real(own, RecordOffsets::kiiU);
        S.RadiusV = Real(own, RecordOffsets::kiiV);
    }
    if (S.Shape == 6 && S.RadiusV == 0)
        throw EMathError("Bar " + std::to_string(Bar) +
                         ": the angle section has no radius of gyration about its minor axis and cannot be checked.");
    TSteelStabilityRatios out;
    const double R = CheckSteelStabilityValues(SteelDesign.SteelWorkBlock, S, s, SteelDesign.SteelCombination, tie,
                                               SteelDesign.SteelC1, SteelDesign.SteelEndMomentRatioY,
                                               SteelDesign.SteelEndMomentRatioZ, N, My, Mz, out);
    BucklingRatio = out.Buckling;
    LtbRatio = out.Ltb;
    InteractionRatio = out.Interaction;
    return R;
}

namespace {

// C1 of station s of Bar from the M_y diagram of its member (the restraint spacings along the member).
void StationSteelC1(int32_t Bar, int32_t s, const TMemberDiagram& Member)
{
    const TBarRecord& bar = BarOf(Bar);
    SteelDesign.SteelC1 = ComputeStationSteelC1(bar.LateralFactorK, Member.Length, bar.LateralLengthPositive,
                                                bar.LateralLengthNegative, MemberStation(Member, s), Member.M);
}

} // namespace

void CheckSteelStabilityOfBar(int32_t Bar)
{
    const double* w = BarWorkBlocks ? BarWorkBlock(Bar) : nullptr;
    double* res = ResultsOf(Bar);
    if (!w || !res)
        return;
    const auto F = [w](int k, int s) { return w[BarWorkForceBase[k] + s]; };
    SteelDesign.SteelEndMomentRatioY = SteelEndMomentRatio(F(4, 1), F(4, 11));
    SteelDesign.SteelEndMomentRatioZ = SteelEndMomentRatio(F(5, 1), F(5, 11));
    const TMemberDiagram member = MemberMomentDiagram(Bar);
    const std::array<double, 11>& diagram = member.M;
    SteelDesign.MemberDiagramBar = Bar;
    SteelDesign.MemberDiagramCombination = SteelDesign.SteelCombination;
    SteelDesign.MemberDiagram = diagram;
    // The checks of station s with the forces f, read at Place (below 0: the station itself).
    const auto check = [&](int32_t s, const double (&f)[6], double Place) {
        const double B1 = res[kBucklingRatio + s], B2 = res[kLtbRatio + s], B3 = res[kInteractionRatio + s];
        StationSteelC1(Bar, s, member);
        res[kCleared + s] = 0;
        double b = 0, t = 0, i = 0;
        const auto before = GroupRatios(SteelDesign.SteelWorkBlock);
        const double r = CheckSteelStabilityAtStation(Bar, s, b, f[0], f[1], f[2], f[3], f[4], f[5], t, i);
        KeepCheckPlaces(Bar, before, Place);
        double largest = 0;
        for (int32_t k = 1; k <= 11; ++k)
            largest = std::max(largest, res[kStabilityRatio + k]);
        if (res[kStabilityRatio + s] < 0.001 || r > largest)
            for (int32_t k = 1; k <= 11; ++k)
                res[kDiagram + k] = diagram[k - 1];
        if (r > res[kStabilityRatio + s])
            res[kStabilityRatio + s] = r;
        if (b > B1) {
            res[kBucklingN + s] = f[0];
            res[kBucklingRatio + s] = b;
        }
        if (t > B2) {
            res[kLtbMy + s] = f[4];
            res[kLtbRatio + s] = t;
        }
        if (i > B3) {
            res[kInteractionN + s] = f[0];
            res[kInteractionMy + s] = f[4];
            res[kInteractionMz + s] = f[5];
            res[kInteractionRatio + s] = i;
            res[kPsiY + s] = SteelDesign.SteelEndMomentRatioY;
            res[kPsiZ + s] = SteelDesign.SteelEndMomentRatioZ;
        }
    };
    for (int32_t s = 1; s <= 11; ++s) {
        const double f[6] = {F(0, s), F(1, s), F(2, s), F(3, s), F(4, s), F(5, s)};
        check(s, f, -1);
    }
    for (const TBetweenStationPlace& place : BetweenStationPlaces(Bar))
        check(place.NearStation, place.Force, place.At);
}

void RecheckSteelStability(int32_t Bar, bool ResetCombination, bool OneStation, int32_t Station)
{
    double* res = ResultsOf(Bar);
    if (!res || !SteelDesign.SteelResultTable || Bar < 1 || Bar > SteelResultTableSize)
        return;
    auto& entry = (*SteelDesign.SteelResultTable)[Bar];
    if (!entry)
        return;
    const int32_t first = OneStation ? Station : 1, last = OneStation ? Station : 11;
    for (int32_t s = first; s <= last; ++s)
        res[kStabilityRatio + s] = 0;
    TSteelResultBlock& B = SteelDesign.SteelWorkBlock;
    B = *entry;
    const int32_t combs[5] = {B.BucklingYGroup.Combination, B.BucklingZGroup.Combination,
                              B.LateralTorsionalGroup.Combination, B.BucklingInteractionGroup.Combination,
                              B.LtbInteractionGroup.Combination};
    B.BucklingYGroup = {};
    B.BucklingZGroup = {};
    B.LateralTorsionalGroup = {};
    B.BucklingInteractionGroup = {};
    B.LtbInteractionGroup = {};
    if (ResetCombination)
        SteelDesign.SteelCombination = 0;
    // The kept diagram is the member's, of the combination that governed.
    TMemberDiagram member = MemberGeometry(Bar);
    for (int32_t k = 1; k <= 11; ++k)
        member.M[static_cast<size_t>(k - 1)] = res[kDiagram + k];
    for (int32_t s = first; s <= last; ++s) {
        StationSteelC1(Bar, s, member);
        SteelDesign.SteelEndMomentRatioY = res[kPsiY + s];
        SteelDesign.SteelEndMomentRatioZ = res[kPsiZ + s];
        double b = 0, t = 0, i = 0;
        const double r1 = CheckSteelStabilityAtStation(Bar, s, b, res[kBucklingN + s], 0, 0, 0, 0, 0, t, i);
        const double r2 = CheckSteelStabilityAtStation(Bar, s, b, 0, 0, 0, 0, res[kLtbMy + s], 0, t, i);
        const double r3 = CheckSteelStabilityAtStation(Bar, s, b, res[kInteractionN + s], 0, 0, 0,
                                                       res[kInteractionMy + s], res[kInteractionMz + s], t, i);
        res[kStabilityRatio + s] = std::max({res[kStabilityRatio + s], r1, r2, r3});
    }
    auto restore = [](auto& g, int32_t comb) {
        g.Combination = comb;
        if (comb == 0)
            g.Ratio = -1.0;
    };
    restore(B.BucklingYGroup, combs[0]);
    restore(B.BucklingZGroup, combs[1]);
    restore(B.LateralTorsionalGroup, combs[2]);
    restore(B.BucklingInteractionGroup, combs[3]);
    restore(B.LtbInteractionGroup, combs[4]);
    *entry = B;
}

} // namespace veltrik

#include "concrete/StationDesign.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/Real48.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/ServiceStresses.h"
#include "concrete/StressResultants.h"
#include "concrete/UltimateSectionSolver.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;
// The service iterations stop after this many steps; a station that needs more fails.
constexpr int kServiceStepCap = 100;
// A shape that the design treats as a ring of bars like the round shapes.
constexpr int kRingShape = 20;

// Source of a combination's force: the lower or upper envelope row, or none.
enum : int8_t { L = 0, U = 1, Z = 2 };
// My, Mz and N of the 16 combinations (index 1..16).
constexpr int8_t kCombination[17][3] = {{Z, Z, Z}, {L, Z, L}, {L, Z, U}, {U, Z, L}, {U, Z, U}, {Z, L, L}, {Z, L, U},
                                        {Z, U, L}, {Z, U, U}, {L, L, L}, {L, L, U}, {L, U, L}, {L, U, U}, {U, L, L},
                                        {U, L, U}, {U, U, L}, {U, U, U}};

// The uniaxial combinations whose face areas a biaxial combination combines.
void UniaxialPair(int i, int& A, int& B)
{
    if (i <= 12) {
        A = 2 - (i % 2);
        B = i - 4;
    } else {
        A = 4 - (i % 2);
        B = i - 8;
    }
}

double BendingDirection(double My, double Mz)
{
    double theta = 0;
    DirectionAngle(theta, My, Mz);
    theta += kPi;
    if (theta > kTwoPi)
        theta -= kTwoPi;
    return theta;
}

// The first of the envelope rows a service mode reads: 1 characteristic, 2 quasi-permanent, 3 ultimate.
int ServiceRowsBase(int Mode) { return Mode == 1 ? 0 : (Mode == 2 ? 2 : 4); }

double Sign(double v) { return v < 0 ? -1.0 : 1.0; }

double LargerMagnitude(double a, double b) { return std::max(std::fabs(a), std::fabs(b)); }

// The modulus of concrete that the creep factor of the service design refers to.
double ServiceConcreteModulus(int code, double fck)
{
    switch (code) {
    case concretecode::kBael91:
        return 11000.0 * std::cbrt(fck);
    case concretecode::kAci318:
        return 4700.0 * std::sqrt(fck);
    case concretecode::kBs8110:
        return 200.0 * fck + 20000.0;
    case concretecode::kNen6720:
        return 250.0 * fck + 22250.0;
    case concretecode::kEn1992:
        return En1992SecantModulus(fck);
    case concretecode::kEhe:
        return 8500.0 * std::cbrt(fck + 8.0);
    default:
        return 9500.0 * std::cbrt(fck + 8.0);
    }
}

} // namespace

bool IsStatusBitSet(uint8_t Flags, int Bit) { return Bit >= 1 && Bit <= 8 && ((Flags >> (Bit - 1)) & 1) != 0; }

void ClearStatusBit(uint8_t& Flags, int Bit)
{
    if (Bit >= 1 && Bit <= 8)
        Flags = static_cast<uint8_t>(Flags ^ (1u << (Bit - 1)));
}

bool IsNoSolution(double Value) { return std::fabs(Value - kNoSolution) < 1e-6; }

bool IsBarReinforcementValid(const double* Block)
{
    for (int s = 1; s <= kStationCount; ++s) {
        for (int r : {66, 67, 68, 69, 72, 73})
            if (IsNoSolution(Block[11 * r + s - 1]))
                return false;
    }
    return true;
}

void MarkBarNotDesigned(double* Block, uint8_t& RebarState)
{
    for (int r = 60; r <= 77; ++r)
        for (int s = 1; s <= kStationCount; ++s)
            Block[11 * r + s - 1] = kNoSolution;
    if (IsStatusBitSet(RebarState, rebarstate::kDesigned))
        ClearStatusBit(RebarState, rebarstate::kDesigned);
}

TStationDesignSettings StationDesignSettingsFromGlobals()
{
    TStationDesignSettings s;
    s.Ctx = ConcreteContextFromSettings();
    const int code = s.Ctx.DesignCodeNumber;
    // ACI 318 works with strength reduction factors instead of partial factors.
    const double gc = code == concretecode::kAci318 ? 1.0 : ConcretePartialFactor;
    const double gs = code == concretecode::kAci318 ? 1.0 : ReinforcementPartialFactor;
    s.ConcreteGammaC = gc;
    s.Ctx.ReinforcementModulus = code == concretecode::kDin1045 ? 210000.0 : 200000.0;
    s.Ctx.ConcreteFcd = gc > 0 ? ConcreteFck / gc : ConcreteFcd;
    s.Ctx.ReinforcementFyd = gs > 0 ? ReinforcementFyk / gs : ReinforcementFyd;
    s.StirrupFywk = ShearReinforcementFyk;
    s.StirrupFywd = gs > 0 ? ShearReinforcementFyk / gs : ShearReinforcementFyd;
    s.Ctx.ModularRatio = ConcreteModulus > 0 ? s.Ctx.ReinforcementModulus / ConcreteModulus : 0;
    UpdateStrainLimits(s.Ctx);
    s.ShearContribution = ConcreteShearContribution;
    s.AccidentalEccentricity = AccidentalEccentricity;
    s.StressLimitRare = MaxConcreteStressRare;
    s.StressLimitQuasiPermanent = MaxConcreteStressQuasiPermanent;
    s.SteelStressFactor = SteelStressLimitFactor;
    s.CreepCoefficient = CreepCoefficient;
    s.CheckRare = LimitConcreteStressRare;
    s.CreepRare = RareStressAfterCreep;
    s.CheckQuasiPermanent = LimitConcreteStressQuasiPermanent;
    s.CreepQuasiPermanent = QuasiPermanentStressAfterCreep;
    s.CheckSlender = CheckAccidentalEccentricity;
    s.CrackClass = CrackEnvironment;
    return s;
}

TStationDesignSettings WithBarConcrete(TStationDesignSettings s, const TBarConcrete& c)
{
    if (!c.FromMaterial)
        return s;
    const double settingsFck = s.Ctx.ConcreteFck;
    const double fck = c.DesignFck;
    const int16_t code = s.Ctx.DesignCodeNumber;
    s.Ctx.ConcreteFck = fck;
    s.Ctx.ConcreteFcd = s.ConcreteGammaC > 0 ? fck / s.ConcreteGammaC : fck;
    s.Ctx.ConcreteFctm = ConcreteMeanTensileStrength(code, fck);
    if (c.Ecm > 0) {
        s.Ctx.ConcreteModulus = c.Ecm;
        s.Ctx.ModularRatio = s.Ctx.ReinforcementModulus / c.Ecm;
    }
    // The limits are set as fractions of fck (0.6 fck, 0.45 fck): the bar's class keeps the fraction.
    if (settingsFck > 0) {
        s.StressLimitRare *= fck / settingsFck;
        s.StressLimitQuasiPermanent *= fck / settingsFck;
    }
    UpdateStrainLimits(s.Ctx);
    return s;
}

TStationDesignSettings StationDesignSettingsForSection(const TFixedSectionRecord& Section)
{
    TStationDesignSettings s = WithBarConcrete(StationDesignSettingsFromGlobals(), ConcreteOfSection(Section));
    s.SectionArea = Real48ToDouble(byteimage::GetReal48(Section.Bytes, TFixedSectionRecord::kA));
    return s;
}

TBarStationDesigner::TBarStationDesigner(const TStationDesignSettings& Settings, const TConcreteBarInput& Bar,
                                         double* Block, uint8_t& RebarState)
    : FSettings(Settings), FCtx(Settings.Ctx), FBar(Bar), FBlock(Block), FState(RebarState)
{
}

void TBarStationDesigner::DesignBar()
{
    for (int st = 1; st <= kStationCount; ++st)
        DesignStation(st);
    FinishBar();
}

void TBarStationDesigner::DesignStation(int st)
{
    const bool din = FCtx.DesignCodeNumber == concretecode::kDin1045;
    FCtx.ModularRatio = din ? 10.0
                            : (FSettings.Ctx.ConcreteModulus > 0
                                   ? FSettings.Ctx.ReinforcementModulus / FSettings.Ctx.ConcreteModulus
                                   : 0.0);
    DesignSectionReinforcement(st);
    if (din)
        ComputeStationShearStress(st);
}

void TBarStationDesigner::FinishBar()
{
    const bool din = FCtx.DesignCodeNumber == concretecode::kDin1045;
    if (!din)
        return;
    for (int p = 1; p <= 2; ++p) {
        int zoneNegative = 0, zonePositive = 0;
        GetShearZones(p, zoneNegative, zonePositive);
        for (int st = 1; st <= kStationCount; ++st) {
            const double b0 = ShearWidthForPlane(st, p);
            double& row = Row(74 - p, st);
            if (CheckShearTorsionStresses(st, p)) {
                row = row < 0 ? ComputeStirrupArea(zoneNegative, -row, b0) : ComputeStirrupArea(zonePositive, row, b0);
                if (IsNoSolution(row))
                    ClearBit(rebarstate::kShear);
            } else {
                row = kNoSolution;
                ClearBit(rebarstate::kShear);
            }
        }
    }
    for (int st = 1; st <= kStationCount; ++st) {
        Row(75, st) = Row(73, st);
        Row(74, st) = Row(72, st);
    }
    for (int st = 1; st <= kStationCount; ++st)
        DesignTorsionReinforcement(st);
}

double TBarStationDesigner::StationDepth(int Station) const
{
    if (!FBar.Tapered)
        return 0;
    return FBar.TaperStart + (Station - 1) * (FBar.TaperEnd - FBar.TaperStart) / 10.0;
}

void TBarStationDesigner::Build(int Station, double Angle)
{
    Section.ClearConcreteSection();
    Section.BuildConcreteSection(FBar.Shape, FBar.Dims, FBar.Tapered, StationDepth(Station), Angle, FCtx.ConcreteCover,
                                 FCtx.ConcreteSlab);
    FSectionArea = Section.SectionArea;
}

bool TBarStationDesigner::IsCircular() const
{
    return FBar.Shape == ShapeRoundBar || FBar.Shape == ShapeCircularHollow;
}

void TBarStationDesigner::ClearBit(int Bit)
{
    if (IsStatusBitSet(FState, Bit))
        ClearStatusBit(FState, Bit);
}

int TBarStationDesigner::EnvelopeBase() const { return FCtx.DesignCodeNumber == concretecode::kDin1045 ? 0 : 4; }

void TBarStationDesigner::SetDefaultFractions()
{
    for (int f = 1; f <= 4; ++f)
        Section.RebarLines[f].A = FCtx.ConcreteSlab ? (f % 2 == 0 ? 0.5 : 0.0) : 0.25;
}

void TBarStationDesigner::SetLengthFractions()
{
    double total = 0;
    for (int f = 1; f <= 4; ++f)
        if (Section.RebarLineCounts[f] > 0)
            total += RebarLineLength(Section, f);
    for (int f = 1; f <= 4; ++f)
        if (Section.RebarLineCounts[f] > 0)
            Section.RebarLines[f].A = total > 0 ? RebarLineLength(Section, f) / total : 0.0;
}

void TBarStationDesigner::CombineUniaxialFractions(const double (&Table)[9][5], int A, int B)
{
    double total = 0;
    for (int f = 1; f <= 4; ++f)
        total += Table[A][f] + Table[B][f];
    if (std::fabs(total) < 1e-9) {
        SetDefaultFractions();
        return;
    }
    for (int f = 1; f <= 4; ++f) {
        if (FCtx.ConcreteSlab && (f == 1 || f == 3))
            continue;
        Section.RebarLines[f].A = (Table[A][f] + Table[B][f]) / total;
    }
}

bool StationCombinationForces(const double* block, int station, int base, int i, double& My, double& Mz, double& N)
{
    auto value = [&](int quantity, int8_t which, bool& skip) {
        if (which == Z)
            return 0.0;
        const double lower = block[11 * (quantity + base) + station - 1];
        const double upper = block[11 * (quantity + base + 1) + station - 1];
        if (which == L && std::fabs(lower - upper) <= 1e-6)
            skip = true;
        return which == L ? lower : upper;
    };
    bool skip = false;
    My = -value(rebarrow::kMy, kCombination[i][0], skip);
    Mz = value(rebarrow::kMz, kCombination[i][1], skip);
    N = -value(rebarrow::kN, kCombination[i][2], skip);
    return !skip;
}

bool TBarStationDesigner::BuildForCombination(int Station, int Base, int I, double& My, double& Mz, double& N,
                                              double& Theta)
{
    if (!StationCombinationForces(FBlock, Station, Base, I, My, Mz, N))
        return false;
    Theta = BendingDirection(My, Mz);
    Build(Station, Theta);
    return true;
}

double TBarStationDesigner::FinalSteelFractions(int Station, std::array<double, 5>& Fraction)
{
    double total = 0;
    for (int f = 0; f < 4; ++f)
        total += Row(66 + f, Station);
    if (total <= 1e-9) {
        // No steel yet: a nominal area spread as the default split.
        for (int f = 1; f <= 4; ++f)
            Fraction[f] = FCtx.ConcreteSlab ? (f % 2 == 0 ? 0.5 : 0.0) : 0.25;
        return 1;
    }
    for (int f = 1; f <= 4; ++f)
        Fraction[f] = Row(65 + FaceOrder[f], Station) / total;
    return total;
}

void TBarStationDesigner::DesignSectionReinforcement(int Station)
{
    const int code = FCtx.DesignCodeNumber;
    for (int f = 0; f < 4; ++f)
        Row(60 + f, Station) = 0;
    const int base = EnvelopeBase();
    double table[9][5] = {};
    bool solved = true;
    for (int i = 1; i <= 16 && solved; ++i) {
        double My = 0, Mz = 0, N = 0, theta = 0;
        if (!BuildForCombination(Station, base, i, My, Mz, N, theta))
            continue;
        const double size = N * N + My * My + Mz * Mz;
        bool fixed = false;
        if (IsCircular()) {
            Section.RebarLines[rebar::kRing].A = 1.0;
            fixed = true;
        } else if (std::fabs(My) + std::fabs(Mz) < 1e-6 * std::fabs(N) || size <= 0.001) {
            SetLengthFractions();
            fixed = true;
        } else if (i >= 9) {
            int a = 0, b = 0;
            UniaxialPair(i, a, b);
            CombineUniaxialFractions(table, a, b);
            fixed = true;
        }
        double area = 0;
        if (size > 0.001) {
            double m = std::sqrt(My * My + Mz * Mz);
            if (code == concretecode::kEn1992 && N > 0)
                m = std::max(m, N * MinimumEccentricityEN1992(Section.SectionHeight));
            DesignForForces(Section, FCtx, fixed, solved, area, N, m, theta);
            if (!solved && fixed) {
                solved = true;
                area = 0;
                DesignForForces(Section, FCtx, false, solved, area, N, m, theta);
            }
        } else if (!fixed) {
            SetDefaultFractions();
        }
        if (!solved) {
            ClearBit(rebarstate::kUltimate);
            for (int f = 0; f < 4; ++f)
                Row(60 + f, Station) = kNoSolution;
            Section.ClearConcreteSection();
            break;
        }
        if (IsCircular()) {
            if (i >= 9 && 0.25 * area > Row(60, Station))
                for (int f = 0; f < 4; ++f)
                    if (Row(60 + f, Station) > -0.001)
                        Row(60 + f, Station) = 0.25 * area;
        } else if (i <= 8) {
            for (int f = 1; f <= 4; ++f)
                table[i][f] = Section.RebarLineCounts[f] > 0 ? Section.RebarLines[f].A * area : 0.0;
        } else {
            for (int f = 1; f <= 4; ++f) {
                if (Section.RebarLineCounts[f] == 0)
                    continue;
                double& r = Row(59 + FaceOrder[f], Station);
                const double v = Section.RebarLines[f].A * area;
                if (v > r && r > -0.001)
                    r = v;
            }
        }
        Section.ClearConcreteSection();
    }
    for (int f = 0; f < 4; ++f)
        Row(66 + f, Station) = Row(60 + f, Station);

    const double ecm = FSettings.Ctx.ConcreteModulus;
    const double es = FCtx.ReinforcementModulus;
    auto modularRatio = [&](bool creep) {
        double n = ecm > 0 ? es / ecm : 0.0;
        if (creep)
            n *= 1 + FSettings.CreepCoefficient * ecm / ServiceConcreteModulus(code, FCtx.ConcreteFck);
        return n;
    };
    const bool serviceCode =
        code != concretecode::kAci318 && code != concretecode::kDin1045 && code != concretecode::kBs8110;
    if (solved && serviceCode && (FSettings.CheckRare || code == concretecode::kBael91)) {
        double sigmaS = FSettings.SteelStressFactor * FCtx.ReinforcementFyk;
        if (code == concretecode::kBael91 && (FSettings.CrackClass == 1 || FSettings.CrackClass == 2)) {
            // BAEL 91 A.4.5,33/34: harmful and very harmful cracking.
            const double ft = std::min(0.06 * FCtx.ConcreteFck + 0.6, 3.3);
            sigmaS = 110.0 * std::sqrt(1.6 * ft);
            sigmaS = std::min(std::max(sigmaS, 0.5 * FCtx.ReinforcementFyk), 2.0 / 3.0 * FCtx.ReinforcementFyk);
            if (FSettings.CrackClass == 2)
                sigmaS *= 0.8;
        }
        FCtx.ModularRatio = modularRatio(FSettings.CreepRare);
        if (!DesignServiceReinforcement(1, Station, sigmaS))
            ClearBit(rebarstate::kServiceRare);
    }
    if (solved && serviceCode && FSettings.CheckQuasiPermanent && code != concretecode::kBael91) {
        FCtx.ModularRatio = modularRatio(FSettings.CreepQuasiPermanent);
        if (!DesignServiceReinforcement(2, Station, FSettings.SteelStressFactor * FCtx.ReinforcementFyk))
            ClearBit(rebarstate::kServiceQuasiPermanent);
    }
    if (solved && FSettings.AccidentalEccentricity > 0 && FSettings.CheckSlender) {
        FCtx.ModularRatio = modularRatio(false);
        if (!CheckSlenderColumnStation(Station))
            ClearBit(rebarstate::kSlenderColumn);
    }

    // Minimum longitudinal steel per bent face pair: result faces top and bottom with Vz, right and left
    // with Vy.
    const float aminSingle = static_cast<float>(FCtx.MinReinforcementRatio * FSectionArea);
    const bool limitedByDesign = code == concretecode::kNen6720 ||
                                 (code == concretecode::kEn1992 && FCtx.DesignCodeVariant == 2 && !FCtx.ConcreteSlab);
    struct Pair {
        int a, b, shear;
    };
    for (const Pair& p : {Pair{1, 4, rebarrow::kVz}, Pair{2, 3, rebarrow::kVy}}) {
        const double v = LargerMagnitude(Row(p.shear + base, Station), Row(p.shear + base + 1, Station));
        for (int face : {p.a, p.b}) {
            double amin = aminSingle;
            if (limitedByDesign)
                amin = std::min(amin, 1.25 * Row(59 + face, Station));
            double& r = Row(65 + face, Station);
            if (v > 0.001 ? (r > -0.001 && r < amin) : (r > 0.001 && r < amin))
                r = amin;
        }
    }
    if (code != concretecode::kDin1045)
        DesignStationStirrups(Station);
}

bool TBarStationDesigner::DesignServiceReinforcement(int Mode, int Station, double SteelStressLimit)
{
    const int base = ServiceRowsBase(Mode);
    const double concreteLimit = Mode == 1 ? FSettings.StressLimitRare : FSettings.StressLimitQuasiPermanent;
    double table[9][5] = {};
    for (int i = 1; i <= 16; ++i) {
        double My = 0, Mz = 0, N = 0, theta = 0;
        if (!BuildForCombination(Station, base, i, My, Mz, N, theta))
            continue;
        const double size = N * N + My * My + Mz * Mz;
        bool fixed = false;
        if (IsCircular()) {
            Section.RebarLines[rebar::kRing].A = 1.0;
            fixed = true;
        } else if (std::fabs(My) + std::fabs(Mz) < 1e-6 * std::fabs(N) || size <= 0.001) {
            SetLengthFractions();
            fixed = true;
        } else if (i >= 9) {
            int a = 0, b = 0;
            UniaxialPair(i, a, b);
            CombineUniaxialFractions(table, a, b);
            fixed = true;
        }
        bool ok = true;
        double area = 0;
        if (size > 0.001) {
            const double m = std::sqrt(My * My + Mz * Mz);
            // The ultimate design of the service forces times 1.35 gives the start.
            DesignForForces(Section, FCtx, fixed, ok, area, 1.35 * N, 1.35 * m, theta);
            if (!ok && fixed) {
                ok = true;
                area = 0;
                DesignForForces(Section, FCtx, false, ok, area, 1.35 * N, 1.35 * m, theta);
            }
            ok = true;
            if (i <= 8)
                for (int f = 1; f <= 4; ++f)
                    table[i][f] = Section.RebarLineCounts[f] > 0 ? Section.RebarLines[f].A * area : 0.0;
            if (area < 0.001) {
                double first = 0;
                for (int f = 0; f < 4; ++f)
                    first += Row(60 + f, Station);
                if (first < 0.001) {
                    area = 0.001;
                } else {
                    area = first;
                    if (!IsCircular())
                        for (int f = 1; f <= 4; ++f)
                            if (Section.RebarLineCounts[f] > 0)
                                Section.RebarLines[f].A = Row(59 + FaceOrder[f], Station) / area;
                }
            }
            ok = IncreaseReinforcementForStresses(area, N, m, concreteLimit, SteelStressLimit);
        } else if (i <= 8) {
            for (int f = 1; f <= 4; ++f)
                table[i][f] = 0;
        }
        if (!ok) {
            for (int f = 0; f < 4; ++f)
                Row(66 + f, Station) = kNoSolution;
            Section.ClearConcreteSection();
            return false;
        }
        if (i >= 9) {
            if (IsCircular()) {
                if (0.25 * area > Row(66, Station))
                    for (int f = 0; f < 4; ++f)
                        if (Row(66 + f, Station) > -0.001)
                            Row(66 + f, Station) = 0.25 * area;
            } else {
                for (int f = 1; f <= 4; ++f) {
                    if (Section.RebarLineCounts[f] == 0)
                        continue;
                    double& r = Row(65 + FaceOrder[f], Station);
                    const double v = Section.RebarLines[f].A * area;
                    if (v > r && r > -0.001)
                        r = v;
                }
            }
        }
        Section.ClearConcreteSection();
    }
    return true;
}

bool TBarStationDesigner::IncreaseReinforcementForStresses(double& As, double N, double M, double ConcreteLimit,
                                                           double SteelLimit)
{
    double sigmaC = 0, sigmaS = 0;
    auto evaluate = [&] {
        return std::isfinite(As) && ComputeServiceStresses(Section, FCtx, sigmaC, sigmaS, N, M, As) &&
               std::isfinite(sigmaC) && std::isfinite(sigmaS);
    };
    auto fail = [&] {
        As = 0;
        return false;
    };
    if (!evaluate())
        return fail();
    if (std::fabs(sigmaS) > SteelLimit + 0.9) {
        if (SteelLimit <= 0)
            return fail();
        const double s = sigmaS > 0 ? 1.0 : -1.0;
        double as0 = As, sigma0 = sigmaS;
        As = std::fabs(sigmaS) * As / SteelLimit;
        if (!evaluate())
            return fail();
        // The stress at which the concrete around the bars cracks.
        const double crack = s * FCtx.ModularRatio * FCtx.ConcreteFctm;
        int steps = 0;
        while (std::fabs(std::fabs(sigmaS) - SteelLimit) > 0.9 &&
               ((sigma0 - crack) * (sigmaS - crack) >= 0 || std::fabs(sigmaS) >= SteelLimit)) {
            if (++steps > kServiceStepCap || std::fabs(sigmaS - sigma0) < 1e-12)
                return fail();
            const double next = as0 + (s * SteelLimit - sigma0) * (As - as0) / (sigmaS - sigma0);
            as0 = As;
            sigma0 = sigmaS;
            As = std::max(next, 0.001);
            if (!evaluate())
                return fail();
        }
    }
    if (sigmaC > ConcreteLimit + 0.05) {
        if (ConcreteLimit <= 0)
            return fail();
        auto extra = [&](int f) {
            const int pair = f % 2 == 1 ? 1 : 2;
            return Section.RebarLineCounts[f] > 0 && RebarLineLength(Section, f) > 1e-6 &&
                           Section.RebarLines[pair].A + Section.RebarLines[pair + 2].A > 0.25
                       ? 10.0
                       : 0.0;
        };
        int k = 0;
        do {
            const double dA = (sigmaC - ConcreteLimit) * As / ConcreteLimit;
            double weight = 0;
            std::array<double, 5> share{};
            for (int f = 1; f <= 4; ++f)
                weight += share[f] = extra(f);
            if (weight > 1e-9)
                for (int f = 1; f <= 4; ++f)
                    if (Section.RebarLineCounts[f] > 0)
                        Section.RebarLines[f].A = (share[f] / weight * dA + Section.RebarLines[f].A * As) / (As + dA);
            As += dA;
            if (!evaluate())
                return fail();
            ++k;
            // An overshoot below the limit takes steel away again for at most 100 steps; the upper side has
            // its own cap, after which the station fails.
        } while ((sigmaC > ConcreteLimit + 0.05 && k < kServiceStepCap) || (sigmaC < ConcreteLimit - 0.5 && k <= 100));
        if (sigmaC > ConcreteLimit + 0.05)
            return fail();
    }
    if (FCtx.MaxReinforcementRatio * Section.SectionArea < As)
        return fail();
    return true;
}

double TBarStationDesigner::GetBucklingLengthAtAngle(double Angle) const
{
    double ly = FBar.BucklingLengthY, lz = FBar.BucklingLengthZ;
    if (ly < 0)
        ly = -ly * FBar.MemberLengthY;
    if (lz < 0)
        lz = -lz * FBar.MemberLengthZ;
    if (std::fabs(Angle) < 1e-12)
        return ly;
    if (std::fabs(Angle - kPi / 2) < 1e-12)
        return lz;
    const double c = std::cos(Angle), s = std::sin(Angle);
    return c * c * ly + s * s * lz;
}

double MinimumEccentricityEN1992(double DepthMm)
{
    // EN 1992-1-1 6.1(4): e0 = h / 30, not less than 20 mm, on every section in compression, short or slender.
    return std::max(DepthMm / 30.0, 20.0) / 1000.0;
}

bool TBarStationDesigner::CheckSlenderColumnStation(int Station)
{
    const double N = -Row(4, Station);
    if (FBar.RecordArea * 1e-10 >= N)
        return true;
    const double l = -Row(29, Station), w = -Row(28, Station), m = Row(34, Station), t = Row(35, Station);
    auto nonZero = [](double v, double fallback) { return std::fabs(v) < 1e-7 ? fallback : v; };
    struct Case {
        char axis;
        double my, mz;
        bool run;
    };
    const Case cases[] = {
        {'W', l, m, l < -1e-7 && m < -1e-7},   {'W', l, t, l < -1e-7 && t > 1e-7},
        {'W', w, m, w > 1e-7 && m < -1e-7},    {'W', w, t, w > 1e-7 && t > 1e-7},
        {'Y', nonZero(l, -1e-7), m, true},     {'Y', nonZero(l, -1e-7), t, true},
        {'Y', nonZero(w, 1e-7), m, true},      {'Y', nonZero(w, 1e-7), t, true},
        {'Z', l, nonZero(m, -1e-7), true},     {'Z', w, nonZero(m, -1e-7), true},
        {'Z', l, nonZero(t, 1e-7), true},      {'Z', w, nonZero(t, 1e-7), true},
    };
    for (const Case& c : cases)
        if (c.run && !DesignSecondOrderCase(Station, N, c.my, c.mz, c.axis))
            return false;
    return true;
}

bool TBarStationDesigner::DesignSecondOrderCase(int Station, double N, double MyP, double Mz, char Axis)
{
    if (FBar.RecordArea * 1e-10 >= N)
        return true;
    const char axis = static_cast<char>(std::toupper(static_cast<unsigned char>(Axis)));
    const bool ring = IsCircular() || FBar.Shape == kRingShape;
    // Accidental eccentricity (EN 1992-1-1 5.2 (7)).
    const double e = std::fabs(N) * std::fabs(FSettings.AccidentalEccentricity) * 0.001;
    double firstMy = MyP, firstMz = Mz;
    if (axis == 'Y') {
        MyP += Sign(MyP) * e;
        firstMy = MyP;
        firstMz = 0;
    } else if (axis == 'Z') {
        Mz += Sign(Mz) * e;
        firstMy = 0;
        firstMz = Mz;
    } else {
        const double r = std::hypot(MyP, Mz);
        if (r > 0) {
            MyP += MyP / r * e;
            Mz += Mz / r * e;
        }
        firstMy = MyP;
        firstMz = Mz;
    }
    Build(Station, BendingDirection(firstMy, firstMz));
    const double h1 = Section.SectionHeight, a1 = Section.RebarBottomDistance;
    const double theta2 = BendingDirection(MyP, Mz);
    Build(Station, theta2);
    const double ac = Section.SectionArea;
    const double l0 = GetBucklingLengthAtAngle(theta2);
    const double lambda = ac > 0 && Section.SectionInertia > 0 ? 1000.0 * l0 / std::sqrt(Section.SectionInertia / ac)
                                                               : 0.0;
    const double n = 1000.0 * N / (FCtx.ConcreteFcd * ac);
    // EN 1992-1-1 5.8.3.1 with A = 0.7, B = 1.1, C = 0.7: 20 A B C / sqrt(n) = 10.78 / sqrt(n).
    const double limit = FCtx.DesignCodeNumber == concretecode::kEn1992 ? 10.78 / std::sqrt(n)
                                                                        : std::max(15.0 / std::sqrt(n), 25.0);
    LastSecondOrder = {lambda, limit, 0, 0, 0, 0, 1};
    if (lambda > 140.0) {
        for (int f = 0; f < 4; ++f)
            Row(66 + f, Station) = kNoSolution;
        Section.ClearConcreteSection();
        return false;
    }
    if (lambda <= limit) {
        Section.ClearConcreteSection();
        return true;
    }
    double as0 = 0;
    for (int f = 0; f < 4; ++f)
        as0 += Row(60 + f, Station);
    std::array<double, 5> fraction{};
    if (as0 < 1e-9) {
        as0 = 1;
        for (int f = 1; f <= 4; ++f)
            fraction[f] = FCtx.ConcreteSlab ? (f % 2 == 0 ? 0.5 : 0.0) : 0.25;
    } else {
        for (int f = 1; f <= 4; ++f)
            fraction[f] = Row(59 + FaceOrder[f], Station) / as0;
    }
    bool allFaces = true;
    for (int f = 1; f <= 4; ++f)
        if (Section.RebarLineCounts[f] > 0) {
            Section.RebarLines[f].A = fraction[f];
            if (std::fabs(fraction[f] - 0.25) > 0.02)
                allFaces = false;
        }
    if (Section.RebarLineCounts[rebar::kRing] > 0)
        Section.RebarLines[rebar::kRing].A = 1.0;
    // Nominal curvature method, EN 1992-1-1 5.8.8.3: 1/r = Kr Kphi 1/r0. The creep factor (4) takes
    // Kphi = 1 + beta phi_ef >= 1 with beta = 0.35 + fck / 200 - lambda / 150. The station holds no
    // quasi-permanent first-order moment, so phi_ef = phi(inf, t0) itself: the ratio M0Eqp / M0Ed it
    // would be multiplied by is at most 1, and this is the safe side.
    const double phiEf = std::max(0.0, FSettings.CreepCoefficient);
    const double beta = 0.35 + FCtx.ConcreteFck / 200.0 - lambda / 150.0;
    const double kPhi = std::max(1.0, 1.0 + beta * phiEf);
    const double k1 = lambda > 35 ? 1.0 : (lambda > 15 ? lambda / 20.0 - 0.75 : 0.0);
    const bool plateau085 = !(FCtx.DesignCodeNumber == concretecode::kEn1992 && FCtx.DesignCodeVariant != kAnnexBelgium);
    const double nrd = (plateau085 ? 0.85 : 1.0) * FCtx.ConcreteFcd * (ac - as0) + FCtx.ReinforcementFyd * as0;
    const double nbal = 0.4 * FCtx.ConcreteFcd * (ac - as0);
    const double k2 = std::min(1.0, (nrd - 1000.0 * N) / (nrd - nbal));
    const double d = allFaces ? std::sqrt(1.0 / 6.0) * (h1 - 2 * a1) + h1 / 2 : h1 - a1;
    const double curvature = FCtx.ReinforcementFyd / FCtx.ReinforcementModulus / 0.45 / d;
    const double e2 = 0.1 * k1 * k2 * kPhi * l0 * l0 * curvature * 1000.0;
    const double dM = std::fabs(e2 * N);
    if (axis == 'Y') {
        MyP += Sign(MyP) * dM;
    } else if (axis == 'Z') {
        Mz += Sign(Mz) * dM;
    } else {
        const double r = std::hypot(MyP, Mz);
        if (r > 0) {
            MyP += MyP / r * dM;
            Mz += Mz / r * dM;
        }
    }
    LastSecondOrder.K2 = k2;
    LastSecondOrder.PhiEf = phiEf;
    LastSecondOrder.KPhi = kPhi;
    LastSecondOrder.E2 = e2;
    LastSecondOrder.Moment = std::hypot(MyP, Mz);
    std::array<double, 5> kept{};
    for (int f = 1; f <= 4; ++f)
        kept[f] = Section.RebarLineCounts[f] > 0 ? Section.RebarLines[f].A : 0.0;
    const double theta3 = BendingDirection(MyP, Mz);
    Build(Station, theta3);
    if (!ring) {
        ComputeBiaxialFaceFractions(kept, N, MyP, Mz, Station);
        Build(Station, theta3);
    }
    for (int f = 1; f <= 4; ++f)
        if (Section.RebarLineCounts[f] > 0)
            Section.RebarLines[f].A = kept[f];
    if (Section.RebarLineCounts[rebar::kRing] > 0)
        Section.RebarLines[rebar::kRing].A = 1.0;
    bool ok = true;
    double as = 0;
    const double m = std::hypot(MyP, Mz);
    if (N * N + MyP * MyP + Mz * Mz > 0.001) {
        DesignForForces(Section, FCtx, true, ok, as, N, m, theta3);
        if (!ok && !ring) {
            ok = true;
            as = 0;
            DesignForForces(Section, FCtx, false, ok, as, N, m, theta3);
        }
    }
    if (!ok) {
        for (int f = 0; f < 4; ++f)
            Row(66 + f, Station) = kNoSolution;
        Section.ClearConcreteSection();
        return false;
    }
    // A face that holds the no-solution marker of an earlier step keeps it.
    if (ring) {
        for (int f = 0; f < 4; ++f) {
            double& r = Row(66 + f, Station);
            if (r > -0.001 && r < 0.25 * as)
                r = 0.25 * as;
        }
    } else {
        for (int f = 1; f <= 4; ++f) {
            if (Section.RebarLineCounts[f] == 0)
                continue;
            double& r = Row(65 + FaceOrder[f], Station);
            const double v = Section.RebarLines[f].A * as;
            if (r > -0.001 && v > r)
                r = v;
        }
    }
    Section.ClearConcreteSection();
    return true;
}

void TBarStationDesigner::ComputeBiaxialFaceFractions(std::array<double, 5>& F, double N, double MyP, double Mz,
                                                      int Station)
{
    F.fill(0);
    for (int pass = 0; pass < 2; ++pass) {
        const double my = pass == 0 ? MyP : 0.0, mz = pass == 0 ? 0.0 : Mz;
        const double theta = pass == 0 ? BendingDirection(my >= 0 ? 1.0 : -1.0, 0.0)
                                       : BendingDirection(0.0, mz >= 0 ? 1.0 : -1.0);
        Build(Station, theta);
        const double size = N * N + my * my + mz * mz;
        const bool uniform = std::fabs(my) + std::fabs(mz) < 1e-6 * std::fabs(N) || size <= 0.001;
        if (uniform)
            SetLengthFractions();
        bool solved = true;
        double as = 0;
        if (size > 0.001) {
            const double m = std::hypot(my, mz);
            DesignForForces(Section, FCtx, uniform, solved, as, N, m, theta);
            if (!solved && uniform) {
                solved = true;
                as = 0;
                DesignForForces(Section, FCtx, false, solved, as, N, m, theta);
            }
        }
        if (solved)
            for (int f = 1; f <= 4; ++f)
                if (Section.RebarLineCounts[f] > 0)
                    F[f] += Section.RebarLines[f].A * as;
    }
    Section.ClearConcreteSection();
    const double total = F[1] + F[2] + F[3] + F[4];
    if (std::fabs(total) > 0.001) {
        for (int f = 1; f <= 4; ++f)
            F[f] /= total;
    } else {
        for (int f = 1; f <= 4; ++f)
            F[f] = FCtx.ConcreteSlab ? (f % 2 == 0 ? 0.5 : 0.0) : 0.25;
    }
}

} // namespace veltrik

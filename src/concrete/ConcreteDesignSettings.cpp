#include "concrete/ConcreteDesignSettings.h"

#include <algorithm>
#include <cmath>

#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/NationalCodeDefaults.h"
#include "model/SectionCharacteristics.h"
#include "model/StructureTables.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

double ConcreteFck = 25.0;
double ConcreteFcd = 25.0 / 1.5;
double ConcretePartialFactor = 1.5;
double ConcreteModulus = 0.0;
double CreepCoefficient = 0.0;
double AccidentalEccentricity = 20.0;
double MaxConcreteStressRare = 0.6 * 25.0;
double MaxConcreteStressQuasiPermanent = 0.45 * 25.0;
double ConcreteShearContribution = 100.0;
double ReinforcementFyk = 500.0;
double ReinforcementFyd = 500.0 / 1.15;
double ShearReinforcementFyk = 500.0;
double ShearReinforcementFyd = 500.0 / 1.15;
double ReinforcementPartialFactor = 1.15;
double ReinforcementModulus = 200000.0;
double MinReinforcementRatio = 0.0015;
double MaxReinforcementRatio = 0.04;
double SteelStressLimitFactor = 0.8;
double ConcreteCover = 35.0;
double ConcreteFctm = 0.3 * 8.5498797333834; // 0.3 x 25^(2/3)
bool LimitConcreteStressRare = true;
bool RareStressAfterCreep = true;
bool LimitConcreteStressQuasiPermanent = true;
bool QuasiPermanentStressAfterCreep = true;
bool CheckAccidentalEccentricity = true;
int16_t CrackEnvironment = 0;

namespace {

// Concrete code numbers whose modulus has a formula of its own.
constexpr int16_t kCodeFamily9 = 9;
constexpr int16_t kCodeFamily10 = 10;

int16_t ConcreteCodeOfMode(uint8_t mode, int16_t current)
{
    switch (mode) {
    case 0:
    case 3:
        return 1;
    case 1:
    case 4:
        return kCodeFamily9;
    case 2:
        return kCodeFamily10;
    default:
        return current;
    }
}

} // namespace

void SetConcreteCodeOfNationalMode()
{
    DesignCodeNumber = ConcreteCodeOfMode(NationalCodeMode, DesignCodeNumber);
}

void ApplyConcreteDesignValues(double Fck, double Fyk, double Cover)
{
    SetConcreteCodeOfNationalMode();
    ConcreteFck = Fck;
    ReinforcementFyk = Fyk;
    ConcreteCover = Cover;
    MinReinforcementRatio = std::fabs(Fyk) > 0.001 ? std::max(0.0015, 0.6 / Fyk) : 0.0015;
    ShearReinforcementFyk = Fyk;
    MaxReinforcementRatio = 0.04;
    ReinforcementPartialFactor = 1.15;
    SteelStressLimitFactor = 0.8;
    ReinforcementFyd = Fyk / ReinforcementPartialFactor;
    ShearReinforcementFyd = ShearReinforcementFyk / ReinforcementPartialFactor;
    ConcretePartialFactor = 1.5;
    ConcreteFcd = Fck / ConcretePartialFactor;
    if (DesignCodeNumber == kCodeFamily9)
        ConcreteModulus = 250.0 * Fck + 22250.0;
    else if (DesignCodeNumber == kCodeFamily10)
        ConcreteModulus = En1992SecantModulus(Fck); // EN 1992-1-1 table 3.1
    else
        ConcreteModulus = 9500.0 * SignedPower(Fck + 8.0, 1.0 / 3.0);
    ReinforcementModulus = 200000.0;
    CreepCoefficient = 15.0 * ConcreteModulus / ReinforcementModulus - 1.0;
    AccidentalEccentricity = 20.0;
    LimitConcreteStressRare = RareStressAfterCreep = true;
    LimitConcreteStressQuasiPermanent = QuasiPermanentStressAfterCreep = true;
    CheckAccidentalEccentricity = true;
    MaxConcreteStressRare = 0.6 * Fck;
    MaxConcreteStressQuasiPermanent = 0.45 * Fck;
    ConcreteShearContribution = 100.0;
    CrackEnvironment = 0;
}

namespace {

// Concrete codes that work with the cube strength (BS 8110, NEN 6720).
bool IsCubeStrengthCode(int16_t Code)
{
    return Code == 8 || Code == kCodeFamily9;
}

std::string WholeOrDecimal(double v)
{
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

} // namespace

TBarConcrete SettingsConcrete()
{
    TBarConcrete c;
    c.Fck = ConcreteFck;
    c.FckCube = ConcreteCubeStrength(ConcreteFck);
    c.Ecm = ConcreteModulus;
    c.DesignFck = ConcreteFck;
    c.ClassName = "C" + WholeOrDecimal(c.Fck) + "/" + WholeOrDecimal(c.FckCube);
    return c;
}

TBarConcrete ConcreteOfSection(const TFixedSectionRecord& Section)
{
    using R = TFixedSectionRecord;
    using M = TFixedMaterialRecord;
    constexpr int16_t kConcreteKind = 2;
    if (byteimage::Get<int16_t>(Section.Bytes, R::kMaterial + M::kKind) != kConcreteKind)
        return SettingsConcrete();
    const std::string name = byteimage::GetShortString(Section.Bytes, R::kMaterial + M::kName, M::kNameLength);
    const TConcreteClassName named = ConcreteClassOfName(name);
    if (named.Fck <= 0)
        return SettingsConcrete();
    TBarConcrete c;
    c.FromMaterial = true;
    c.Fck = named.Fck;
    c.FckCube = named.FckCube > 0 ? named.FckCube : ConcreteCubeStrength(named.Fck);
    // The modulus the analysis takes (stored in kN/m²); the settings' where the material has none.
    const double modulus = Real48ToDouble(byteimage::GetReal48(Section.Bytes, R::kMaterial + M::kValues)) / 1000.0;
    c.Ecm = modulus > 0 ? modulus : ConcreteModulus;
    c.DesignFck = IsCubeStrengthCode(DesignCodeNumber) ? c.FckCube : c.Fck;
    c.ClassName = "C" + WholeOrDecimal(c.Fck) + "/" + WholeOrDecimal(c.FckCube);
    return c;
}

TBarConcrete ConcreteOfBar(int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return SettingsConcrete();
    return ConcreteOfSection(BarTable[Bar]->Section);
}

double ConcreteMeanTensileStrength(int16_t Code, double Fck)
{
    constexpr int16_t kBael91 = 2;
    constexpr double kHighStrength = 50.0; // N/mm²: EN 1992-1-1 Table 3.1 changes its formula above C50/60
    if (Code == kBael91)
        return (0.06 * Fck + 0.6) / 0.7;
    if (Code == kCodeFamily9)
        return (0.05 * Fck + 1.05) * 0.98;
    if (Code == kCodeFamily10 && Fck > kHighStrength)
        return 2.12 * std::log((Fck + 8.0) / 10.0 + 1.0);
    return 0.3 * std::pow(Fck, 2.0 / 3.0);
}

TConcreteSettingValues CurrentConcreteSettings()
{
    TConcreteSettingValues v;
    v.Fck = ConcreteFck;
    v.PartialFactor = ConcretePartialFactor;
    v.Modulus = ConcreteModulus;
    v.Creep = CreepCoefficient;
    v.Eccentricity = AccidentalEccentricity;
    v.StressRare = MaxConcreteStressRare;
    v.StressQuasiPermanent = MaxConcreteStressQuasiPermanent;
    v.ShearContribution = ConcreteShearContribution;
    v.Fyk = ReinforcementFyk;
    v.ShearFyk = ShearReinforcementFyk;
    v.SteelPartialFactor = ReinforcementPartialFactor;
    v.SteelModulus = ReinforcementModulus;
    v.MinRatio = MinReinforcementRatio;
    v.MaxRatio = MaxReinforcementRatio;
    v.SteelStressFactor = SteelStressLimitFactor;
    v.Cover = ConcreteCover;
    v.LimitRare = LimitConcreteStressRare;
    v.RareAfterCreep = RareStressAfterCreep;
    v.LimitQuasiPermanent = LimitConcreteStressQuasiPermanent;
    v.QuasiPermanentAfterCreep = QuasiPermanentStressAfterCreep;
    v.CheckEccentricity = CheckAccidentalEccentricity;
    v.Crack = CrackEnvironment;
    return v;
}

void PutConcreteSettings(const TConcreteSettingValues& v)
{
    ConcreteFck = v.Fck;
    ConcretePartialFactor = v.PartialFactor;
    ConcreteModulus = v.Modulus;
    CreepCoefficient = v.Creep;
    AccidentalEccentricity = v.Eccentricity;
    MaxConcreteStressRare = v.StressRare;
    MaxConcreteStressQuasiPermanent = v.StressQuasiPermanent;
    ConcreteShearContribution = v.ShearContribution;
    ReinforcementFyk = v.Fyk;
    ShearReinforcementFyk = v.ShearFyk;
    ReinforcementPartialFactor = v.SteelPartialFactor;
    ReinforcementModulus = v.SteelModulus;
    MinReinforcementRatio = v.MinRatio;
    MaxReinforcementRatio = v.MaxRatio;
    SteelStressLimitFactor = v.SteelStressFactor;
    ConcreteCover = v.Cover;
    LimitConcreteStressRare = v.LimitRare;
    RareStressAfterCreep = v.RareAfterCreep;
    LimitConcreteStressQuasiPermanent = v.LimitQuasiPermanent;
    QuasiPermanentStressAfterCreep = v.QuasiPermanentAfterCreep;
    CheckAccidentalEccentricity = v.CheckEccentricity;
    CrackEnvironment = v.Crack;
    // A zero partial factor never reaches a design run: the settings dialogs refuse it.
    ConcreteFcd = v.PartialFactor != 0.0 ? v.Fck / v.PartialFactor : v.Fck;
    const double gammaS = v.SteelPartialFactor != 0.0 ? v.SteelPartialFactor : 1.0;
    ReinforcementFyd = v.Fyk / gammaS;
    ShearReinforcementFyd = v.ShearFyk / gammaS;
}

TStoredConcreteSettings StoredConcreteSettings(const TConcreteSettingValues& v)
{
    TStoredConcreteSettings s;
    s.A = {v.Fck, v.PartialFactor, v.Fyk, v.ShearFyk, v.SteelPartialFactor, v.Modulus, v.MinRatio, v.MaxRatio, v.Cover};
    s.B = {v.Eccentricity, v.Creep, v.ShearContribution, v.StressRare, v.StressQuasiPermanent};
    s.Flags = {v.LimitRare, v.RareAfterCreep, v.LimitQuasiPermanent, v.QuasiPermanentAfterCreep};
    s.Flag5 = v.CheckEccentricity;
    s.Setting = v.Crack;
    return s;
}

bool ReadStoredConcreteSettings(const TStoredConcreteSettings& s, TConcreteSettingValues& v)
{
    const auto positive = [](double x) { return std::isfinite(x) && x > 0.0; };
    if (!positive(s.A[0]) || !positive(s.A[1]) || !positive(s.A[2]) || !positive(s.A[4]))
        return false;
    v.Fck = s.A[0];
    v.PartialFactor = s.A[1];
    v.Fyk = s.A[2];
    v.ShearFyk = s.A[3];
    v.SteelPartialFactor = s.A[4];
    v.Modulus = s.A[5];
    v.MinRatio = s.A[6];
    v.MaxRatio = s.A[7];
    v.Cover = s.A[8];
    v.Eccentricity = s.B[0];
    v.Creep = s.B[1];
    v.ShearContribution = s.B[2];
    v.StressRare = s.B[3];
    v.StressQuasiPermanent = s.B[4];
    v.LimitRare = s.Flags[0] != 0;
    v.RareAfterCreep = s.Flags[1] != 0;
    v.LimitQuasiPermanent = s.Flags[2] != 0;
    v.QuasiPermanentAfterCreep = s.Flags[3] != 0;
    v.CheckEccentricity = s.Flag5 != 0;
    v.Crack = s.Setting;
    return true;
}

void ResetConcreteDesignSettings()
{
    const int16_t code = DesignCodeNumber;
    ApplyConcreteDesignValues(25.0, 500.0, 35.0);
    DesignCodeNumber = code;
}

} // namespace veltrik

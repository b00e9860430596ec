// The EA-95 check of one position: the stress checks, the omega method and the lateral-torsional check,
// and the governing case of each check over the bar.

#include "codes/EA95Norm.h"

#include <algorithm>
#include <cmath>

#include "base/Pending.h"
#include "codes/GoverningRecordIO.h"
#include "codes/StabilityRecheck.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/SteelSectionData.h"

namespace veltrik {

namespace {

constexpr double kEAkN = 1000.0;
constexpr double kEAkNm = 1e6;
constexpr double kEAPi = 3.1415926535898;
constexpr int kEAWeldedKind = 2;
// Beyond this slenderness the omega table ends: the member is inadmissible.
constexpr double kEALargestSlenderness = 250.0;
// The ratio of an inadmissible member (shown as 1000 %).
constexpr long double kEAInadmissible = 10.0L;
// Below this share of the characteristic strength the ideal critical stress needs no reduction.
constexpr double kEAElasticShare = 0.8;
// Where the forces of checks 18 and 21 are kept for a re-check: the arrays the ANSI/AISC 360-10 check uses
// for the same checks.
constexpr int32_t kEABiaxialN = 747;
constexpr int32_t kEABiaxialMy = 758;
constexpr int32_t kEABiaxialMz = 791;
constexpr int32_t kEALateralMy = 802;

// The steel column of both tables: below 255, from 255 to below 355, from 355 N/mm².
int EASteelColumn(double Fy)
{
    if (Fy < 255)
        return 0;
    return Fy < 355 ? 1 : 2;
}

// omega at lambda 20, 30, ..., 250 for the three steel columns.
constexpr double kEAOmega[24][3] = {
    {1.01, 1.02, 1.02},  {1.03, 1.04, 1.05},  {1.07, 1.07, 1.11},  {1.12, 1.13, 1.20},  {1.19, 1.22, 1.35},
    {1.30, 1.34, 1.56},  {1.45, 1.51, 1.84},  {1.65, 1.74, 2.18},  {1.89, 2.01, 2.59},  {2.18, 2.32, 3.04},
    {2.50, 2.67, 3.55},  {2.86, 3.06, 4.10},  {3.25, 3.49, 4.70},  {3.68, 3.96, 5.35},  {4.14, 4.45, 6.04},
    {4.63, 4.99, 6.79},  {5.15, 5.55, 7.57},  {5.70, 6.15, 8.40},  {6.28, 6.78, 9.28},  {6.90, 7.45, 10.21},
    {7.54, 8.15, 11.18}, {8.22, 8.88, 12.19}, {8.92, 9.64, 13.25}, {9.66, 10.44, 14.36}};

// The ideal critical stress (N/mm²) and the factor of the reduced critical stress for the three columns.
struct TEALateralRow {
    double SigmaCr;
    double F[3];
};
constexpr TEALateralRow kEALateral[] = {
    {192, {1.000, 1.000, 1.000}},  {200, {0.990, 1.000, 1.000}},  {208, {0.966, 1.000, 1.000}},
    {210, {0.960, 0.999, 1.000}},  {220, {0.930, 0.980, 1.000}},  {230, {0.900, 0.953, 1.000}},
    {240, {0.872, 0.926, 1.000}},  {250, {0.844, 0.898, 1.000}},  {260, {0.817, 0.872, 1.000}},
    {270, {0.792, 0.846, 1.000}},  {280, {0.768, 0.821, 1.000}},  {288, {0.750, 0.802, 1.000}},
    {290, {0.745, 0.798, 0.999}},  {300, {0.724, 0.775, 0.987}},  {320, {0.684, 0.734, 0.950}},
    {340, {0.649, 0.696, 0.910}},  {360, {0.616, 0.662, 0.872}},  {380, {0.587, 0.631, 0.835}},
    {400, {0.560, 0.602, 0.800}},  {420, {0.535, 0.576, 0.768}},  {440, {0.512, 0.552, 0.738}},
    {460, {0.492, 0.530, 0.710}},  {480, {0.473, 0.509, 0.684}},  {500, {0.455, 0.490, 0.660}},
    {550, {0.416, 0.448, 0.606}},  {600, {0.383, 0.413, 0.560}},  {650, {0.355, 0.383, 0.518}},
    {700, {0.330, 0.357, 0.485}},  {800, {0.290, 0.314, 0.428}},  {1000, {0.234, 0.253, 0.346}},
    {2000, {0.119, 0.128, 0.177}}, {9999, {0.024, 0.026, 0.036}}};
constexpr int kEALateralRows = static_cast<int>(std::size(kEALateral));

// sqrt(sigma² + 3 tau²) / f of the comparison stress.
double EAComparisonRatio(double Sigma, double Tau2, double Fyd)
{
    return CheckDivide(CheckRoot(Sigma * Sigma + 3 * Tau2), Fyd);
}

TEA95ResultDialogHook g_EA95ResultDialog = nullptr;

} // namespace

namespace ea95 {

double BucklingCoefficient(double Lambda, double Fy)
{
    if (Lambda < 20)
        return 1.0;
    if (Lambda > kEALargestSlenderness)
        return 0;
    const int column = EASteelColumn(Fy);
    const int row = std::min(static_cast<int>(std::floor(Lambda / 10)) - 2, 23);
    const double below = kEAOmega[row][column];
    const double above = kEAOmega[std::min(row + 1, 23)][column];
    return below + (Lambda / 10 - std::floor(Lambda / 10)) * (above - below);
}

double InelasticLateralFactor(double SigmaCr, double Fy)
{
    if (SigmaCr < kEALateral[0].SigmaCr)
        return 1.0;
    const int column = EASteelColumn(Fy);
    for (int k = 1; k < kEALateralRows; ++k) {
        if (kEALateral[k].SigmaCr <= SigmaCr)
            continue;
        const TEALateralRow& a = kEALateral[k - 1];
        const TEALateralRow& b = kEALateral[k];
        return a.F[column] + (SigmaCr - a.SigmaCr) / (b.SigmaCr - a.SigmaCr) * (b.F[column] - a.F[column]);
    }
    // Past the table the reduced critical stress stays at the last row's.
    return kEALateral[kEALateralRows - 1].F[column] * kLastCriticalStress / SigmaCr;
}

} // namespace ea95

TEA95Norm::TEA95Norm(int32_t Bar) : TCheckNorm(Bar) {}

std::unique_ptr<TCheckDetail> TEA95Norm::NewDetail() const
{
    return std::make_unique<TEA95DetailResultatenPos>();
}

int TEA95Norm::Shape() const
{
    return byteimage::Get<int16_t>(Section.Bytes, TFixedSectionRecord::kShape);
}

int TEA95Norm::FabricationKind() const
{
    return ReadSteelSection(Section).Kind;
}

uint8_t TEA95Norm::LargerClass() const
{
    return static_cast<uint8_t>(std::max(ClassY, ClassZ));
}

void TEA95Norm::PreparePosition()
{
    // EA-95 takes the factor of sections of class 1 to 3 for the strength and the stiffness alike.
    GammaM0 = SteelPartialFactors[0];
    GammaM1 = SteelPartialFactors[0];
    TCheckNorm::PreparePosition();
}

long double TEA95Norm::CheckTension(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.TensionA = A;
    if (N <= 0)
        return 0;
    return CheckDivide(std::fabs(N), A * Fyd);
}

long double TEA95Norm::CheckCompression(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.CompressionA = A;
    if (N >= 0)
        return 0;
    return CheckDivide(std::fabs(N), A * Fyd);
}

long double TEA95Norm::CheckBendingY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.BendingYW = WelY;
    return CheckDivide(CheckDivide(std::fabs(My), WelY), Fyd);
}

long double TEA95Norm::CheckBendingZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.BendingZW = WelZ;
    return CheckDivide(CheckDivide(std::fabs(Mz), WelZ), Fyd);
}

long double TEA95Norm::CheckShearY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.ShearZTau = CheckDivide(Vy, Avy);
    return CheckDivide(std::fabs(Vy), Avy * Fyd / std::sqrt(3.0));
}

long double TEA95Norm::CheckShearZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.ShearYTau = CheckDivide(Vz, Avz);
    return CheckDivide(std::fabs(Vz), Avz * Fyd / std::sqrt(3.0));
}

long double TEA95Norm::CheckBendingShearY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.BendingShearYTau = CheckDivide(std::fabs(Vz), Avz);
    d.BendingShearYSigma = CheckDivide(std::fabs(My), WelY);
    return EAComparisonRatio(d.BendingShearYSigma, d.BendingShearYTau * d.BendingShearYTau, Fyd);
}

long double TEA95Norm::CheckBendingShearZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.BendingShearZTau = CheckDivide(std::fabs(Vy), Avy);
    d.BendingShearZSigma = CheckDivide(std::fabs(Mz), WelZ);
    return EAComparisonRatio(d.BendingShearZSigma, d.BendingShearZTau * d.BendingShearZTau, Fyd);
}

long double TEA95Norm::CheckBendingShearAxialY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.AxialBiaxialA = A;
    d.AxialBiaxialWy = WelY;
    d.AxialBiaxialWz = WelZ;
    // Axial force with both moments, without a shear term.
    const double sigma = CheckDivide(std::fabs(N), A) + CheckDivide(std::fabs(My), WelY) + CheckDivide(std::fabs(Mz), WelZ);
    return CheckDivide(sigma, Fyd);
}

long double TEA95Norm::CheckBendingAxialY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.BendingAxialYTau = CheckDivide(std::fabs(Vz), Avz);
    d.BendingAxialYSigma = CheckDivide(std::fabs(N), A) + CheckDivide(std::fabs(My), WelY);
    return EAComparisonRatio(d.BendingAxialYSigma, d.BendingAxialYTau * d.BendingAxialYTau, Fyd);
}

long double TEA95Norm::CheckBendingAxialZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.BendingAxialZTau = CheckDivide(std::fabs(Vy), Avy);
    d.BendingAxialZSigma = CheckDivide(std::fabs(N), A) + CheckDivide(std::fabs(Mz), WelZ);
    return EAComparisonRatio(d.BendingAxialZSigma, d.BendingAxialZTau * d.BendingAxialZTau, Fyd);
}

long double TEA95Norm::CheckBiaxialBending(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    d.BiaxialTauZ = CheckDivide(std::fabs(Vz), Avz);
    d.BiaxialTauY = CheckDivide(std::fabs(Vy), Avy);
    d.BiaxialSigma = CheckDivide(std::fabs(N), A) + CheckDivide(std::fabs(My), WelY) + CheckDivide(std::fabs(Mz), WelZ);
    return EAComparisonRatio(d.BiaxialSigma, d.BiaxialTauZ * d.BiaxialTauZ + d.BiaxialTauY * d.BiaxialTauY, Fyd);
}

long double TEA95Norm::FlexuralBuckling(double Lambda, double& LambdaOut, double& Omega, double& NOut)
{
    const double compression = -N;
    if (!(compression > 0))
        return NoSuchCheck;
    try {
        if (Lambda > kEALargestSlenderness)
            return kEAInadmissible;
        const double omega = ea95::BucklingCoefficient(Lambda, Fy);
        const long double r = std::fabs(CheckDivide(omega * compression, A * Fyd));
        LambdaOut = Lambda;
        Omega = omega;
        NOut = compression;
        return r;
    } catch (...) {
        return NotComputable;
    }
}

long double TEA95Norm::CheckFlexuralBucklingY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    return FlexuralBuckling(LambdaY, d.BucklingYLambda, d.BucklingYOmega, d.BucklingYN);
}

long double TEA95Norm::CheckFlexuralBucklingZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    return FlexuralBuckling(LambdaZ, d.BucklingZLambda, d.BucklingZOmega, d.BucklingZN);
}

long double TEA95Norm::CheckBucklingBiaxial(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    const double compression = -N;
    if (!(compression > 0))
        return NoSuchCheck;
    try {
        if (LambdaY > kEALargestSlenderness || LambdaZ > kEALargestSlenderness)
            return kEAInadmissible;
        const double omegaY = ea95::BucklingCoefficient(LambdaY, Fy);
        const double omegaZ = ea95::BucklingCoefficient(LambdaZ, Fy);
        const double omega = std::max(omegaY, omegaZ);
        d.BucklingBiaxialLambdaY = LambdaY;
        d.BucklingBiaxialLambdaZ = LambdaZ;
        d.BucklingBiaxialOmega = omega;
        d.BucklingBiaxialOmegaY = omegaY;
        d.BucklingBiaxialOmegaZ = omegaZ;
        d.BucklingBiaxialN = compression;
        d.BucklingBiaxialMy = My;
        d.BucklingBiaxialMz = Mz;
        const double sigma =
            CheckDivide(compression * omega, A) + CheckDivide(std::fabs(My), WelY) + CheckDivide(std::fabs(Mz), WelZ);
        return CheckDivide(sigma, Fyd);
    } catch (...) {
        return NotComputable;
    }
}

long double TEA95Norm::CheckLateralTorsionalBuckling(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TEA95DetailResultatenPos&>(Detail);
    Lg = My > 0 ? L1Pos : L1Neg;
    try {
        // A welded section with slender flanges is inadmissible.
        if (FabricationKind() == kEAWeldedKind) {
            const double root = CheckRoot(CheckDivide(240.0, Fyd));
            const int shape = Shape();
            if ((shape == 4 || shape == 8) && CheckDivide(B, 2 * Tf) > 15 * root)
                return kEAInadmissible;
            if ((shape == 9 || shape == 13) && CheckDivide(B, Tf) > 45 * root)
                return kEAInadmissible;
        }
        double Mcr = 0, factor = 1;
        if (Lg <= 0) {
            // A flange restrained all along: the ideal critical stress has no bound and the reduced one
            // stays at the table's last row.
            Mcr = ea95::kLastCriticalStress * WelY;
            factor = ea95::InelasticLateralFactor(ea95::kLastCriticalStress, Fy);
        } else {
            Mcr = kEAPi / Lg * CheckRoot(E * G * Iz * It);
            const double sigmaCr = CheckDivide(std::fabs(Mcr), WelY);
            if (kEAElasticShare * Fy < sigmaCr)
                factor = ea95::InelasticLateralFactor(sigmaCr, Fy);
        }
        d.LateralTorsionalMcr = Mcr;
        d.LateralTorsionalFactor = factor;
        d.LateralTorsionalL = Lg;
        d.LateralTorsionalMy = My;
        return std::fabs(CheckDivide(My, factor * Mcr));
    } catch (...) {
        return NotComputable;
    }
}

void TEA95Norm::KeepStabilityRecords(const TEA95DetailResultatenPos& d, int k, bool ForcesOfDetail)
{
    const uint8_t p = static_cast<uint8_t>(Position), c = LargerClass();
    // The design run keeps the position's forces; a re-check those its checks took back, the compression
    // with its sign (negative), in kN.
    const auto force = [&](double compression) { return (ForcesOfDetail ? -compression : N) / kEAkN; };
    const auto moment = [&](double checked, double position) { return (ForcesOfDetail ? checked : position) / kEAkNm; };
    switch (k) {
    case 14:
        GovBucklingY = {p, c, {d.BucklingYLambda, d.BucklingYOmega, Ly, A, force(d.BucklingYN), Fyd}};
        break;
    case 15:
        GovBucklingZ = {p, c, {d.BucklingZLambda, d.BucklingZOmega, Lz, A, force(d.BucklingZN), Fyd}};
        break;
    case 18:
        GovBucklingBiaxial = {p,
                              c,
                              {d.BucklingBiaxialOmega, d.BucklingBiaxialOmegaY, d.BucklingBiaxialOmegaZ,
                               d.BucklingBiaxialLambdaY, d.BucklingBiaxialLambdaZ, force(d.BucklingBiaxialN),
                               moment(d.BucklingBiaxialMy, My), moment(d.BucklingBiaxialMz, Mz), d.BucklingBiaxialReserved, Fyd, Ly, Lz}};
        break;
    case 21:
        GovLateral = {p,
                      c,
                      {moment(d.LateralTorsionalMy, My), d.LateralTorsionalMcr / kEAkNm, d.LateralTorsionalFactor, d.LateralTorsionalL, E, G,
                       Iz, It, A, WelY, Fy}};
        break;
    default:
        break;
    }
}

void TEA95Norm::KeepGoverning(TCheckDetail& Detail)
{
    const auto& d = dynamic_cast<const TEA95DetailResultatenPos&>(Detail);
    const uint8_t p = static_cast<uint8_t>(Position), c = LargerClass();
    const double n = N / kEAkN, vy = Vy / kEAkN, vz = Vz / kEAkN, my = My / kEAkNm, mz = Mz / kEAkNm;
    for (int k : {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 18, 21}) {
        if (!TakeGoverning(k))
            continue;
        switch (k) {
        case 0:
            GovTension = {p, c, {d.TensionA, Fyd, n}};
            break;
        case 1:
            GovCompression = {p, c, {d.CompressionA, Fyd, n}};
            break;
        case 2:
            GovBendingY = {p, c, {d.BendingYW, Fyd, my}};
            break;
        case 3:
            GovBendingZ = {p, c, {d.BendingZW, Fyd, mz}};
            break;
        case 4:
            GovShearZ = {p, c, {d.ShearZTau, Fyd, vy}};
            break;
        case 5:
            GovShearY = {p, c, {d.ShearYTau, Fyd, vz}};
            break;
        case 7:
            GovBendingShearY = {p, c, {d.BendingShearYTau, d.BendingShearYSigma, Fyd, vz, my}};
            break;
        case 8:
            GovBendingShearZ = {p, c, {d.BendingShearZTau, d.BendingShearZSigma, Fyd, vy, mz}};
            break;
        case 9:
            GovAxialBiaxial = {p, c, {d.AxialBiaxialA, d.AxialBiaxialWy, d.AxialBiaxialWz, Fyd, n, my, mz}};
            break;
        case 11:
            GovBendingAxialY = {p, c, {d.BendingAxialYTau, d.BendingAxialYSigma, n, my, vz, Fyd}};
            break;
        case 12:
            GovBendingAxialZ = {p, c, {d.BendingAxialZTau, d.BendingAxialZSigma, n, mz, vy, Fyd}};
            break;
        case 13:
            GovBiaxial = {p, c, {d.BiaxialTauY, d.BiaxialTauZ, d.BiaxialSigma, n, my, mz, vy, vz, Fyd}};
            break;
        default:
            KeepStabilityRecords(d, k, false);
            break;
        }
    }
}

// EA-95 keeps the biaxial and lateral forces a row of stations further down than the others.
const TCheckNorm::TStabilityForceStations kEAForceStations = {stabilitystation::BucklingYN, stabilitystation::BucklingZN,
                                                              kEABiaxialN, kEABiaxialMy, kEABiaxialMz, kEALateralMy};

void TEA95Norm::StoreStabilityDetail(int K)
{
    KeepStabilityForces(K, kEAForceStations);
}

void TEA95Norm::PrepareStabilityRecheck(int K)
{
    TakeBackStabilityForces(K, kEAForceStations);
}

void TEA95Norm::CheckBar()
{
    TCheckNorm::CheckBar();
    RecheckStabilityPositions(*this, [this](TCheckDetail& Detail) {
        const auto& d = dynamic_cast<const TEA95DetailResultatenPos&>(Detail);
        for (int k : {14, 15, 18, 21})
            if (TakeGoverning(k))
                KeepStabilityRecords(d, k, true);
    });
}

namespace {

template <class IO, int Count> void EA95Record(IO& io, TEA95Governing<Count>& r)
{
    io.Byte(r.Position);
    io.Byte(r.SectionClass);
    io.Doubles(r.V);
}

template <class IO> void VisitEA95Fields(TEA95Norm& c, IO& io)
{
    EA95Record(io, c.GovTension);
    EA95Record(io, c.GovCompression);
    EA95Record(io, c.GovBendingY);
    EA95Record(io, c.GovBendingZ);
    EA95Record(io, c.GovShearY);
    EA95Record(io, c.GovShearZ);
    EA95Record(io, c.GovBendingShearY);
    EA95Record(io, c.GovBendingShearZ);
    EA95Record(io, c.GovAxialBiaxial);
    EA95Record(io, c.GovBendingAxialY);
    EA95Record(io, c.GovBendingAxialZ);
    EA95Record(io, c.GovBiaxial);
    EA95Record(io, c.GovBucklingY);
    EA95Record(io, c.GovBucklingZ);
    EA95Record(io, c.GovBucklingBiaxial);
    EA95Record(io, c.GovLateral);
}

} // namespace

void TEA95Norm::SaveToStream(BlockFile& F, int32_t Version, bool Flag)
{
    SaveBaseToStream(F, Version, Flag);
    TRecordWriter w{F};
    VisitEA95Fields(*this, w);
}

void TEA95Norm::LoadFromStream(BlockFile& F, int32_t Version)
{
    LoadBaseFromStream(F, Version);
    TRecordReader r{F};
    VisitEA95Fields(*this, r);
}

TEA95ResultDialogHook SetEA95ResultDialogHook(TEA95ResultDialogHook Hook)
{
    const TEA95ResultDialogHook previous = g_EA95ResultDialog;
    g_EA95ResultDialog = Hook;
    return previous;
}

void TEA95Norm::ShowResultDialog(int Kind)
{
    if (!g_EA95ResultDialog) {
        VELTRIK_PENDING("the EA-95 result dialog");
        return;
    }
    g_EA95ResultDialog(*this, Kind);
}

} // namespace veltrik

// The DIN 18800 check of one position: set-up and the cross-section checks of part 1 (plastic interaction of
// doubly symmetric I sections by tables 16 and 17, elastic or effective-section stresses otherwise).

#include "codes/DINNorm.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "codes/EC3_2Norm.h"
#include "model/ByteImage.h"
#include "model/SteelSectionData.h"

namespace veltrik {

namespace {

constexpr double kDINGammaM = 1.1;
constexpr int kIShape = 4;
const double kSqrt3 = std::sqrt(3.0);

// The real power of the formulas: a base of 0 gives 0, a negative base cannot be raised.
double DINPower(double Base, double Exponent)
{
    if (Base == 0)
        return 0;
    if (Base < 0)
        throw EInvalidOp();
    return std::pow(Base, Exponent);
}

TDINDetailResultatenPos& DINDetail(TCheckDetail& d)
{
    return dynamic_cast<TDINDetailResultatenPos&>(d);
}

} // namespace

namespace din18800 {

TKappa Kappa(double LambdaRel, double Alpha)
{
    if (LambdaRel <= 0.2)
        return {1, 0};
    const TBucklingCurve c = BucklingReduction(LambdaRel, Alpha);
    return {c.Chi, c.Phi};
}

double MomentShapeKn(double Psi)
{
    if (Psi <= 0.5)
        return 1;
    if (Psi < 0.75)
        return 1 - 0.2 * (Psi - 0.5) / 0.25;
    return 0.8;
}

double KappaM(double LambdaM, double N, double Kn)
{
    if (LambdaM <= 0.4)
        return 1;
    const double nk = N * Kn;
    return std::pow(1 / (1 + std::pow(LambdaM, 2 * nk)), 1 / nk);
}

} // namespace din18800

TDINNorm::TDINNorm(int32_t Bar) : TCheckNorm(Bar) {}

std::unique_ptr<TCheckDetail> TDINNorm::NewDetail() const
{
    return std::make_unique<TDINDetailResultatenPos>();
}

int TDINNorm::Shape() const
{
    return byteimage::Get<int16_t>(Section.Bytes, TFixedSectionRecord::kShape);
}

int TDINNorm::FabricationKind() const
{
    return ReadSteelSection(Section).Kind;
}

void TDINNorm::PreparePosition()
{
    GammaM0 = kDINGammaM;
    GammaM1 = kDINGammaM;
    TCheckNorm::PreparePosition();
}

long double TDINNorm::CheckTension(TCheckDetail& Detail)
{
    auto& d = DINDetail(Detail);
    if (N <= 0)
        return NoSuchCheck;
    d.TensionNpld = A * Fyd;
    d.TensionArea = A;
    return CheckDivide(std::fabs(N), A * Fyd);
}

long double TDINNorm::CheckCompression(TCheckDetail& Detail)
{
    auto& d = DINDetail(Detail);
    if (N >= 0)
        return NoSuchCheck;
    const bool effective = ClassY == 4 || ClassZ == 4;
    const double area = effective ? Aeff : A;
    d.CompressionAreaKind = effective ? 4 : 1;
    d.CompressionNpld = area * Fyd;
    d.CompressionArea = area;
    return CheckDivide(std::fabs(N), area * Fyd);
}

long double TDINNorm::CheckBendingY(TCheckDetail& Detail)
{
    auto& d = DINDetail(Detail);
    const double m = std::fabs(My - N * ENy);
    if (PlasticAllowedY()) {
        d.BendingYPlastic = 1;
        d.BendingYMpld = WplY * Fyd;
        d.BendingYAlphaPl = CheckDivide(WplY, WelY);
        d.BendingYModulus = WelY;
        return CheckDivide(m, WplY * Fyd);
    }
    if (ElasticAllowedY()) {
        d.BendingYElastic = 1;
        d.BendingYStress = CheckDivide(m, WelY);
        d.BendingYModulus = WelY;
        return CheckDivide(m, WelY * Fyd);
    }
    d.BendingYStress = CheckDivide(m, WeffY);
    d.BendingYModulus = WeffY;
    d.BendingYShift = ENy;
    d.BendingYAxialForce = N;
    return CheckDivide(m, WeffY * Fyd);
}

long double TDINNorm::CheckBendingZ(TCheckDetail& Detail)
{
    auto& d = DINDetail(Detail);
    const double m = std::fabs(Mz - N * ENz);
    if (PlasticAllowedZ()) {
        d.BendingZPlastic = 1;
        d.BendingZMpld = WplZ * Fyd;
        d.BendingZAlphaPl = CheckDivide(WplZ, WelZ);
        d.BendingZModulus = WelZ;
        return CheckDivide(m, WplZ * Fyd);
    }
    if (ElasticAllowedZ()) {
        d.BendingZElastic = 1;
        d.BendingZStress = CheckDivide(m, WelZ);
        d.BendingZModulus = WelZ;
        return CheckDivide(m, WelZ * Fyd);
    }
    d.BendingZStress = CheckDivide(m, WeffZ);
    d.BendingZModulus = WeffZ;
    d.BendingZShift = ENz;
    d.BendingZAxialForce = N;
    return CheckDivide(m, WeffZ * Fyd);
}

long double TDINNorm::CheckShearY(TCheckDetail& Detail)
{
    auto& d = DINDetail(Detail);
    const double v = std::fabs(Vy);
    if (PlasticAllowedY()) {
        d.ShearYVpld = Avy * Fyd / kSqrt3;
        d.ShearYPlastic = 1;
        return CheckDivide(v, d.ShearYVpld);
    }
    const double area = ElasticAllowedY() ? AvyShape : AvyEff;
    d.ShearYElastic = ElasticAllowedY() ? 1 : 0;
    d.ShearYStress = CheckDivide(v, area);
    return CheckDivide(v, area * Fyd / kSqrt3);
}

long double TDINNorm::CheckShearZ(TCheckDetail& Detail)
{
    auto& d = DINDetail(Detail);
    const double v = std::fabs(Vz);
    if (PlasticAllowedZ()) {
        d.ShearZVpld = Avz * Fyd / kSqrt3;
        d.ShearZPlastic = 1;
        return CheckDivide(v, d.ShearZVpld);
    }
    const double area = ElasticAllowedZ() ? AvzShape : AvzEff;
    d.ShearZElastic = ElasticAllowedZ() ? 1 : 0;
    d.ShearZStress = CheckDivide(v, area);
    return CheckDivide(v, area * Fyd / kSqrt3);
}

long double TDINNorm::CheckBendingShearAxialY(TCheckDetail& Detail)
{
    auto& d = DINDetail(Detail);
    d.AxialBendingYShift = ENy;
    const double m = std::fabs(My - N * ENy);
    if (Shape() == kIShape && PlasticAllowedY()) {
        const double Npl = A * Fyd, Mpl = WplY * Fyd;
        const double n = CheckDivide(std::fabs(N), Npl);
        d.AxialBendingYMpld = Mpl;
        d.AxialBendingYNpld = Npl;
        d.AxialBendingYPlastic = 1;
        return n > 0.1 ? 0.9 * CheckDivide(m, Mpl) + n : CheckDivide(m, Mpl);
    }
    const bool elastic = ElasticAllowedY();
    const double area = elastic ? A : Aeff, W = elastic ? WelY : WeffY;
    d.AxialBendingYElastic = elastic ? 1 : 0;
    d.AxialBendingYStress = CheckDivide(std::fabs(N), area) + CheckDivide(m, W);
    return CheckDivide(std::fabs(N), area * Fyd) + CheckDivide(m, W * Fyd);
}

long double TDINNorm::CheckBendingShearAxialZ(TCheckDetail& Detail)
{
    auto& d = DINDetail(Detail);
    d.AxialBendingZShift = ENz;
    const double m = std::fabs(Mz - N * ENz);
    if (Shape() == kIShape && PlasticAllowedZ()) {
        const double Npl = A * Fyd, Mpl = WplZ * Fyd;
        const double n = CheckDivide(std::fabs(N), Npl);
        d.AxialBendingZMpld = Mpl;
        d.AxialBendingZNpld = Npl;
        d.AxialBendingZPlastic = 1;
        return n > 0.3 ? 0.91 * CheckDivide(m, Mpl) + n * n : CheckDivide(m, Mpl);
    }
    const bool elastic = ElasticAllowedZ();
    const double area = elastic ? A : Aeff, W = elastic ? WelZ : WeffZ;
    d.AxialBendingZElastic = elastic ? 1 : 0;
    d.AxialBendingZStress = CheckDivide(std::fabs(N), area) + CheckDivide(m, W);
    return CheckDivide(std::fabs(N), area * Fyd) + CheckDivide(m, W * Fyd);
}

namespace {

// The shear term of the elastic combined checks: 0 up to half of V_pl, then (2 V / V_pl - 1)².
double DINShearTerm(double V, double Vpl)
{
    if (std::fabs(V) <= Vpl / 2)
        return 0;
    const double t = 2 * CheckDivide(std::fabs(V), Vpl) - 1;
    return t * t;
}

} // namespace

long double TDINNorm::CheckBendingAxialY(TCheckDetail& Detail)
{
    auto& d = DINDetail(Detail);
    d.CombinedYShift = ENy;
    const double m = std::fabs(My - N * ENy);
    const double Vpl = Avz * Fyd / kSqrt3;
    if (Shape() == kIShape && PlasticAllowedY()) {
        const double Npl = A * Fyd, Mpl = WplY * Fyd;
        const double n = CheckDivide(std::fabs(N), Npl), v = CheckDivide(std::fabs(Vz), Vpl);
        const double mm = CheckDivide(m, Mpl);
        d.CombinedYMpld = Mpl;
        d.CombinedYNpld = Npl;
        d.CombinedYVpld = Vpl;
        d.CombinedYPlastic = 1;
        if (v > 0.33)
            return n > 0.1 ? 0.8 * mm + 0.89 * n + 0.33 * v : 0.88 * mm + 0.37 * v;
        return n > 0.1 ? 0.9 * mm + n : mm;
    }
    const bool elastic = ElasticAllowedY();
    const double area = elastic ? A : Aeff, W = elastic ? WelY : WeffY;
    d.CombinedYElastic = elastic ? 1 : 0;
    const double r = CheckDivide(std::fabs(N), area * Fyd) + CheckDivide(m, W * Fyd) + DINShearTerm(Vz, Vpl);
    d.CombinedYStress = r * Fyd;
    return r;
}

long double TDINNorm::CheckBendingAxialZ(TCheckDetail& Detail)
{
    auto& d = DINDetail(Detail);
    d.CombinedZShift = ENz;
    const double m = std::fabs(Mz - N * ENz);
    const double Vpl = Avy * Fyd / kSqrt3;
    if (Shape() == kIShape && PlasticAllowedZ()) {
        const double Npl = A * Fyd, Mpl = WplZ * Fyd;
        const double n = CheckDivide(std::fabs(N), Npl), v = CheckDivide(std::fabs(Vy), Vpl);
        const double mm = CheckDivide(m, Mpl);
        d.CombinedZMpld = Mpl;
        d.CombinedZNpld = Npl;
        d.CombinedZVpld = Vpl;
        d.CombinedZPlastic = 1;
        if (v > 0.25)
            return n > 0.3 ? 0.87 * mm + 0.95 * n * n + 0.75 * v * v : 0.95 * mm + 0.82 * v * v;
        return n > 0.3 ? 0.91 * mm + n * n : mm;
    }
    const bool elastic = ElasticAllowedZ();
    const double area = elastic ? A : Aeff, W = elastic ? WelZ : WeffZ;
    d.CombinedZElastic = elastic ? 1 : 0;
    const double r = CheckDivide(std::fabs(N), area * Fyd) + CheckDivide(m, W * Fyd) + DINShearTerm(Vy, Vpl);
    d.CombinedZStress = r * Fyd;
    return r;
}

long double TDINNorm::CheckBiaxialBending(TCheckDetail& Detail)
{
    auto& d = DINDetail(Detail);
    d.BiaxialShiftY = ENy;
    d.BiaxialShiftZ = ENz;
    const double VplZ = Avz * Fyd / kSqrt3, VplY = Avy * Fyd / kSqrt3;
    d.BiaxialVplzd = VplZ;
    d.BiaxialVplyd = VplY;
    if (Shape() == kIShape && PlasticAllowedY() && PlasticAllowedZ() && std::fabs(Vz) <= 0.33 * VplZ &&
        std::fabs(Vy) <= 0.25 * VplY) {
        const double Npl = A * Fyd, MplY = WplY * Fyd, MplZ = WplZ * Fyd;
        const double n = CheckDivide(std::fabs(N), Npl);
        const double reduction = 1 - DINPower(n, 1.2);
        const double MNy = reduction * MplY, MNz = reduction * MplZ;
        const double my = CheckDivide(std::fabs(My - N * ENy), MplY), mz = CheckDivide(std::fabs(Mz - N * ENz), MplZ);
        double b = 0, c = 0, r = 0;
        if (std::fabs(My) - N * ENy > MNy) {
            r = DINPower(n, 1.2) + my + 0.025 * (mz - MNz / MplZ);
        } else {
            if (std::fabs(N) < 1e-12) {
                b = 0;
                c = 1;
            } else {
                b = DINPower(n, 2.6);
                c = DINPower(1 - b, -Npl / std::fabs(N));
            }
            r = c * DINPower(my, 2.3) + mz + b;
        }
        d.BiaxialMNy = MNy, d.BiaxialMNz = MNz, d.BiaxialTermB = b, d.BiaxialFactorC = c;
        d.BiaxialMplyd = MplY, d.BiaxialMplzd = MplZ, d.BiaxialNpld = Npl;
        d.BiaxialPlastic = 1;
        return r;
    }
    double my = My - N * ENy, mz = Mz - N * ENz;
    if (Shape() == 10 || Shape() == 11) {
        mz = std::sqrt(mz * mz + my * my);
        my = 0;
    }
    const bool elastic = ElasticAllowedY() && ElasticAllowedZ();
    const double area = elastic ? A : Aeff, Wy = elastic ? WelY : WeffY, Wz = elastic ? WelZ : WeffZ;
    d.BiaxialElastic = elastic ? 1 : 0;
    d.BiaxialStress = CheckDivide(std::fabs(N), area) + CheckDivide(std::fabs(mz), Wz) + CheckDivide(std::fabs(my), Wy);
    return CheckDivide(std::fabs(N), area * Fyd) + CheckDivide(std::fabs(mz), Wz * Fyd) +
           CheckDivide(std::fabs(my), Wy * Fyd);
}

} // namespace veltrik

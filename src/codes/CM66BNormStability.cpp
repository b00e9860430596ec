// The CM 66 stability rules: the slenderness with the wall rule, the buckling coefficient k, the
// amplification coefficients k1 and kf, the moment coefficient C, and the lateral-torsional values D,
// sigma_d, lambda_0 and k_d (CM 66 3.4, 3.5, 5.1 and 13.9 in the notation of the rules).

#include "codes/CM66BNorm.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "codes/SteelCheckEC3Env.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr double kCMSPi = 3.1415926535898;
// The wall limits are written for the slenderness 75: a more slender member allows more slender walls.
constexpr double kCMSWallReferenceSlenderness = 75.0;
// Below this share sigma_k / sigma the amplification formulas do not hold: k1 = kf = 99 instead.
constexpr double kCMSLowestMu = 1.30001;
constexpr double kCMSNoAmplification = 99.0;
// Moments below this (Nmm) count as none.
constexpr double kCMSNoMoment = 1e-5;
// End moments (kNm) that differ by less than this count as equal.
constexpr double kCMSEqualEndMoments = 0.1;

// One wall: its width-to-thickness ratio and its limit.
struct TCMSWall {
    double Ratio, Limit;
};

} // namespace

namespace cm66 {

double BucklingCoefficient(double Lambda, double E, double SigmaE)
{
    const double sigmaK = CheckDivide(kCMSPi * kCMSPi * E, Lambda * Lambda);
    const double r = CheckDivide(SigmaE, sigmaK);
    const double m = 0.5 + 0.65 * r;
    return m + CheckRoot(m * m - r);
}

double MomentCoefficientTable(double K, double Mb, double Ma)
{
    if (std::fabs(Ma - Mb) < kCMSEqualEndMoments) {
        if (std::fabs(Ma) < kCMSEqualEndMoments)
            return 0.972 + 0.32 * (K - 0.5);
        return 0.712 + 1.146 * (K - 0.5);
    }
    // The ratio of the smaller end moment to the larger, with its sign, in quarters.
    const double psi = std::fabs(Ma) > std::fabs(Mb) ? Mb / Ma : Ma / Mb;
    const int i = static_cast<int>(std::nearbyint(4 * psi));
    static constexpr double kPinned[9] = {1.0, 1.141, 1.323, 1.563, 1.879, 2.281, 2.704, 2.927, 2.752};
    static constexpr double kOther[9] = {1.0, 1.305, 1.514, 1.788, 2.15, 2.609, 3.093, 3.093, 3.149};
    const int column = std::clamp(4 - i, 0, 8);
    return std::nearbyint(2 * K) == 2 ? kPinned[column] : kOther[column];
}

} // namespace cm66

double TCM66BNorm::WallSlenderness(bool Y)
{
    const double lambda = CheckDivide(Y ? Ly : Lz, CheckRoot(CheckDivide(Y ? Iy : Iz, A)));
    (Y ? LambdaY : LambdaZ) = lambda;
    const double X = std::max(lambda, kCMSWallReferenceSlenderness);
    const double eps = CheckRoot(CheckDivide(240.0, Fyd));
    const double h = H, b = B, tf = Tf, tw = WallThickness();
    const auto D = [this](int k) { return Dimension(k); };
    std::vector<TCMSWall> walls;
    switch (Shape()) {
    case 2:
    case 3:
        walls = {{h / tw, 15 * eps}, {b / (2 * tf), 15 * eps}};
        break;
    case 4:
        walls = {{h / tw, 45 * eps}, {b / (2 * tf), 15 * eps}};
        break;
    case 5: {
        const double s1 = D(1) + D(3) + D(4), s2 = D(1) + D(5) + D(6);
        const double web = 30 * CheckRoot(CheckDivide(std::max(s1, s2), std::min(s1, s2))) + 15;
        walls = {{h / tw, web * eps},
                 {D(3) / D(7), 15 * eps},
                 {D(4) / D(8), 15 * eps},
                 {D(5) / D(9), 15 * eps},
                 {D(6) / D(10), 15 * eps}};
        break;
    }
    case 6:
        walls = {{h / tw, 15 * eps}, {b / tf, 15 * eps}};
        break;
    case 7: {
        const double web = 30 * CheckRoot(CheckDivide(std::max(D(3), D(5)), std::min(D(3), D(5)))) + 15;
        walls = {{h / tw, web * eps}, {D(3) / D(4), 15 * eps}, {D(5) / D(6), 15 * eps}};
        break;
    }
    case 8:
        walls = {{h / tw, 45 * eps}, {b / tf, 15 * eps}};
        break;
    case 9:
    case 13: {
        const double web = CheckDivide(h, tw), flange = CheckDivide(b, tf);
        walls = {{web, (60 - 0.0074 * flange * flange) * eps}, {flange, (60 - 0.0074 * web * web) * eps}};
        break;
    }
    default:
        return lambda;
    }
    double result = lambda;
    for (const TCMSWall& w : walls) {
        if (!std::isfinite(w.Ratio))
            throw EInvalidOp();
        // A wall more slender than the member allows raises the slenderness in proportion.
        if (w.Ratio > X * w.Limit / kCMSWallReferenceSlenderness)
            result = std::max(result, X * CheckDivide(w.Ratio, w.Limit));
    }
    return result;
}

double TCM66BNorm::WallSlendernessY()
{
    return WallSlenderness(true);
}

TCM66BNorm::TAmplification TCM66BNorm::Amplification(bool Y, double Sigma)
{
    TAmplification a;
    a.Lambda = WallSlenderness(Y);
    a.SigmaK = CheckDivide(kCMSPi * kCMSPi * E, a.Lambda * a.Lambda);
    a.Mu = CheckDivide(a.SigmaK, Sigma);
    if (a.Mu <= kCMSLowestMu) {
        a.K1 = a.Kf = kCMSNoAmplification;
        return a;
    }
    a.K1 = std::max((a.Mu - 1) / (a.Mu - 1.3), 1.0);
    const double mid = Y ? MyMid : MzMid;
    if (std::fabs(mid) < kCMSNoMoment) {
        a.Kf = std::max((a.Mu + 0.25) / (a.Mu - 1.3), 1.0);
        return a;
    }
    // rho: the area of the moment diagram over that of the middle moment along the bar (kNm mm to Nmm mm).
    const double rho = CheckDivide((Y ? MyArea : MzArea) * 1e6, mid * L);
    a.Kf = std::max((a.Mu + 0.25 - 1.72 * (1 - rho) * (1 - rho)) / (a.Mu - 1.3), 1.0);
    return a;
}

long double TCM66BNorm::FlexuralBuckling(bool Y, TCM66BDetailResultatenPos::TBuckling& d)
{
    const double compression = -N;
    if (!(compression > 0))
        return NoSuchCheck;
    try {
        const double lambda = WallSlenderness(Y);
        const double sigma = CheckDivide(compression, A);
        const double k = cm66::BucklingCoefficient(lambda, E, Fyd);
        const long double r = CheckDivide(k * sigma, Fyd);
        d = {k, A * Fyd, CheckDivide(kCMSPi * kCMSPi * E, lambda * lambda), sigma, Y ? LambdaY : LambdaZ, lambda, compression};
        return r;
    } catch (...) {
        return NotComputable;
    }
}

long double TCM66BNorm::CheckFlexuralBucklingY(TCheckDetail& Detail)
{
    return FlexuralBuckling(true, dynamic_cast<TCM66BDetailResultatenPos&>(Detail).Buckling[0]);
}

long double TCM66BNorm::CheckFlexuralBucklingZ(TCheckDetail& Detail)
{
    return FlexuralBuckling(false, dynamic_cast<TCM66BDetailResultatenPos&>(Detail).Buckling[1]);
}

long double TCM66BNorm::BucklingBending(bool Y, TCM66BDetailResultatenPos::TBucklingBending& d)
{
    const double compression = -N;
    if (!(compression > 0))
        return NoSuchCheck;
    try {
        const double sigma = CheckDivide(compression, A);
        const TAmplification a = Amplification(Y, sigma);
        const double M = Y ? My : Mz;
        const double sigmaF = CheckDivide(std::fabs(M), Y ? WelY : WelZ);
        long double r = CheckDivide(a.K1 * sigma + a.Kf * sigmaF, Fyd);
        const int shape = Shape();
        const bool symmetric = shape == 1 || shape == 4 || shape == 9 || shape == 10 || shape == 11 || shape == 13;
        if (!symmetric) {
            // The fibre on the side of the centroid the moment compresses decides (CM 66 13.512).
            double c = Y ? H : B;
            if (!Y && shape == 5)
                c = Dimension(1) + std::max(Dimension(3), Dimension(5)) + std::max(Dimension(4), Dimension(6));
            if (!Y && shape == 7)
                c = Dimension(1) + Dimension(3) + Dimension(5);
            const double e = Y ? CentroidZ : CentroidY;
            const double vNear = std::min(c - e, e);
            const double vFar = c - vNear;
            const bool unsymmetric = std::fabs(M) >= kCMSNoMoment &&
                                     (M > 0 ? std::fabs(vFar - e) < kCMSNoMoment : std::fabs(vNear - e) < kCMSNoMoment);
            if (unsymmetric)
                r = std::max(CheckDivide(a.K1 * sigma - a.Kf * sigmaF, Fyd),
                             CheckDivide(sigma + ((a.K1 - 1) * sigma + a.Kf * sigmaF) * CheckDivide(vNear, vFar), Fyd));
        }
        d = {a.K1,
             a.Kf,
             a.SigmaK,
             sigma,
             sigmaF,
             A * Fyd,
             Y ? LambdaY : LambdaZ,
             a.Lambda,
             a.Mu,
             compression,
             My,
             Mz,
             Y ? MyStart : MzStart,
             Y ? MyMid : MzMid,
             Y ? MyEnd : MzEnd};
        return r;
    } catch (...) {
        return NotComputable;
    }
}

long double TCM66BNorm::CheckBucklingBendingY(TCheckDetail& Detail)
{
    const TMemberDiagramView member(*this);
    return BucklingBending(true, dynamic_cast<TCM66BDetailResultatenPos&>(Detail).BucklingBending[0]);
}

long double TCM66BNorm::CheckBucklingBendingZ(TCheckDetail& Detail)
{
    const TMemberDiagramView member(*this);
    return BucklingBending(false, dynamic_cast<TCM66BDetailResultatenPos&>(Detail).BucklingBending[1]);
}

double TCM66BNorm::MomentCoefficientC() const
{
    // The bar's stations, or within a member view the member's tenths (kNm); forces kept from a combination
    // read that combination's diagram, not the one the work block holds now.
    const bool member = MemberViewBarLength > 0 ||
                        (!ForcesFromWorkBlock && MemberMy.Known && std::fabs(MemberMy.Length - L) <= 1e-9 * L);
    const auto station = [&](int32_t s) { return member ? MemberMy.Diagram[s - 1] / 1e6 : StationMy(s); };
    const auto M = [&](double x) {
        // Linear between stations; at a station itself its own value.
        const int i = static_cast<int>(std::trunc(x + 0.001));
        const double f = x - i;
        if (f <= 0.001 || i >= StationCount)
            return station(std::min(i, StationCount));
        return station(i) + (station(i + 1) - station(i)) * f;
    };
    const int32_t position = MemberViewPosition();
    const double l1 = M(position) > 0 ? L1Pos : L1Neg;
    const double k = BarNo >= 1 && BarNo <= BarCount ? BarTable[BarNo]->LateralFactorK : 1.0;
    // The spacings as the object resolved them (a factor on the system length already applied), in mm like
    // the bar's length.
    const TStationSegment segment = StationSegment(L, l1, position);
    return cm66::MomentCoefficientTable(k, M(segment.Last), M(segment.First));
}

TCM66BNorm::TLateralValues TCM66BNorm::LateralValues() const
{
    TLateralValues v;
    v.L = My > 0 ? L1Pos : L1Neg;
    v.Psi = PlasticAdaptationY();
    if (v.Psi == 0)
        v.Psi = 1.0;
    // A compression flange held all along cannot buckle sideways.
    if (v.L <= 0)
        return v;
    const double h = H, l = v.L;
    v.D = CheckRoot(1 + 0.156 * (l / h) * (l / h) * CheckDivide(It, Iz));
    v.C = MomentCoefficientC();
    v.SigmaD = CheckDivide(kCMSPi * kCMSPi * E * Iz * h * h * (v.D - 1) * v.B * v.C, 5.2 * l * l * Iy);
    if (v.Psi * Fyd <= v.SigmaD)
        return v;
    v.WithRisk = true;
    v.Lambda0 = l / h * CheckRoot(CheckDivide(4 * Iy * (1 - v.SigmaD / Fyd), v.B * v.C * Iz));
    v.K0 = cm66::BucklingCoefficient(v.Lambda0, E, Fyd);
    v.SigmaK0 = CheckDivide(kCMSPi * kCMSPi * E, v.Lambda0 * v.Lambda0);
    v.Kd = CheckDivide(v.K0, 1 + v.SigmaD / Fyd * (v.K0 - 1));
    return v;
}

long double TCM66BNorm::CheckLateralTorsionalBuckling(TCheckDetail& Detail)
{
    const TMemberDiagramView member(*this);
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(Detail);
    try {
        const TLateralValues v = LateralValues();
        // Without risk the note still shows the section values and sigma_d against psi sigma_e that decide so.
        const double sigmaF = CheckDivide(std::fabs(My), v.Psi * WelY);
        d.LateralTorsionalC = v.C;
        d.LateralTorsionalD = v.D;
        d.LateralTorsionalB = v.B;
        d.LateralTorsionalL = v.L;
        d.LateralTorsionalJ = It;
        d.LateralTorsionalIy = Iy;
        d.LateralTorsionalIz = Iz;
        d.LateralTorsionalLambda0 = v.Lambda0;
        d.LateralTorsionalSigmaD = v.SigmaD;
        d.LateralTorsionalSigmaK = v.SigmaK0;
        d.LateralTorsionalSigmaF = sigmaF;
        d.LateralTorsionalK0 = v.K0;
        d.LateralTorsionalKd = v.Kd;
        d.LateralTorsionalPsi = PlasticAdaptationY();
        d.LateralTorsionalMy = My;
        if (!v.WithRisk)
            return NoSuchCheck;
        return CheckDivide(v.Kd * sigmaF, Fyd);
    } catch (...) {
        return NotComputable;
    }
}

long double TCM66BNorm::CheckBucklingBiaxial(TCheckDetail& Detail)
{
    const TMemberDiagramView member(*this);
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(Detail);
    const double compression = -N;
    if (!(compression > 0))
        return NoSuchCheck;
    try {
        const double sigma = CheckDivide(compression, A);
        const TAmplification y = Amplification(true, sigma);
        const TAmplification z = Amplification(false, sigma);
        const double sigmaFY = CheckDivide(std::fabs(My), WelY);
        const double sigmaFZ = CheckDivide(std::fabs(Mz), WelZ);
        const TLateralValues v = LateralValues();
        const double kd = v.WithRisk ? v.Kd : 1.0;
        const double k1 = y.K1 >= z.K1 ? y.K1 : z.K1;
        const long double r = CheckDivide(k1 * sigma + kd * y.Kf * sigmaFY + z.Kf * sigmaFZ, Fyd);
        d.BucklingBiaxialWithKd = v.WithRisk ? 1 : 0;
        d.BucklingBiaxialK1Y = y.K1;
        d.BucklingBiaxialKfY = y.Kf;
        d.BucklingBiaxialK1Z = z.K1;
        d.BucklingBiaxialKfZ = z.Kf;
        d.BucklingBiaxialSigma = sigma;
        d.BucklingBiaxialSigmaKY = y.SigmaK;
        d.BucklingBiaxialSigmaFY = sigmaFY;
        d.BucklingBiaxialSigmaKZ = z.SigmaK;
        d.BucklingBiaxialSigmaFZ = sigmaFZ;
        d.BucklingBiaxialLambdaZ = z.Lambda;
        d.BucklingBiaxialLambdaY = y.Lambda;
        d.BucklingBiaxialMuY = y.Mu;
        d.BucklingBiaxialMuZ = z.Mu;
        d.BucklingBiaxialN = compression;
        d.BucklingBiaxialMy = My;
        d.BucklingBiaxialMz = Mz;
        d.BucklingBiaxialMmY = MyMid;
        d.BucklingBiaxialMmZ = MzMid;
        d.BucklingBiaxialKd = kd;
        return r;
    } catch (...) {
        return NotComputable;
    }
}

} // namespace veltrik

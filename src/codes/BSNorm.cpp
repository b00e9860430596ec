// The BS 5950-1 check of one position: set-up, section classification (Table 11) and the cross-section
// capacities, and the governing case of each check over the bar.

#include "codes/BSNorm.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/SteelSectionData.h"

namespace veltrik {

namespace {

constexpr double kBSkN = 1000.0;
constexpr double kBSkNm = 1e6;
// Table 11 is written for p_y = 275 N/mm²; epsilon scales the limits to other strengths.
constexpr double kBSReferenceStrength = 275.0;

uint8_t BSByte(int32_t v)
{
    return static_cast<uint8_t>(v);
}

double BSDimension(const TFixedSectionRecord& r, int k)
{
    return Real48ToDouble(byteimage::GetReal48(r.Bytes, TFixedSectionRecord::kDimensions + 6 * (k - 1)));
}

struct TBSElementClass {
    int Class = 4;
    double Pyr = 0;
};

// Class 1..3 by the three limits times Eps; class 4 with the reduced strength Slender() otherwise.
template <class F> TBSElementClass BSByLimits(double r, double eps, double L1, double L2, double L3, double py, F Slender)
{
    if (r <= L1 * eps)
        return {1, py};
    if (r <= L2 * eps)
        return {2, py};
    if (r <= L3 * eps)
        return {3, py};
    return {4, Slender()};
}

// Outstand of a compression flange.
TBSElementClass BSFlangeRule(double r, double eps, double py, bool welded)
{
    if (welded)
        return BSByLimits(r, eps, 7.5, 8.5, 13, py, [&] { return py * 10 / (r / eps - 3); });
    return BSByLimits(r, eps, 8.5, 9.5, 15, py, [&] { return py * 11 / (r / eps - 4); });
}

// Web of depth-to-thickness dt with the plastic neutral-axis factor alpha; N tension positive.
TBSElementClass BSWebRule(double dt, double alpha, double eps, double py, double A, double N, bool welded)
{
    if (alpha > 2) {
        const double limit = welded ? 28 : 39;
        if (dt <= limit * eps)
            return {1, py};
        const double q = dt / limit;
        return {4, kBSReferenceStrength / (q * q)};
    }
    if (dt <= 79 * eps / (0.6 * alpha + 0.4))
        return {1, py};
    if (dt <= 98 * eps / alpha)
        return {2, py};
    const double R = -N / (A * py);
    double q = 0;
    if (R > 0) {
        const double second = 41 / R - (welded ? 13 : 2);
        if (dt <= 120 * eps / (1 + 1.5 * R) && dt <= second * eps)
            return {3, py};
        q = std::max(dt * (1 + 1.5 * R) / 120, dt / second);
    } else {
        if (dt <= 120 * eps / ((1 + R) * (1 + R)) && dt <= 250 * eps)
            return {3, py};
        q = std::max((1 + R) * (1 + R) * dt / 120, dt / 250);
    }
    return {4, kBSReferenceStrength / (q * q)};
}

// The larger class and the smaller reduced strength of two elements.
TBSElementClass BSGoverning(const TBSElementClass& a, const TBSElementClass& b)
{
    return {std::max(a.Class, b.Class), std::min(a.Pyr, b.Pyr)};
}

} // namespace

TBSNorm::TBSNorm(int32_t Bar) : TCheckNorm(Bar) {}

std::unique_ptr<TCheckDetail> TBSNorm::NewDetail() const
{
    return std::make_unique<TBSDetailResultatenPos>();
}

int TBSNorm::Shape() const
{
    return byteimage::Get<int16_t>(Section.Bytes, TFixedSectionRecord::kShape);
}

int TBSNorm::FabricationKind() const
{
    return ReadSteelSection(Section).Kind;
}

bool TBSNorm::IsTieRod() const
{
    return BarNo >= 1 && BarNo <= BarCount && BarTable[BarNo]->TieRod != 0;
}

void TBSNorm::PreparePosition()
{
    // BS 5950 takes E and p_y as they stand: the partial factors are in the loads.
    GammaM0 = 1.0;
    GammaM1 = 1.0;
    TCheckNorm::PreparePosition();
    const bool welded = FabricationKind() == bs5950::kWeldedKind;
    const double b = B, h = H, tf = Tf, tw = Tw;
    switch (Shape()) {
    case 1:
        Avz = Avy = 0.9 * A;
        ShearModulusY = h * h * tw / 4;
        ShearModulusZ = b * b * h / 4;
        break;
    case 2:
    case 3:
        Avz = 0.9 * h * tw;
        Avy = 0.9 * b * tf;
        ShearModulusY = WplY - tf * tf * b / 4;
        ShearModulusZ = WplZ - tw * tw * (h - tf) / 4;
        break;
    case 4:
        Avy = 2 * b * tf;
        if (welded) {
            Avz = (h - 2 * tf) * tw;
            ShearModulusY = (h - 2 * tf) * (h - 2 * tf) * tw / 4;
            ShearModulusZ = WplZ - tw * tw * (h - 2 * tf) / 4;
        } else {
            Avz = h * tw;
            ShearModulusY = h * h * tw / 4;
            ShearModulusZ = WplZ - tw * tw * h / 4;
        }
        break;
    case 5:
    case 7:
    case 8:
        Avy = 1.8 * b * tf;
        if (welded) {
            Avz = 0.9 * (h - 2 * tf) * tw;
            ShearModulusY = (h - 2 * tf) * (h - 2 * tf) * tw / 4;
            ShearModulusZ = WplZ - tw * tw * (h - 2 * tf) / 4;
        } else {
            Avz = 0.9 * h * tw;
            ShearModulusY = h * h * tw / 4;
            ShearModulusZ = WplZ - tw * tw * h / 4;
        }
        break;
    case 6:
        Avz = 0.9 * h * tw;
        Avy = 0.9 * b * tf;
        ShearModulusY = WplY - tf * tf * b / 4;
        ShearModulusZ = WplZ - tw * tw * h / 4;
        break;
    case 9:
    case 13:
        Avz = CheckDivide(A * h, h + b);
        Avy = CheckDivide(A * b, h + b);
        ShearModulusY = h * h * tw / 4;
        ShearModulusZ = b * b * 2 * tf / 4;
        break;
    case 10:
        Avz = Avy = 0.9 * A;
        ShearModulusY = WplY;
        ShearModulusZ = WplZ;
        break;
    case 11:
        Avz = Avy = 0.6 * A;
        ShearModulusY = WplY;
        ShearModulusZ = WplZ;
        break;
    default:
        break; // class 4 sections: the shear areas the base found, no plastic moduli
    }
}

void TBSNorm::ClassifySection()
{
    TCheckNorm::ClassifySection();
    const double py = Fyd;
    const double eps = std::sqrt(CheckDivide(kBSReferenceStrength, py));
    const bool welded = FabricationKind() == bs5950::kWeldedKind;
    const double b = B, h = H, tf = Tf, tw = Tw;
    const auto d = [this](int k) { return BSDimension(Section, k + 1); }; // the record's d0..d9
    // alpha of an I or H web over the depth between the flanges h - 2 t_f; Flange is the flange thickness
    // the neutral axis is measured from (a general section takes its thinner flange there, while the depth
    // stays the section's). The N term is dropped where it cannot be evaluated.
    const auto alphaI = [&](double flange) {
        try {
            return CheckDivide(2 * (h / 2 - flange - 0.5 * CheckDivide(N, tw * py)), h - 2 * tf);
        } catch (const EMathError&) {
            return CheckDivide(2 * (h / 2 - flange), h - 2 * tf);
        }
    };
    // alpha of a Z or channel web, whose clear depth also loses the two root radii d4.
    const auto alphaZC = [&]() {
        const double depth = h - 2 * tf - 2 * d(4);
        try {
            const double stress = CheckDivide(N, A) + CheckDivide(My, WelY);
            return CheckDivide(2 * (h / 2 - tf - CheckDivide(N, 2 * tw * stress)), depth);
        } catch (const EMathError&) {
            return CheckDivide(2 * (h / 2 - tf), depth);
        }
    };
    TBSElementClass web{4, py};
    TBSElementClass flange{4, py};
    switch (Shape()) {
    case 1:
        web = flange = {3, py};
        break;
    case 2:
    case 3:
        web = BSByLimits(h / tw, eps, 8.5, 9.5, 19, py, [&] { return py * 14 / (h / (tw * eps) - 5); });
        flange = BSByLimits(b / 2 / tf, eps, 8.5, 9.5, 15, py, [&] { return py * 11 / (b / 2 / (tf * eps) - 4); });
        break;
    case 4:
        web = BSWebRule(h / tw, alphaI(tf), eps, py, A, N, welded);
        flange = BSFlangeRule(b / 2 / tf, eps, py, welded);
        break;
    case 5: {
        const double thickness = std::min(std::max(d(6), d(7)), std::max(d(8), d(9)));
        web = BSWebRule(h / tw, alphaI(thickness), eps, py, A, N, welded);
        flange = BSFlangeRule((d(2) + tw / 2) / d(6), eps, py, welded);
        for (int k = 3; k <= 5; ++k)
            flange = BSGoverning(flange, BSFlangeRule((d(k) + tw / 2) / d(k + 4), eps, py, welded));
        break;
    }
    case 6: {
        const bool wide = b / tf >= h / tw;
        const double r = wide ? b / tf : h / tw;
        const double t = wide ? tf : tw;
        const double legs = (b + h) / t;
        if (r <= 8.5 * eps)
            web = {1, py};
        else if (r <= 9.5 * eps)
            web = {2, py};
        else if (r <= 15 * eps && legs <= 23 * eps)
            web = {3, py};
        else
            web = {4, py * std::min(11 / (r / eps - 4), 19 / (legs / eps - 4))};
        flange = web;
        break;
    }
    case 7:
        web = BSWebRule(h / tw, alphaZC(), eps, py, A, N, welded);
        flange = BSFlangeRule(std::max(d(2) / d(3), d(4) / d(5)), eps, py, welded);
        break;
    case 8:
        web = BSWebRule((h - 2 * tf - 2 * d(4)) / tw, alphaZC(), eps, py, A, N, welded);
        flange = BSFlangeRule(b / tf, eps, py, welded);
        break;
    case 9:
    case 13: {
        const bool nine = Shape() == 9;
        const bool byFlange = b / tf >= h / (tw / 2);
        const double r = byFlange ? (b - (nine ? 1.0 : 1.5) * tw) / tf : (h - (nine ? 2.0 : 3.0) * tf) / (tw / 2);
        if (welded)
            web = BSByLimits(r, eps, 23, 25, 28, py, [&] { return py * 21 / (r / eps - 7); });
        else
            web = BSByLimits(r, eps, 26, 32, 39, py, [&] { return py * 31 / (r / eps - 8); });
        flange = web;
        break;
    }
    case 10:
        web = flange = {1, py};
        break;
    case 11: {
        const double Dt = h / tf;
        const double e2 = eps * eps;
        web = BSByLimits(Dt, e2, 40, 57, 80, py, [&] { return kBSReferenceStrength * 80 / Dt; });
        flange = web;
        break;
    }
    default:
        break; // no elements to classify: slender, at p_y
    }
    const TBSElementClass section = BSGoverning(web, flange);
    SectionClass = section.Class;
    ReducedStrength = section.Pyr;
}

double TBSNorm::CapacityModulus(bool Y) const
{
    if (SectionClass <= 2)
        return Y ? WplY : WplZ;
    return Y ? WelY : WelZ;
}

double TBSNorm::HighShearFactor(bool Y) const
{
    const double Fv = std::fabs(Y ? Vz : Vy);
    const double Pv = ShearCapacity(Y ? Avz : Avy);
    if (Fv <= 0.6 * Pv)
        return -1;
    return 2.5 * CheckDivide(Fv, Pv) - 1.5;
}

double TBSNorm::MomentCapacity(bool Y, double Rho, bool Limit12) const
{
    const double S = Y ? WplY : WplZ;
    const double Z = Y ? WelY : WelZ;
    const double Sv = Y ? ShearModulusY : ShearModulusZ;
    switch (SectionClass) {
    case 1:
    case 2: {
        const double plastic = Fyd * (Rho >= 0 ? S - Rho * Sv : S);
        return Limit12 ? std::min(plastic, 1.2 * Fyd * Z) : plastic;
    }
    case 3:
        return Fyd * Z;
    default:
        return ReducedStrength * Z;
    }
}

long double TBSNorm::CheckTension(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TBSDetailResultatenPos&>(Detail);
    d.TensPt = A * Fyd;
    if (N <= 0)
        return 0;
    return CheckDivide(N, d.TensPt);
}

long double TBSNorm::CheckCompression(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TBSDetailResultatenPos&>(Detail);
    d.CompClass = BSByte(SectionClass);
    d.CompStrength = ClassStrength();
    d.CompPc = A * d.CompStrength;
    if (N >= 0)
        return 0;
    return CheckDivide(-N, d.CompPc);
}

long double TBSNorm::CheckBendingY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TBSDetailResultatenPos&>(Detail);
    d.BendYClass = BSByte(SectionClass);
    d.BendYMc = MomentCapacity(true, -1, true);
    d.BendYModulus = CapacityModulus(true);
    d.BendYStrength = ClassStrength();
    return CheckDivide(std::fabs(My), d.BendYMc);
}

long double TBSNorm::CheckBendingZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TBSDetailResultatenPos&>(Detail);
    d.BendZClass = BSByte(SectionClass);
    d.BendZMc = MomentCapacity(false, -1, true);
    d.BendZModulus = CapacityModulus(false);
    d.BendZStrength = ClassStrength();
    return CheckDivide(std::fabs(Mz), d.BendZMc);
}

long double TBSNorm::CheckShearY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TBSDetailResultatenPos&>(Detail);
    d.ShearYAv = Avy;
    d.ShearYPv = ShearCapacity(Avy);
    return CheckDivide(std::fabs(Vy), d.ShearYPv);
}

long double TBSNorm::CheckShearZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TBSDetailResultatenPos&>(Detail);
    d.ShearZAv = Avz;
    d.ShearZPv = ShearCapacity(Avz);
    return CheckDivide(std::fabs(Vz), d.ShearZPv);
}

long double TBSNorm::BendingShear(bool Y, TBSDetailResultatenPos::TBendingShear& d) const
{
    const double rho = HighShearFactor(Y);
    d.Pv = ShearCapacity(Y ? Avz : Avy);
    if (rho < 0)
        return NoSuchCheck;
    const bool plastic = SectionClass <= 2;
    d.Class = BSByte(SectionClass);
    d.Modulus = CapacityModulus(Y);
    d.Strength = ClassStrength();
    d.Rho = plastic ? rho : 0;
    d.Sv = plastic ? (Y ? ShearModulusY : ShearModulusZ) : 0;
    d.Mcv = MomentCapacity(Y, rho, true);
    return CheckDivide(std::fabs(Y ? My : Mz), d.Mcv);
}

long double TBSNorm::CheckBendingShearY(TCheckDetail& Detail)
{
    return BendingShear(true, dynamic_cast<TBSDetailResultatenPos&>(Detail).BendShear[0]);
}

long double TBSNorm::CheckBendingShearZ(TCheckDetail& Detail)
{
    return BendingShear(false, dynamic_cast<TBSDetailResultatenPos&>(Detail).BendShear[1]);
}

long double TBSNorm::CheckBiaxialBending(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TBSDetailResultatenPos&>(Detail);
    const double rhoY = HighShearFactor(true);
    const double rhoZ = HighShearFactor(false);
    d.BiaxClass = BSByte(SectionClass);
    d.BiaxP = SectionClass == 4 && N < 0 ? ReducedStrength : Fyd;
    d.BiaxAp = A * d.BiaxP;
    d.BiaxModulusY = CapacityModulus(true);
    d.BiaxModulusZ = CapacityModulus(false);
    d.BiaxStrength = ClassStrength();
    d.BiaxMcy = MomentCapacity(true, rhoY, true);
    d.BiaxMcz = MomentCapacity(false, rhoZ, true);
    d.BiaxRhoY = std::max(rhoY, 0.0);
    d.BiaxSvy = rhoY >= 0 ? ShearModulusY : 0;
    d.BiaxRhoZ = std::max(rhoZ, 0.0);
    d.BiaxSvz = rhoZ >= 0 ? ShearModulusZ : 0;
    return CheckDivide(std::fabs(N), d.BiaxAp) + CheckDivide(std::fabs(My), d.BiaxMcy) + CheckDivide(std::fabs(Mz), d.BiaxMcz);
}

void TBSNorm::KeepGoverning(TCheckDetail& Detail)
{
    const auto& d = dynamic_cast<const TBSDetailResultatenPos&>(Detail);
    const uint8_t p = BSByte(Position);
    bool hasRecord[CheckCount] = {};
    for (int rec = 0; rec < bsRecordCount; ++rec)
        hasRecord[kBSRecordCheck[rec]] = true;
    for (int k = 0; k < CheckCount; ++k) {
        // The checks the code leaves out keep "not checked": they have no governing case to show.
        if (!hasRecord[k])
            continue;
        const double r = Ratio[k];
        double& gov = GoverningRatio[k];
        // A check that could not be computed stays the bar's result whatever comes later.
        const bool replaces = r == NotComputable || (r > gov && gov != NotComputable);
        if (!replaces)
            continue;
        gov = r;
        switch (k) {
        case 0:
            GovTension = {p, 0, {d.TensPt / kBSkN, A, Fyd, N / kBSkN}};
            break;
        case 1:
            GovCompression = {p, d.CompClass, {d.CompPc / kBSkN, A, d.CompStrength, N / kBSkN}};
            break;
        case 2:
            GovBendingY = {p, d.BendYClass, {d.BendYMc / kBSkNm, d.BendYModulus, d.BendYStrength, My / kBSkNm}};
            break;
        case 3:
            GovBendingZ = {p, d.BendZClass, {d.BendZMc / kBSkNm, d.BendZModulus, d.BendZStrength, Mz / kBSkNm}};
            break;
        case 4:
            GovShearY = {p, 0, {d.ShearYPv / kBSkN, d.ShearYAv, Fyd, Vy / kBSkN}};
            break;
        case 5:
            GovShearZ = {p, 0, {d.ShearZPv / kBSkN, d.ShearZAv, Fyd, Vz / kBSkN}};
            break;
        case 7:
        case 8: {
            const bool y = k == 7;
            const auto& b = d.BendShear[y ? 0 : 1];
            (y ? GovBendingShearY : GovBendingShearZ) = {
                p,
                b.Class,
                {b.Modulus, b.Strength, b.Rho, b.Sv, b.Mcv, b.Pv / kBSkN, (y ? My : Mz) / kBSkNm, (y ? Vz : Vy) / kBSkN}};
            break;
        }
        case 13:
            GovBiaxialBending = {p,
                                 d.BiaxClass,
                                 {d.BiaxAp, d.BiaxP, d.BiaxModulusY, d.BiaxStrength, d.BiaxModulusZ, d.BiaxMcy / kBSkNm,
                                  d.BiaxMcz / kBSkNm, d.BiaxRhoY, d.BiaxSvy, d.BiaxRhoZ, d.BiaxSvz, N / kBSkN, My / kBSkNm,
                                  Mz / kBSkNm, Vy / kBSkN, Vz / kBSkN}};
            break;
        case 14:
        case 15: {
            const auto& b = d.Buck[k - 14];
            (k == 14 ? GovBucklingY : GovBucklingZ) = {
                p,
                b.Class,
                {A, b.RobertsonA, b.Pc, b.Phi, b.Eta, b.PE, b.Strength, b.Lambda, k == 14 ? Iy : Iz, b.N / kBSkN}};
            break;
        }
        case 18:
            GovBucklingBiaxial = {p,
                                  d.BiaxBuckClass,
                                  {d.BiaxBuckMax / kBSkNm, d.BiaxBuckMay / kBSkNm, d.BiaxBuckMcy / kBSkNm, d.BiaxBuckMcz / kBSkNm,
                                   d.BiaxBuckPcy, d.BiaxBuckM, d.BiaxBuckBeta, d.BiaxBuckN / kBSkN, d.BiaxBuckMy / kBSkNm,
                                   d.BiaxBuckMz / kBSkNm, d.BiaxBuckVy / kBSkN, d.BiaxBuckVz / kBSkN, A, d.BiaxBuckLambdaY,
                                   d.BiaxBuckLambdaZ}};
            break;
        case 21:
            GovLateralTorsional = {p,
                                   d.LtbClass,
                                   {d.LtbMLT, d.LtbN, d.LtbU, d.LtbV, d.LtbLambdaY, d.LtbLambdaZ, d.LtbLambdaLT,
                                    d.LtbLambdaL0, d.LtbEta, d.LtbPhiB / kBSkNm, d.LtbME / kBSkNm, d.LtbMb / kBSkNm, Iz, It, Lg, A,
                                    d.LtbMy / kBSkNm}};
            break;
        case 23:
            GovLateralTorsionalBiaxial = {
                p,
                d.OvClass,
                {d.OvMy,          d.OvN,          d.OvU,          d.OvV,          d.OvLambdaY,     d.OvLambdaZ,
                 d.OvLambdaLT,    d.OvLambdaL0,   d.OvEta,        d.OvPhiB / kBSkNm,       d.OvME / kBSkNm,    d.OvMb / kBSkNm,
                 d.OvMax / kBSkNm,   d.OvMay / kBSkNm,  d.OvMcz / kBSkNm,  d.OvPcz,        d.OvMy1 / kBSkNm,   d.OvMy11 / kBSkNm,
                 d.OvMz1 / kBSkNm,   d.OvMz11 / kBSkNm, d.OvMz,         d.OvBetaY,      d.OvBetaZ,       Iz,
                 It,              Lg,             A,              d.OvAxial / kBSkN, d.OvMomentY / kBSkNm, d.OvMomentZ / kBSkNm,
                 d.OvVy / kBSkN,     d.OvVz / kBSkN}};
            break;
        default:
            break;
        }
    }
}

} // namespace veltrik

// The NEN 6770 check of one position: set-up, the section checks of 11.2 and 11.3 and the governing case of
// each check over the bar.

#include "codes/NLNorm.h"

#include <algorithm>
#include <cmath>

#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/SteelSectionData.h"

namespace veltrik {

namespace {

// |M_z| below this (Nmm) leaves biaxial bending to the class about y.
constexpr double kNLNoMomentZ = 1e-5;

double Sqrt3()
{
    return std::sqrt(3.0);
}

// m / capacity + the axial term of 11.3.1 about the strong axis: (n - a/2) / (1 - a/2) above a N / 2.
double StrongAxisInteraction(double Mnet, double M, double Nabs, double Ncap, double a)
{
    double r = CheckDivide(Mnet, M);
    if (Nabs > a * Ncap / 2)
        r += CheckDivide(CheckDivide(Nabs, Ncap) - a / 2, 1 - a / 2);
    return r;
}

// The reduced moment capacity of 11.3.2 about the strong axis: M when |N| <= a N / 2, else
// M (1 - n) / (1 - a/2).
double StrongAxisReduced(double M, double Nabs, double Ncap, double a)
{
    if (Nabs <= a * Ncap / 2)
        return M;
    return M * CheckDivide(1 - CheckDivide(Nabs, Ncap), 1 - a / 2);
}

// 1.03 sqrt(1 - (V / V_pl)²): the reduction of a hollow section or an I flange for shear.
double ShearReduction(double Vabs, double Vpl)
{
    const double v = CheckDivide(Vabs, Vpl);
    return 1.03 * CheckRoot(1 - v * v);
}

// The shear-reduced capacities of a hollow section about one axis: a = min(0.5, (A - 2 Across) / A) with
// Across the area of the two plates across the bending axis, rho' by the shear, and the reduction of the
// two plates along it (thickness T, depth D each). A circular hollow section (Circular) reduces both
// capacities by rho' and has no a.
struct TNLHollow {
    double A = 0, RhoPrime = 0, APrime = 0, MV = 0, NV = 0;
};
TNLHollow HollowReduction(bool Circular, double Area, double Across, double T, double D, double Vabs, double Vpl,
                          double Mpl, double Npl, double Fyd)
{
    TNLHollow h;
    h.RhoPrime = ShearReduction(Vabs, Vpl);
    if (Circular) {
        h.MV = std::max(0.0, h.RhoPrime * Mpl);
        h.NV = std::max(0.0, h.RhoPrime * Npl);
        return h;
    }
    h.A = std::min(0.5, CheckDivide(Area - 2 * Across, Area));
    h.APrime = h.RhoPrime * h.A;
    h.MV = std::max(0.0, Mpl - (1 - h.RhoPrime) * T * D * D * Fyd / 2);
    h.NV = std::max(0.0, Npl - 2 * (1 - h.RhoPrime) * T * D * Fyd);
    return h;
}

// The ratio of 11.3.1 for a hollow section: the full capacities up to a quarter of V_pl, the reduced ones
// above it; a circular one max(m, m / 1.04 + n^1.7).
double HollowInteraction(bool Circular, const TNLHollow& h, double Mnet, double Nabs, double Vabs, double Vpl,
                         double Mpl, double Npl)
{
    const bool low = Vabs <= 0.25 * Vpl;
    const double Mc = low ? Mpl : h.MV, Nc = low ? Npl : h.NV;
    if (Circular)
        return std::max(CheckDivide(Mnet, Mc), CheckDivide(Mnet, 1.04 * Mc) + std::pow(CheckDivide(Nabs, Nc), 1.7));
    return StrongAxisInteraction(Mnet, Mc, Nabs, Nc, low ? h.A : h.APrime);
}

} // namespace

namespace nen677x {

double BucklingReduction(double LambdaRel, double Alpha, bool Capped)
{
    const double phi = 0.5 * (1 + Alpha * (LambdaRel - 0.2) + LambdaRel * LambdaRel);
    const double omega = CheckDivide(1.0, phi + CheckRoot(phi * phi - LambdaRel * LambdaRel));
    return Capped ? std::min(1.0, omega) : omega;
}

} // namespace nen677x

TNLNorm::TNLNorm(int32_t Bar) : TCheckNorm(Bar) {}

std::unique_ptr<TCheckDetail> TNLNorm::NewDetail() const
{
    return std::make_unique<TNLDetailResultatenPos>();
}

int TNLNorm::Shape() const
{
    return RecordShape(Section);
}

int TNLNorm::FabricationKind() const
{
    return ReadSteelSection(Section).Kind;
}

double TNLNorm::Dim(int K) const
{
    return RecordDimension(Section, K);
}

bool TNLNorm::IsRolledIFamily() const
{
    const std::string group = byteimage::GetShortString(Section.Bytes, TFixedSectionRecord::kGroupName,
                                                        TFixedSectionRecord::kGroupNameLength);
    const std::string head = group.substr(0, 3);
    return head == "IPE" || head == "HEA" || head == "HEB" || head == "HEM";
}

bool TNLNorm::IsDoublySymmetricI() const
{
    const int shape = Shape();
    if (shape == 4)
        return true;
    return shape == 5 && Dim(3) == Dim(4) && Dim(5) == Dim(6) && Dim(7) == Dim(8) && Dim(9) == Dim(10) &&
           Dim(3) == Dim(5);
}

void TNLNorm::PreparePosition()
{
    GammaM0 = 1.0;
    GammaM1 = 1.0;
    TCheckNorm::PreparePosition();
    // An angle buckles with the effective slenderness of NEN 6771 for single angles.
    if (Shape() == 6) {
        LambdaRelY = 0.5 + 0.7 * LambdaRelY;
        LambdaRelZ = 0.5 + 0.7 * LambdaRelZ;
    }
}

double TNLNorm::ModulusY(int Class) const
{
    return Class <= 2 ? WplY : Class == 3 ? WelY : WeffY;
}

double TNLNorm::ModulusZ(int Class) const
{
    return Class <= 2 ? WplZ : Class == 3 ? WelZ : WeffZ;
}

double TNLNorm::ShearAreaY(int Class) const
{
    return Class <= 2 ? AvySection : Class == 3 ? AvyShape : AvyEff;
}

double TNLNorm::ShearAreaZ(int Class) const
{
    return Class <= 2 ? AvzSection : Class == 3 ? AvzShape : AvzEff;
}

double TNLNorm::AxialCapacity(int Class) const
{
    return (Class == 4 ? Aeff : A) * Fyd;
}

double TNLNorm::CompressionCapacity(int Class) const
{
    const double full = A * Fyd;
    return Class == 4 ? std::min(full, Aeff * Fyd) : full;
}

long double TNLNorm::CheckTension(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TNLDetailResultatenPos&>(Detail);
    d.TensionNtud = A * Fyd;
    return N > 0 ? CheckDivide(N, d.TensionNtud) : 0.0;
}

long double TNLNorm::CheckCompression(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TNLDetailResultatenPos&>(Detail);
    const bool slender = ClassY == 4 || ClassZ == 4;
    d.CompressionNcud = CompressionCapacity(slender ? 4 : 1);
    d.CompressionA = slender ? Aeff : A;
    return N < 0 ? CheckDivide(-N, d.CompressionNcud) : 0.0;
}

long double TNLNorm::BendingRatioY(TNLBendingDetail& d, double M) const
{
    d.W = ModulusY(ClassY);
    d.Mud = d.W * Fyd;
    return CheckDivide(std::fabs(M) - N * ENy, d.Mud);
}

long double TNLNorm::CheckBendingY(TCheckDetail& Detail)
{
    return BendingRatioY(dynamic_cast<TNLDetailResultatenPos&>(Detail).BendingY, My);
}

long double TNLNorm::CheckBendingZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TNLDetailResultatenPos&>(Detail).BendingZ;
    d.W = ModulusZ(ClassZ);
    d.Mud = d.W * Fyd;
    return CheckDivide(std::fabs(Mz) - N * ENz, d.Mud);
}

long double TNLNorm::CheckShearY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TNLDetailResultatenPos&>(Detail);
    d.ShearYAv = ShearAreaY(ClassY);
    d.ShearYVud = d.ShearYAv * Fyd / Sqrt3();
    return CheckDivide(std::fabs(Vy), d.ShearYVud);
}

long double TNLNorm::CheckShearZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TNLDetailResultatenPos&>(Detail);
    d.ShearZAv = ShearAreaZ(ClassZ);
    d.ShearZVud = d.ShearZAv * Fyd / Sqrt3();
    return CheckDivide(std::fabs(Vz), d.ShearZVud);
}

long double TNLNorm::CheckTorsion(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TNLDetailResultatenPos&>(Detail);
    const bool plastic = ClassY <= 2 && ClassZ <= 2;
    d.TorsionWwr = plastic ? WtPl : Wt;
    d.TorsionWwl = plastic ? SectionConst1 : SectionConst2;
    d.TorsionMwrud = d.TorsionWwr * Fyd / Sqrt3();
    d.TorsionMwlud = d.TorsionWwl * Fyd / Sqrt3();
    d.TorsionTud =
        CheckDivide(1.0, CheckDivide(TorsionBlend, d.TorsionMwrud) + CheckDivide(1 - TorsionBlend, d.TorsionMwlud));
    return CheckDivide(std::fabs(Mt), d.TorsionTud);
}

long double TNLNorm::BendingAxialRatioY(TNLBendingAxialYDetail& d, double M) const
{
    d = {};
    const int c = ClassY;
    const double V = std::fabs(Vz), Nabs = std::fabs(N);
    d.Npl = AxialCapacity(c);
    d.Vpl = ShearAreaZ(c) * Fyd / Sqrt3();
    d.Mpl = ModulusY(c) * Fyd;
    const double Mnet = std::fabs(M) - N * ENy;
    switch (Shape()) {
    case 4: {
        d.A1 = std::min(0.5, CheckDivide(A - 2 * B * Tf, A));
        const double s = 2 * CheckDivide(V, d.Vpl) - 1;
        d.RhoV = s * s;
        if (d.RhoV > 1)
            return NotComputable;
        d.Aw = A - 2 * Tf * (B - Tw - 2 * R);
        d.MV = std::max(0.0, d.Mpl - CheckDivide(d.RhoV * d.Aw * d.Aw * Fyd, 4 * Tw));
        d.NV = std::max(0.0, d.Npl - d.RhoV * d.Aw * Fyd);
        d.AV = (1 - d.RhoV) * d.A1;
        if (V <= 0.5 * d.Vpl)
            return StrongAxisInteraction(Mnet, d.Mpl, Nabs, d.Npl, d.A1);
        return StrongAxisInteraction(Mnet, d.MV, Nabs, d.NV, d.AV);
    }
    case 9:
    case 11:
    case 13: {
        const bool circular = Shape() == 11, s9 = Shape() == 9;
        const double b = Dim(1), h = Dim(2), tf = s9 ? Dim(4) : Dim(3), tw1 = s9 ? Dim(3) : Dim(4);
        const TNLHollow r = HollowReduction(circular, A, b * tf, tw1, h, V, d.Vpl, d.Mpl, d.Npl, Fyd);
        d.AHollow = r.A, d.RhoPrime = r.RhoPrime, d.APrime = r.APrime, d.MV = r.MV, d.NV = r.NV;
        return HollowInteraction(circular, r, Mnet, Nabs, V, d.Vpl, d.Mpl, d.Npl);
    }
    default:
        return NotComputable;
    }
}

long double TNLNorm::CheckBendingAxialY(TCheckDetail& Detail)
{
    return BendingAxialRatioY(dynamic_cast<TNLDetailResultatenPos&>(Detail).BendingAxialY, My);
}

long double TNLNorm::CheckBendingAxialZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TNLDetailResultatenPos&>(Detail).BendingAxialZ;
    d = {};
    const int c = ClassZ;
    const double V = std::fabs(Vy), Nabs = std::fabs(N);
    d.Npl = AxialCapacity(c);
    d.Vpl = ShearAreaY(c) * Fyd / Sqrt3();
    d.Mpl = ModulusZ(c) * Fyd;
    const double Mnet = std::fabs(Mz) - N * ENz;
    switch (Shape()) {
    case 4: {
        d.A1 = std::min(0.5, CheckDivide(A - 2 * B * Tf, A));
        d.RhoPrime = ShearReduction(V, d.Vpl);
        d.MV = std::max(0.0, d.RhoPrime * d.Mpl);
        d.NV = std::max(0.0, d.Npl - 2 * B * Tf * (1 - d.RhoPrime) * Fyd);
        const bool low = V <= 0.25 * d.Vpl;
        const double Mc = low ? d.Mpl : d.MV, Nc = low ? d.Npl : d.NV;
        double r = CheckDivide(Mnet, Mc);
        if (Nabs > d.A1 * Nc) {
            const double s = CheckDivide(CheckDivide(Nabs, Nc) - d.A1, 1 - d.A1);
            r += s * s;
        }
        return r;
    }
    case 9:
    case 11:
    case 13: {
        const bool circular = Shape() == 11, s9 = Shape() == 9;
        const double b = Dim(1), h = Dim(2), tf = s9 ? Dim(4) : Dim(3), tw1 = s9 ? Dim(3) : Dim(4);
        const TNLHollow r = HollowReduction(circular, A, h * tw1, tf, b, V, d.Vpl, d.Mpl, d.Npl, Fyd);
        d.AHollow = r.A, d.RhoPrime = r.RhoPrime, d.APrime = r.APrime, d.MV = r.MV, d.NV = r.NV;
        return HollowInteraction(circular, r, Mnet, Nabs, V, d.Vpl, d.Mpl, d.Npl);
    }
    default:
        return NotComputable;
    }
}

long double TNLNorm::BiaxialBendingRatio(TNLBiaxialDetail& d, double M) const
{
    d = {};
    const int c = std::fabs(Mz) < kNLNoMomentZ ? ClassY : ClassZ;
    d.Class = c;
    const double Vya = std::fabs(Vy), Vza = std::fabs(Vz), Nabs = std::fabs(N);
    d.Npl = AxialCapacity(c);
    d.Vply = ShearAreaY(c) * Fyd / Sqrt3();
    d.Vplz = ShearAreaZ(c) * Fyd / Sqrt3();
    d.Mply = ModulusY(c) * Fyd;
    d.Mplz = ModulusZ(c) * Fyd;
    switch (Shape()) {
    case 4: {
        d.A1 = std::min(0.5, CheckDivide(A - 2 * B * Tf, A));
        const double s = 2 * CheckDivide(Vza, d.Vplz) - 1;
        d.RhoV = s * s;
        if (d.RhoV > 1)
            return NotComputable;
        d.Aw = A - 2 * Tf * (B - Tw - 2 * R);
        d.NVy = std::max(0.0, d.Npl - d.RhoV * d.Aw * Fyd);
        d.MVy = std::max(0.0, d.Mply - CheckDivide(d.RhoV * d.Aw * d.Aw * Fyd, 4 * Tw));
        d.AV = (1 - d.RhoV) * d.A1;
        d.MNy = Vza <= 0.5 * d.Vplz ? StrongAxisReduced(d.Mply, Nabs, d.Npl, d.A1)
                                    : StrongAxisReduced(d.MVy, Nabs, d.NVy, d.AV);
        d.RhoPrime1 = ShearReduction(Vya, d.Vply);
        d.MVz = d.RhoPrime1 * d.Mplz;
        d.NVz = d.Npl - 2 * B * Tf * (1 - d.RhoPrime1) * Fyd;
        const bool low = Vya <= 0.25 * d.Vply;
        const double Mc = low ? d.Mplz : d.MVz, Nc = low ? d.Npl : d.NVz;
        if (Nabs <= d.A1 * Nc)
            d.MNz = Mc;
        else {
            const double t = CheckDivide(CheckDivide(Nabs, Nc) - d.A1, 1 - d.A1);
            d.MNz = Mc * (1 - t * t);
        }
        d.ExpY = d.ExpZ = d.FactorY = d.FactorZ = 1;
        break;
    }
    case 9:
    case 13: {
        const bool s9 = Shape() == 9;
        const double b = Dim(1), h = Dim(2), tf = s9 ? Dim(4) : Dim(3), tw1 = s9 ? Dim(3) : Dim(4);
        const TNLHollow ry = HollowReduction(false, A, b * tf, tw1, h, Vza, d.Vplz, d.Mply, d.Npl, Fyd);
        const TNLHollow rz = HollowReduction(false, A, h * tw1, tf, b, Vya, d.Vply, d.Mplz, d.Npl, Fyd);
        d.Ay = ry.A, d.RhoPrime1 = ry.RhoPrime, d.APrimeY = ry.APrime, d.MVy = ry.MV, d.NVy = ry.NV;
        d.Az = rz.A, d.RhoPrime2 = rz.RhoPrime, d.APrimeZ = rz.APrime, d.MVz = rz.MV, d.NVz = rz.NV;
        d.MNy = Vza <= 0.25 * d.Vplz ? StrongAxisReduced(d.Mply, Nabs, d.Npl, d.Ay)
                                     : StrongAxisReduced(d.MVy, Nabs, d.NVy, d.APrimeY);
        d.MNz = Vya <= 0.25 * d.Vply ? StrongAxisReduced(d.Mplz, Nabs, d.Npl, d.Az)
                                     : StrongAxisReduced(d.MVz, Nabs, d.NVz, d.APrimeZ);
        break;
    }
    case 11: {
        // The reduced capacity about each axis: min(M_V, M_pl, 1.04 M (1 - n^1.7)), M and n with the full
        // capacities below a quarter of V_pl, the reduced ones from it on.
        const auto reduced = [Nabs](const TNLHollow& r, double Vabs, double Vpl, double Mpl, double Npl) {
            const bool low = Vabs < 0.25 * Vpl;
            const double X = 1.04 * (low ? Mpl : r.MV) * (1 - std::pow(CheckDivide(Nabs, low ? Npl : r.NV), 1.7));
            return std::min({r.MV, Mpl, X});
        };
        const TNLHollow ry = HollowReduction(true, A, 0, 0, 0, Vza, d.Vplz, d.Mply, d.Npl, Fyd);
        const TNLHollow rz = HollowReduction(true, A, 0, 0, 0, Vya, d.Vply, d.Mplz, d.Npl, Fyd);
        d.RhoPrime1 = ry.RhoPrime, d.MVy = ry.MV, d.NVy = ry.NV;
        d.RhoPrime2 = rz.RhoPrime, d.MVz = rz.MV, d.NVz = rz.NV;
        d.MNy = reduced(ry, Vza, d.Vplz, d.Mply, d.Npl);
        d.MNz = reduced(rz, Vya, d.Vply, d.Mplz, d.Npl);
        d.ExpY = d.ExpZ = 2;
        d.FactorY = d.FactorZ = 1;
        break;
    }
    default:
        return NotComputable;
    }
    if (d.MVy < 0 || d.MVz < 0 || d.MNy < 0 || d.MNz < 0 || d.NVy < 0 || d.NVz < 0)
        return NotComputable;
    const double my = CheckDivide(std::fabs(M) - N * ENy, d.MNy);
    const double mz = CheckDivide(std::fabs(Mz) - N * ENz, d.MNz);
    if (Shape() == 9 || Shape() == 13) {
        if (mz <= 2.0 / 3)
            d.ExpY = 1, d.ExpZ = 2, d.FactorY = 1, d.FactorZ = 0.75;
        else
            d.ExpY = 2, d.ExpZ = 1, d.FactorY = 0.75, d.FactorZ = 1;
    }
    return d.FactorY * std::pow(my, d.ExpY) + d.FactorZ * std::pow(mz, d.ExpZ);
}

long double TNLNorm::CheckBiaxialBending(TCheckDetail& Detail)
{
    return BiaxialBendingRatio(dynamic_cast<TNLDetailResultatenPos&>(Detail).Biaxial, My);
}

} // namespace veltrik

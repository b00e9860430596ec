// The AISC-LRFD (1993) check object: preparation of a position, governing cases, the stability re-check
// and the stored block. The checks are in AMSNormChecks.cpp.

#include "codes/AMSNorm.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/BlockFile.h"
#include "base/Pending.h"
#include "codes/AmericanSteel.h"
#include "codes/CheckStreamFields.h"
#include "model/ByteImage.h"
#include "model/SteelSectionData.h"

namespace veltrik {

namespace {

constexpr double kAmsForce = 1000.0;
constexpr double kAmsMoment = 1e6;
constexpr double kAmsLength = 1000.0;

TAMSResultDialogHook g_AMSResultDialog = nullptr;

} // namespace

TAMSNorm* AsAMSNorm(TCheckNorm* Check)
{
    return Check && std::string(Check->ClassName()) == AMSNormClassName ? static_cast<TAMSNorm*>(Check) : nullptr;
}
const TAMSNorm* AsAMSNorm(const TCheckNorm* Check)
{
    return AsAMSNorm(const_cast<TCheckNorm*>(Check));
}

TAMSNorm::TAMSNorm(int32_t Bar) : TCheckNorm(Bar)
{
    GammaM0 = 1.0;
    GammaM1 = 1.0;
    ResetGoverningValues();
}

std::unique_ptr<TCheckDetail> TAMSNorm::NewDetail() const
{
    return std::make_unique<TAMSDetailResultatenPos>();
}

int TAMSNorm::Shape() const
{
    return byteimage::Get<int16_t>(Section.Bytes, TFixedSectionRecord::kShape);
}

int TAMSNorm::FabricationKind() const
{
    return ReadSteelSection(Section).Kind;
}

void TAMSNorm::ResetGoverningValues()
{
    ResetForRecheck();
    std::memset(Reserved, 0, sizeof Reserved);
}

void TAMSNorm::DetermineYieldStrength()
{
    TCheckNorm::DetermineYieldStrength();
    // The resistance factors of the checks take the place of a material factor.
    Fyd = Fy;
}

void TAMSNorm::ClassifySection()
{
    american::ClassifyCompressionSection(*this, true);
}

void TAMSNorm::PreparePosition()
{
    GammaM0 = 1.0;
    GammaM1 = 1.0;
    TCheckNorm::PreparePosition();
    const TSteelSectionData s = ReadSteelSection(Section);
    const auto D = [&s](int k) { return s.d(k); };
    switch (s.Shape) {
    case 1:
        Avz = Avy = 2.0 / 3 * A;
        break;
    case 2:
    case 3:
        Avz = D(1) * D(2), Avy = D(3) * D(4);
        break;
    case 4:
        Avz = D(2) * D(3), Avy = 2 * D(1) * D(4);
        break;
    case 5:
        Avz = D(1) * D(2);
        Avy = std::min(D(7), D(8)) * (D(3) + D(1) + D(4)) + std::min(D(9), D(10)) * (D(5) + D(1) + D(6));
        break;
    case 6:
        Avz = D(3) * D(2), Avy = D(3) * D(1);
        break;
    case 7:
        Avz = D(1) * D(2), Avy = D(4) * (D(3) + D(1)) + D(6) * (D(1) + D(5));
        break;
    case 8:
        Avz = D(3) * D(2), Avy = 2 * D(1) * D(4);
        break;
    case 9:
    case 13:
        Avz = 2 * D(3) * D(2), Avy = 2 * D(1) * D(4);
        break;
    case 10:
    case 11:
        Avz = Avy = 0.5 * A;
        break;
    default:
        break;
    }
    // The base gives the tubes the sum of both walls; the checks take one.
    if (s.Shape == 9 || s.Shape == 11 || s.Shape == 13)
        Tw /= 2;
    Ys = CentroidY;
    Zs = CentroidZ;
}

void TAMSNorm::KeepGoverning(TCheckDetail& Detail)
{
    auto& d = static_cast<TAMSDetailResultatenPos&>(Detail);
    const auto p = static_cast<uint8_t>(Position);
    if (TakeGoverning(0))
        GovTen = {p, d.TenPn / kAmsForce, d.TenAg, ams::PhiT, d.TenSlendernessY, d.TenSlendernessZ, Fy, N / kAmsForce};
    if (TakeGoverning(1))
        GovComp = {p, d.CompPn / kAmsForce, d.CompAg, ams::PhiC, d.CompSlendernessY, d.CompSlendernessZ, N / kAmsForce, Fy};
    if (TakeGoverning(2))
        GovBendY = {p, d.BendYMn / kAmsMoment, d.BendYPhi, Fy, My / kAmsMoment};
    if (TakeGoverning(3))
        GovBendZ = {p, d.BendZMn / kAmsMoment, d.BendZPhi, Fy, Mz / kAmsMoment};
    if (TakeGoverning(4))
        GovShearY = {p, Fy, d.ShearYVn / kAmsForce, d.ShearYFy, Vy / kAmsForce, ams::PhiT};
    if (TakeGoverning(5))
        GovShearZ = {p, Fy, d.ShearZVn / kAmsForce, d.ShearZFy, Vz / kAmsForce, ams::PhiT};
    if (TakeGoverning(13))
        GovBiax = {p,         d.BiaxMny / kAmsMoment, d.BiaxMnz / kAmsMoment, d.BiaxPn / kAmsForce, d.BiaxPhi, N / kAmsForce,
                   My / kAmsMoment, Mz / kAmsMoment,  Vy / kAmsForce,         Vz / kAmsForce,       Fy};
    for (int k : {14, 15, 18, 20, 21})
        if (TakeGoverning(k))
            KeepStability(k, d);
}

// The flexural buckling records keep N with the sign of the analysis (negative in compression), which the
// note tests; the other stability records keep the compressive force.
void TAMSNorm::KeepStability(int K, const TAMSDetailResultatenPos& d)
{
    const auto p = static_cast<uint8_t>(Position);
    const auto cls = [](int32_t c) { return static_cast<uint8_t>(c); };
    switch (K) {
    case 14:
        GovBuckY = {p,          cls(ClassY), d.BuckYAg, d.BuckYLambdaC, d.BuckYFcr, d.BuckYPn / kAmsForce, ams::PhiC,
                    Ly / kAmsLength, N / kAmsForce, Fy, d.BuckYQ, d.BuckYQa, d.BuckYQs};
        break;
    case 15:
        GovBuckZ = {p,          cls(ClassZ), d.BuckZAg, d.BuckZLambdaC, d.BuckZFcr, d.BuckZPn / kAmsForce, ams::PhiC,
                    Lz / kAmsLength, N / kAmsForce, Fy, d.BuckZQ, d.BuckZQa, d.BuckZQs};
        break;
    case 18: {
        TAMSBucklingBiaxial& b = GovBuckBiax;
        b = {};
        b.Position = p, b.ClassY = cls(ClassY), b.ClassZ = cls(ClassZ);
        b.Mny = d.BuckBiaxMny / kAmsMoment, b.Mnz = d.BuckBiaxMnz / kAmsMoment, b.Pn = d.BuckBiaxPn / kAmsForce;
        b.Phi = d.BuckBiaxPhi, b.Ag = d.BuckBiaxAg, b.N = d.BuckBiaxN / kAmsForce;
        b.LambdaCy = d.BuckBiaxLambdaCy, b.Fcry = d.BuckBiaxFcry, b.Pny = d.BuckBiaxPny / kAmsForce;
        b.Qy = d.BuckBiaxQy, b.Qay = d.BuckBiaxQay, b.Qsy = d.BuckBiaxQsy;
        b.LambdaCz = d.BuckBiaxLambdaCz, b.Fcrz = d.BuckBiaxFcrz, b.Pnz = d.BuckBiaxPnz / kAmsForce;
        b.Qz = d.BuckBiaxQz, b.Qaz = d.BuckBiaxQaz, b.Qsz = d.BuckBiaxQsz;
        b.My = My / kAmsMoment, b.Mz = Mz / kAmsMoment, b.Vy = Vy / kAmsForce, b.Vz = Vz / kAmsForce;
        b.Fy = Fy, b.PhiC = ams::PhiC, b.Ly = Ly / kAmsLength, b.Lz = Lz / kAmsLength;
        break;
    }
    case 20: {
        TAMSTorsionalFlexural& t = GovTorFlex;
        t = {};
        t.Position = p, t.ClassY = cls(ClassY), t.ClassZ = cls(ClassZ);
        t.R0Sq = d.TorFlexR0Sq, t.H = d.TorFlexH, t.Pn = d.TorFlexPn, t.LambdaE = d.TorFlexLambdaE, t.Fe = d.TorFlexFe;
        t.Phi = ams::PhiC, t.Fcrz = d.TorFlexFcrz, t.Fcry = d.TorFlexFcry, t.Fcrft = d.TorFlexFcrft;
        t.LambdaC = d.TorFlexLambdaC, t.Fcr = d.TorFlexFcr, t.Q = d.TorFlexQ, t.Qa = d.TorFlexQa, t.Qs = d.TorFlexQs;
        t.E = E, t.A = A, t.G = G, t.J = It, t.Iy = Iy, t.Iz = Iz, t.Sy = WelY, t.Zy = WplY, t.Fy = Fy;
        t.N = d.TorFlexN / kAmsForce;
        break;
    }
    case 21: {
        TAMSLateralTorsional& l = GovLTB;
        l = {};
        l.Position = p, l.Lb = d.LTBLb, l.Cb = d.LTBCb, l.Lp = d.LTBLp, l.Lr = d.LTBLr, l.X1 = d.LTBX1, l.X2 = d.LTBX2;
        l.FL = d.LTBFL, l.Mn = d.LTBMn / kAmsMoment, l.Mr = d.LTBMr / kAmsMoment, l.B = d.LTBB, l.Phi = d.LTBPhi;
        l.Spacing = My > 0 ? L1Pos : L1Neg;
        l.E = E, l.G = G, l.Iz = Iz, l.J = It, l.A = A, l.Sy = WelY, l.Zy = WplY, l.Fy = Fy, l.M = My / kAmsMoment;
        break;
    }
    default:
        break;
    }
}

void TAMSNorm::StoreStabilityDetail(int K)
{
    KeepStabilityForces(K, {});
}

void TAMSNorm::PrepareStabilityRecheck(int K)
{
    TakeBackStabilityForces(K, {});
}

void TAMSNorm::CheckBar()
{
    TCheckNorm::CheckBar();
    ClearStationStabilityRatios();
    for (int32_t P = 1; P <= StationCount; ++P) {
        TAMSDetailResultatenPos d;
        double sectionMax = 0, stabilityMax = 0;
        CheckPosition(P, sectionMax, d, 2, stabilityMax);
        for (int k : {14, 15, 18, 20, 21})
            if (TakeGoverning(k))
                KeepStability(k, d);
        UpdateStationStabilityRatio(P, stabilityMax);
    }
}

namespace {

template <class IO> void AMSDoubles(IO& io, std::initializer_list<double*> values)
{
    for (double* v : values)
        io.Double(*v);
}

// The stored order of the groups differs from the order in which they are kept.
template <class IO> void VisitAMSFields(TAMSNorm& c, IO& io)
{
    auto& t = c.GovTen;
    io.Byte(t.Position);
    AMSDoubles(io, {&t.Pn, &t.Ag, &t.Phi, &t.SlendernessY, &t.SlendernessZ, &t.Fy, &t.N});
    auto& k = c.GovComp;
    io.Byte(k.Position);
    AMSDoubles(io, {&k.Pn, &k.Ag, &k.Phi, &k.SlendernessY, &k.SlendernessZ, &k.N, &k.Fy});
    for (TAMSBending* b : {&c.GovBendY, &c.GovBendZ}) {
        io.Byte(b->Position);
        AMSDoubles(io, {&b->Mn, &b->Phi, &b->Fy, &b->M});
    }
    for (TAMSShear* s : {&c.GovShearZ, &c.GovShearY}) {
        io.Byte(s->Position);
        AMSDoubles(io, {&s->Fyw, &s->Vn, &s->Fy, &s->V, &s->Phi});
    }
    auto& x = c.GovBiax;
    io.Byte(x.Position);
    AMSDoubles(io, {&x.Mny, &x.Mnz, &x.Pn, &x.Phi, &x.N, &x.My, &x.Mz, &x.Vy, &x.Vz, &x.Fy});
    for (TAMSFlexuralBuckling* b : {&c.GovBuckY, &c.GovBuckZ}) {
        io.Byte(b->Position), io.Byte(b->Class);
        AMSDoubles(io, {&b->Ag, &b->LambdaC, &b->Fcr, &b->Pn, &b->Phi, &b->L, &b->N, &b->Fy, &b->Q, &b->Qa, &b->Qs});
    }
    auto& f = c.GovTorFlex;
    io.Byte(f.Position), io.Byte(f.ClassY), io.Byte(f.ClassZ);
    AMSDoubles(io, {&f.R0Sq, &f.H,  &f.Pn, &f.LambdaE, &f.Fe, &f.Phi, &f.Fcrz, &f.Fcry, &f.Fcrft, &f.LambdaC, &f.Fcr, &f.Q,
                    &f.Qa,   &f.Qs, &f.E,  &f.A,       &f.G,  &f.J,   &f.Iy,   &f.Iz,   &f.Sy,    &f.Zy,      &f.Fy,  &f.N});
    auto& l = c.GovLTB;
    io.Byte(l.Position);
    AMSDoubles(io, {&l.Lb, &l.Cb, &l.Lp, &l.Lr, &l.X1, &l.X2, &l.FL, &l.Mn, &l.Mr, &l.B, &l.Phi,
                    &l.Spacing, &l.E, &l.G, &l.Iz, &l.J, &l.A, &l.Sy, &l.Zy, &l.Fy, &l.M});
    auto& m = c.GovBuckBiax;
    io.Byte(m.Position), io.Byte(m.ClassY), io.Byte(m.ClassZ);
    AMSDoubles(io, {&m.Mny,  &m.Mnz, &m.Pn,  &m.Phi, &m.Ag,  &m.N,  &m.LambdaCy, &m.Fcry, &m.Pny,
                    &m.Qy,   &m.Qay, &m.Qsy, &m.LambdaCz, &m.Fcrz, &m.Pnz, &m.Qz, &m.Qaz, &m.Qsz,
                    &m.My,   &m.Mz,  &m.Vy,  &m.Vz,  &m.Fy,  &m.PhiC, &m.Ly, &m.Lz});
    AMSDoubles(io, {&c.Ys, &c.Zs});
}

// The twelve reserved bytes belong to files from version 571 on; an older file ends the block after the
// centroid. Writing and reading take the same gate, so that a block written at an older version reads back.
template <class IO> void VisitAMSReserved(TAMSNorm& c, IO& io, int32_t Version)
{
    if (Version < ams::ReservedBytesVersion)
        return;
    for (uint8_t& b : c.Reserved)
        io.Byte(b);
}

} // namespace

void TAMSNorm::SaveToStream(BlockFile& F, int32_t Version, bool Flag)
{
    SaveBaseToStream(F, Version, Flag);
    TCheckFieldWriter w{F};
    VisitAMSFields(*this, w);
    VisitAMSReserved(*this, w, Version);
}

void TAMSNorm::LoadFromStream(BlockFile& F, int32_t Version)
{
    LoadBaseFromStream(F, Version);
    TCheckFieldReader r{F};
    VisitAMSFields(*this, r);
    VisitAMSReserved(*this, r, Version);
}

TAMSResultDialogHook SetAMSResultDialogHook(TAMSResultDialogHook Hook)
{
    const TAMSResultDialogHook previous = g_AMSResultDialog;
    g_AMSResultDialog = Hook;
    return previous;
}

void TAMSNorm::ShowResultDialog(int Kind)
{
    if (!g_AMSResultDialog) {
        VELTRIK_PENDING("the result dialog of the American codes");
        return;
    }
    g_AMSResultDialog(*this, Kind);
}

} // namespace veltrik

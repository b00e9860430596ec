// The ANSI/AISC 360-10 check object: preparation of a position, governing cases, the stability re-check
// and the stored block. The checks are in AISCNormStrength.cpp and AISCNormStability.cpp, the classes in
// AISCNormClassify.cpp.

#include "codes/AISCNorm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/BlockFile.h"
#include "base/Pending.h"
#include "model/ByteImage.h"
#include "model/SteelSectionData.h"

namespace veltrik {

double StoredLimitValue(int Shape, double WorkingValue)
{
    const bool scaled = Shape == 1 || Shape == 2 || Shape == 3;
    return scaled ? WorkingValue * 1000 : WorkingValue;
}

double LimitValueOfBlock(int Shape, double StoredValue)
{
    const bool scaled = Shape == 1 || Shape == 2 || Shape == 3;
    return scaled ? StoredValue / 1000 : StoredValue;
}

namespace {

constexpr double kAiscForce = 1000.0;
constexpr double kAiscMoment = 1e6;
using aisc::Phi;

// The governing rule: a larger ratio replaces the kept one unless that one is not computable; a ratio that
// is not computable always replaces it.
bool AISCReplaces(double r, double g)
{
    return (r > g && g != NotComputable) || r == NotComputable;
}

uint8_t AISCPosition(int32_t p)
{
    return static_cast<uint8_t>(p);
}
uint8_t AISCClassByte(int32_t c)
{
    return static_cast<uint8_t>(c);
}

} // namespace

bool IsAISCNorm(const TCheckNorm& Check)
{
    return std::string(Check.ClassName()) == AISCNormClassName;
}
TAISCNorm* AsAISCNorm(TCheckNorm* Check)
{
    return Check && IsAISCNorm(*Check) ? static_cast<TAISCNorm*>(Check) : nullptr;
}
const TAISCNorm* AsAISCNorm(const TCheckNorm* Check)
{
    return Check && IsAISCNorm(*Check) ? static_cast<const TAISCNorm*>(Check) : nullptr;
}

TAISCNorm::TAISCNorm(int32_t Bar) : TCheckNorm(Bar)
{
    GammaM0 = 1.0;
    GammaM1 = 1.0;
    ResetGoverning();
}

std::unique_ptr<TCheckDetail> TAISCNorm::NewDetail() const
{
    return std::make_unique<TAISCDetailResultatenPos>();
}

int TAISCNorm::Shape() const
{
    return byteimage::Get<int16_t>(Section.Bytes, TFixedSectionRecord::kShape);
}

int TAISCNorm::FabricationKind() const
{
    return ReadSteelSection(Section).Kind;
}

void TAISCNorm::ResetGoverning()
{
    ClearStationSectionRatios();
    ClearStationStabilityRatios();
    std::fill(std::begin(GoverningRatio), std::end(GoverningRatio), NotChecked);
    ReservedFlags.fill(false);
}

void TAISCNorm::DetermineYieldStrength()
{
    TCheckNorm::DetermineYieldStrength();
    // The resistance factors of the checks take the place of a material factor.
    Fyd = Fy;
}

void TAISCNorm::PreparePosition()
{
    GammaM0 = 1.0;
    GammaM1 = 1.0;
    TCheckNorm::PreparePosition();
    TSteelSectionData s = ReadSteelSection(Section);
    ApplyPosition(s, TSectionPosition{Tapered, H, B}, false);
    const auto D = [&s](int k) { return s.d(k); };
    switch (s.Shape) {
    case 1:
        Avz = Avy = 2.0 / 3 * A;
        break;
    case 2:
    case 3:
        Avz = D(2) * D(1), Avy = D(3) * D(4);
        break;
    case 4:
        Avz = D(2) * D(3), Avy = 2 * D(1) * D(4);
        break;
    case 5:
        Avz = D(1) * D(2);
        Avy = (D(3) + D(1) + D(4)) * std::min(D(7), D(8)) + (D(5) + D(1) + D(6)) * std::min(D(9), D(10));
        break;
    case 6:
        Avz = D(3) * D(2), Avy = D(3) * D(1);
        break;
    case 7:
        Avz = D(1) * D(2), Avy = (D(1) + D(3)) * D(4) + (D(1) + D(5)) * D(6);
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
    const bool rolled = s.Kind == 0;
    FlangeB = WebH = 0;
    switch (s.Shape) {
    case 1:
        B = D(1), H = D(2);
        break;
    case 2:
    case 3:
        B = D(3), H = D(2), Tf = D(4), Tw = D(1), WebH = D(2), FlangeB = D(3) / 2;
        break;
    case 4:
        B = D(1), H = D(2), Tf = D(4), Tw = D(3), R = D(5), FlangeB = D(1) / 2;
        WebH = rolled ? D(2) - 2 * D(4) - 2 * D(5) : D(2) - 2 * D(4);
        break;
    case 6:
        B = D(1), H = D(2), Tf = D(3), Tw = D(3);
        break;
    case 8:
        B = D(1), H = D(2), Tf = D(4), Tw = D(3), WebH = D(2) - 2 * D(4), FlangeB = D(1);
        break;
    case 9:
        B = D(1), H = D(2), Tf = D(4), Tw = D(3), WebH = D(2) - 2 * D(4), FlangeB = D(1) - 2 * D(3);
        break;
    case 11:
        H = D(1), Tw = D(2);
        break;
    case 13:
        B = D(1), H = D(2), Tf = D(3), Tw = D(4);
        WebH = D(2) - 2 * D(3) - 2 * D(5), FlangeB = D(1) - 2 * D(4) - 2 * D(5);
        break;
    default:
        B = H = Tf = Tw = 0;
        break;
    }
}

void TAISCNorm::KeepGoverning(TCheckDetail& Detail)
{
    auto& d = static_cast<TAISCDetailResultatenPos&>(Detail);
    const uint8_t p = AISCPosition(Position);
    const auto take = [this](int k) {
        if (!AISCReplaces(Ratio[k], GoverningRatio[k]))
            return false;
        GoverningRatio[k] = Ratio[k];
        return true;
    };
    if (take(0)) {
        GovTen = {p, d.TenPn / kAiscForce, d.TenA, Phi, d.TenSlendernessY, d.TenSlendernessZ, Fy, N / kAiscForce};
        ReservedFlags[0] = d.ReservedFlags[0];
    }
    if (take(1)) {
        GovComp = {p, d.CompPn / kAiscForce, d.CompA, Phi, d.CompSlendernessY, d.CompSlendernessZ, N / kAiscForce, Fy};
        ReservedFlags[1] = d.ReservedFlags[1];
    }
    if (take(2)) {
        GovBendY = {p,          AISCClassByte(d.BendYFlangeClass), AISCClassByte(d.BendYWebClass), d.BendYMn1 / kAiscMoment,
                    d.BendYMn2 / kAiscMoment, d.BendYMn3 / kAiscMoment, WplY, WelY, d.BendYSc, d.BendYLambdaF, d.BendYLambdaW,
                    d.BendYLambdaPF, d.BendYLambdaRF, d.BendYLambdaPW, d.BendYLambdaRW, d.BendYKc, d.BendYRpc,
                    d.BendYRpg, d.BendYAw, Fy, My / kAiscMoment};
        ReservedFlags[2] = d.ReservedFlags[2];
    }
    if (take(3)) {
        GovBendZ = {p,          AISCClassByte(d.BendZFlangeClass), AISCClassByte(d.BendZWebClass), d.BendZMn1 / kAiscMoment,
                    d.BendZMn2 / kAiscMoment, d.BendZMn3 / kAiscMoment, WplZ, WelZ, d.BendZSc, d.BendYLambdaF, d.BendYLambdaPF,
                    d.BendYLambdaRF, d.BendYKc, Fy, Mz / kAiscMoment};
        ReservedFlags[3] = d.ReservedFlags[3];
    }
    if (take(4)) {
        GovShearY = {p, d.ShearYVn / kAiscForce, Fy, Vy / kAiscForce, d.ShearYAw, d.ShearYCv, d.ShearYKv, Phi};
        ReservedFlags[5] = d.ReservedFlags[5];
    }
    if (take(5)) {
        GovShearZ = {p, d.ShearZVn / kAiscForce, Fy, Vz / kAiscForce, d.ShearZAw, d.ShearZCv, d.ShearZKv, ShearZPhi};
        ReservedFlags[4] = d.ReservedFlags[4];
    }
    if (take(6)) {
        GovTors = {p, Mt / kAiscMoment, d.TorsTn / kAiscMoment, d.TorsFy, d.TorsC, d.TorsFcr};
        ReservedFlags[6] = d.ReservedFlags[6];
    }
    if (take(13)) {
        GovInt = {p,  N / kAiscForce, My / kAiscMoment, Mz / kAiscMoment, Vy / kAiscForce, Vz / kAiscForce, Fy, d.IntMny / kAiscMoment, d.IntMnz / kAiscMoment, d.IntPn / kAiscForce,
                  0, d.IntTn / kAiscMoment, d.IntVny / kAiscForce, d.IntVnz / kAiscForce, Mt / kAiscMoment};
        ReservedFlags[7] = d.ReservedFlags[7];
    }
    for (int k : {14, 15, 18, 19, 20, 21})
        if (take(k))
            StoreGoverningStability(k, d);
}

void TAISCNorm::StoreGoverningStability(int K, const TAISCDetailResultatenPos& d)
{
    const uint8_t p = AISCPosition(Position);
    switch (K) {
    case 14:
    case 15: {
        const bool y = K == 14;
        const double ag = y ? d.BuckYAg : d.BuckZAg;
        const double pn = y ? d.BuckYPn : d.BuckZPn;
        // Built apart and then copied to the record of its axis: assigned through a conditional lvalue, a
        // compiler build with the sanitizers left a member of the second record unset.
        TAISCFlexuralBuckling record;
        record.Position = p;
        record.Class = AISCClassByte(y ? ClassY : ClassZ);
        record.Ag = ag;
        record.Pn = pn / kAiscForce;
        record.Phi = Phi;
        record.Slenderness = y ? LambdaY : LambdaZ;
        record.N = N / kAiscForce;
        record.Fy = Fy;
        record.Q = y ? d.BuckYQ : d.BuckZQ;
        record.Qa = y ? d.BuckYQa : d.BuckZQa;
        record.Qs = y ? d.BuckYQs : d.BuckZQs;
        record.Fe = y ? d.BuckYFe : d.BuckZFe;
        record.Fcr = ag != 0 ? pn / ag : 0.0; // nothing recorded where the check did not apply
        if (y)
            GovBuckY = record;
        else
            GovBuckZ = record;
        ReservedFlags[y ? 8 : 9] = d.ReservedFlags[y ? 8 : 9];
        break;
    }
    case 19:
    case 20: {
        const bool flexural = K == 20;
        const int32_t cls = std::max(ClassY, ClassZ);
        if (flexural)
            GovTorFlex = {p,      AISCClassByte(cls), d.TorFlexAg, d.TorFlexPn / kAiscForce, d.TorFlexN / kAiscForce, Fy, d.TorFlexQ,
                          d.TorFlexQa, d.TorFlexQs, d.TorFlexFe, d.TorFlexFcr};
        else
            GovTorStab = {p,      AISCClassByte(cls), d.TorStabAg, d.TorStabPn / kAiscForce, d.TorStabN / kAiscForce, Fy, d.TorStabQ,
                          d.TorStabQa, d.TorStabQs, d.TorStabFe, d.TorStabFcr};
        ReservedFlags[flexural ? 11 : 10] = d.ReservedFlags[flexural ? 11 : 10];
        break;
    }
    case 21:
        GovLTB = {p,       AISCClassByte(d.BendYFlangeClass), AISCClassByte(d.BendYWebClass), d.BendYRpc, d.BendYRpg, d.LTBLb,
                  d.LTBCb, d.LTBLp, StoredLimitValue(Shape(), d.LTBLr), d.LTBReserved, d.LTBFcr / kAiscMoment, d.LTBMn / kAiscMoment, d.LTBB, Phi, E, G, Iz, It, A,
                  WelY, WplY, Fy, My / kAiscMoment};
        ReservedFlags[12] = d.ReservedFlags[12];
        break;
    case 18: {
        const int shape = Shape();
        const bool sectionStrength =
            shape == 9 || shape == 11 || shape == 13 || (shape == 1 && !(d.LTBLb > d.LTBLp));
        GovBuckBiax = {p,
                       N / kAiscForce,
                       My / kAiscMoment,
                       Mz / kAiscMoment,
                       Vy / kAiscForce,
                       Vz / kAiscForce,
                       Fy,
                       (sectionStrength ? d.BendYMn : MemberFlexuralStrength(d)) / kAiscMoment,
                       d.IntMnz / kAiscMoment,
                       (N > 0 ? d.TenPn : d.BuckBiaxPn) / kAiscForce,
                       0,
                       d.IntTn / kAiscMoment,
                       d.IntVny / kAiscForce,
                       d.IntVnz / kAiscForce,
                       Mt / kAiscMoment};
        ReservedFlags[13] = d.ReservedFlags[13];
        break;
    }
    default:
        break;
    }
}

void TAISCNorm::StoreStabilityDetail(int K)
{
    KeepStabilityForces(K, {});
}

void TAISCNorm::PrepareStabilityRecheck(int K)
{
    TakeBackStabilityForces(K, {});
}

void TAISCNorm::CheckBar()
{
    TCheckNorm::CheckBar();
    ClearStationStabilityRatios();
    for (int32_t P = 1; P <= StationCount; ++P) {
        TAISCDetailResultatenPos d;
        // The buckling check with bending reads the section strengths of its own case: they go into the
        // detail first, from the forces kept for that check.
        Position = P;
        try {
            PrepareFromGoverning(false);
            PrepareStabilityRecheck(4);
            PreparePosition();
            SectionStrengthsInto(d);
        } catch (...) {
        }
        double sectionMax = 0, stabilityMax = 0;
        CheckPosition(P, sectionMax, d, 2, stabilityMax);
        for (int k : {14, 15, 19, 18, 20, 21})
            if (AISCReplaces(Ratio[k], GoverningRatio[k])) {
                GoverningRatio[k] = Ratio[k];
                StoreGoverningStability(k, d);
            }
        UpdateStationStabilityRatio(P, stabilityMax);
    }
}

namespace {

struct TAISCWriter {
    BlockFile& F;
    void Byte(uint8_t& v) { WriteByteToFile(F, v); }
    void Double(double& v) { WriteDoubleToFile(F, v); }
    void Boolean(bool& v) { WriteBooleanToFile(F, v); }
};
struct TAISCReader {
    BlockFile& F;
    void Byte(uint8_t& v) { ReadByteFromFile(F, v); }
    void Double(double& v) { ReadDoubleFromFile(F, v); }
    void Boolean(bool& v) { ReadBooleanFromFile(F, v); }
};

template <class IO> void AISCDoubles(IO& io, std::initializer_list<double*> values)
{
    for (double* v : values)
        io.Double(*v);
}

template <class IO> void VisitAISCFields(TAISCNorm& c, IO& io)
{
    auto& t = c.GovTen;
    io.Byte(t.Position);
    AISCDoubles(io, {&t.Pn, &t.Ag, &t.Phi, &t.SlendernessY, &t.SlendernessZ, &t.Fy, &t.N});
    auto& k = c.GovComp;
    io.Byte(k.Position);
    AISCDoubles(io, {&k.Pn, &k.Ag, &k.Phi, &k.SlendernessY, &k.SlendernessZ, &k.N, &k.Fy});
    auto& o = c.GovTors;
    io.Byte(o.Position);
    AISCDoubles(io, {&o.T, &o.Tn, &o.Fy, &o.C, &o.Fcr});
    auto& y = c.GovBendY;
    io.Byte(y.Position), io.Byte(y.FlangeClass), io.Byte(y.WebClass);
    AISCDoubles(io, {&y.Mn1, &y.Mn2, &y.Mn3, &y.Z, &y.S, &y.Sc, &y.LambdaF, &y.LambdaW, &y.LambdaPF, &y.LambdaRF,
                 &y.LambdaPW, &y.LambdaRW, &y.Kc, &y.Rpc, &y.Rpg, &y.Aw, &y.Fy, &y.M});
    auto& z = c.GovBendZ;
    io.Byte(z.Position), io.Byte(z.FlangeClass), io.Byte(z.WebClass);
    AISCDoubles(io, {&z.Mn1, &z.Mn2, &z.Mn3, &z.Z, &z.S, &z.Sc, &z.LambdaF, &z.LambdaPF, &z.LambdaRF, &z.Kc, &z.Fy,
                 &z.M});
    for (TAISCShear* s : {&c.GovShearZ, &c.GovShearY}) {
        io.Byte(s->Position);
        AISCDoubles(io, {&s->Vn, &s->Aw, &s->Fy, &s->Cv, &s->Kv, &s->V, &s->Phi});
    }
    auto& i = c.GovInt;
    io.Byte(i.Position);
    AISCDoubles(io, {&i.Pr, &i.Mry, &i.Mrz, &i.Vry, &i.Vrz, &i.Tr, &i.Mny, &i.Mnz, &i.Vny, &i.Vnz, &i.Tn, &i.Pn,
                 &i.Reserved, &i.Fy});
    for (TAISCFlexuralBuckling* b : {&c.GovBuckY, &c.GovBuckZ}) {
        io.Byte(b->Position), io.Byte(b->Class);
        AISCDoubles(io, {&b->Ag, &b->Pn, &b->Phi, &b->Slenderness, &b->N, &b->Fy, &b->Q, &b->Qa, &b->Qs, &b->Fe, &b->Fcr});
    }
    for (TAISCTorsionalBuckling* b : {&c.GovTorStab, &c.GovTorFlex}) {
        io.Byte(b->Position), io.Byte(b->Class);
        AISCDoubles(io, {&b->Ag, &b->Pn, &b->N, &b->Fy, &b->Q, &b->Qa, &b->Qs, &b->Fe, &b->Fcr});
    }
    auto& l = c.GovLTB;
    io.Byte(l.Position), io.Byte(l.FlangeClass), io.Byte(l.WebClass);
    AISCDoubles(io, {&l.Lb, &l.Cb, &l.Lp, &l.Lr, &l.Rpc, &l.Rpg, &l.Reserved, &l.Fcr, &l.Mn, &l.B, &l.Phi, &l.E, &l.G,
                 &l.Iz, &l.J, &l.A, &l.Sy, &l.Zy, &l.Fy, &l.M});
    auto& m = c.GovBuckBiax;
    io.Byte(m.Position);
    AISCDoubles(io, {&m.N, &m.My, &m.Mz, &m.Vy, &m.Vz, &m.T, &m.Mny, &m.Mnz, &m.Vny, &m.Vnz, &m.Tn, &m.Pn, &m.Reserved,
                 &m.Fy});
    for (bool& f : c.ReservedFlags)
        io.Boolean(f);
}

} // namespace

void TAISCNorm::SaveToStream(BlockFile& F, int32_t Version, bool Flag)
{
    SaveBaseToStream(F, Version, Flag);
    TAISCWriter w{F};
    VisitAISCFields(*this, w);
}

void TAISCNorm::LoadFromStream(BlockFile& F, int32_t Version)
{
    LoadBaseFromStream(F, Version);
    TAISCReader r{F};
    VisitAISCFields(*this, r);
}

namespace {
TAISCResultDialogHook g_AISCResultDialog = nullptr;
} // namespace

TAISCResultDialogHook SetAISCResultDialogHook(TAISCResultDialogHook Hook)
{
    const TAISCResultDialogHook previous = g_AISCResultDialog;
    g_AISCResultDialog = Hook;
    return previous;
}

void TAISCNorm::ShowResultDialog(int Kind)
{
    if (!g_AISCResultDialog) {
        VELTRIK_PENDING("the result dialog of the American codes");
        return;
    }
    g_AISCResultDialog(*this, Kind);
}

} // namespace veltrik

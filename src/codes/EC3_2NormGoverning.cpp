// The governing case of each EN 1993-1-1 check over the bar, and the stored form of the check object.

#include "codes/EC3_2Norm.h"

#include <algorithm>
#include <cmath>

#include "base/BlockFile.h"
#include "base/Pending.h"
#include "model/ByteImage.h"

namespace veltrik {

namespace {

constexpr double kN = 1000.0;
constexpr double kNm = 1e6;
// Items of the stream that later model-file versions added.
constexpr int32_t kFirstExtendedVersion = 519;
// The checks with a governing block, in the order they are kept.
constexpr int kBlockChecks[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 14, 15, 19, 21, 22, 23};
// NotComputableSeen entries in stored order: checks 0..15 with the two shear checks swapped, then 19..23.
constexpr int kStoredNotComputable[21] = {0,  1,  2,  3,  5,  4,  6,  7,  8,  9,  10,
                                          11, 12, 13, 14, 15, 19, 20, 21, 22, 23};

uint8_t AsByte(int32_t v)
{
    return static_cast<uint8_t>(v);
}

// Ratio replaces the governing value unless it is the not-computable mark, which only fills a value that
// was never checked; the mark is remembered either way. True when the block takes the position's values.
bool UpdateGoverningRatio(double& Governing, double Ratio, bool& Seen)
{
    if (Ratio != NotComputable) {
        Governing = Ratio;
        return true;
    }
    if (Governing < -1e20)
        Governing = NotComputable;
    Seen = true;
    return false;
}

} // namespace

void TEC3_2Norm::KeepGoverning(TCheckDetail& Detail)
{
    const auto& d = dynamic_cast<const TEC3_2DetailResultatenPos&>(Detail);
    bool hasBlock[CheckCount] = {};
    for (int k : kBlockChecks) {
        hasBlock[k] = true;
        const double r = Ratio[k];
        if (r > GoverningRatio[k] || r == NotComputable) {
            if (UpdateGoverningRatio(GoverningRatio[k], r, NotComputableSeen[k]))
                FillGoverning(k, d);
        }
    }
    for (int k = 0; k < CheckCount; ++k)
        if (!hasBlock[k] && Ratio[k] > GoverningRatio[k])
            GoverningRatio[k] = Ratio[k];
}

void TEC3_2Norm::FillGoverning(int K, const TEC3_2DetailResultatenPos& d)
{
    const uint8_t p = AsByte(Position);
    const uint8_t larger = AsByte(std::max(ClassY, ClassZ));
    switch (K) {
    case 0:
        GovTension = {p, d.TensNtRd / kN, A, d.TensFyd, N / kN};
        break;
    case 1:
        GovCompression = {p, larger, d.CompNcRd / kN, d.CompArea, d.CompFyd, N / kN};
        break;
    case 2:
        GovBendingY = {p, AsByte(ClassY), d.BendYMcRd / kNm, d.BendYW, d.BendYFyd, My / kNm};
        break;
    case 3:
        GovBendingZ = {p, AsByte(ClassZ), d.BendZMcRd / kNm, d.BendZW, d.BendZFyd, Mz / kNm};
        break;
    case 4:
        GovShearY = {p, d.ShearYVplRd / kN, d.ShearYAv, d.ShearYFyd, Vy / kN};
        break;
    case 5:
        GovShearZ = {p, d.ShearZVplRd / kN, d.ShearZAv, d.ShearZFyd, Vz / kN};
        break;
    case 6: {
        TGovTorsion& g = GovTorsion;
        g.Position = p;
        g.TRd = d.TorsionTRd / kNm, g.TRdWt = d.TorsionTRdWt / kNm, g.TRdConst2 = d.TorsionTRdConst2 / kNm;
        g.Wt = d.TorsionWt, g.Const2 = d.TorsionConst2, g.TorsionBlend = TorsionBlend;
        g.TorsionParameter = TorsionParameter, g.Fyd = d.TorsionFyd, g.L = L, g.It = It, g.Iw = Iw, g.E = E, g.G = G;
        g.MtEd = Mt / kNm;
        break;
    }
    case 7:
        GovBendingShearY = {p,
                            AsByte(ClassY),
                            d.BendShearYMVRd / kNm,
                            d.BendShearYVplRd / kN,
                            d.BendShearYW,
                            d.BendShearYAv,
                            My / kNm,
                            Vz / kN,
                            d.BendShearYRho,
                            d.BendShearYFyd};
        break;
    case 8:
        GovBendingShearZ = {p,
                            AsByte(ClassZ),
                            d.BendShearZMVRd / kNm,
                            d.BendShearZVplRd / kN,
                            d.BendShearZW,
                            d.BendShearZAv,
                            Mz / kNm,
                            Vy / kN,
                            d.BendShearZRho,
                            d.BendShearZFyd};
        break;
    case 11: {
        TGovBiaxialAxial& g = GovBiaxialAxial;
        g.Position = p, g.ClassY = AsByte(ClassY), g.ClassZ = AsByte(ClassZ);
        g.Fyd = d.BiaxFyd, g.MyRd = d.BiaxMyRd / kNm, g.MzRd = d.BiaxMzRd / kNm, g.NRd = d.BiaxNRd / kN;
        g.Wy = d.BiaxWy, g.Wz = d.BiaxWz, g.Area = d.BiaxArea, g.ENy = d.BiaxENy, g.ENz = d.BiaxENz;
        g.NEd = N / kN, g.MyEd = My / kNm, g.MzEd = Mz / kNm, g.VzEd = Vz / kN;
        g.NRel = d.BiaxNRel, g.MNyRd = d.BiaxMNyRd / kNm, g.MNzRd = d.BiaxMNzRd / kNm, g.AWeb = d.BiaxAWeb;
        g.AFlange = d.BiaxAFlange, g.Alpha = d.BiaxAlpha, g.Beta = d.BiaxBeta, g.NlGoverns = d.BiaxNlGoverns;
        break;
    }
    case 12: {
        TGovBiaxialAxialShear& g = GovBiaxialAxialShear;
        g.Position = p, g.ClassY = AsByte(ClassY), g.ClassZ = AsByte(ClassZ);
        g.Fyd = d.BiaxVFyd, g.MyRd = d.BiaxVMyRd / kNm, g.MzRd = d.BiaxVMzRd / kNm, g.NRd = d.BiaxVNRd / kN;
        g.VplZRd = d.BiaxVVplZRd / kN, g.VplYRd = d.BiaxVVplYRd / kN, g.Wy = d.BiaxVWy, g.Wz = d.BiaxVWz;
        g.Area = d.BiaxVArea, g.AvY = d.BiaxVAvY, g.AvZ = d.BiaxVAvZ, g.ENy = d.BiaxVENy, g.ENz = d.BiaxVENz;
        g.NEd = N / kN, g.MyEd = My / kNm, g.MzEd = Mz / kNm, g.VzEd = Vz / kN, g.VyEd = Vy / kN, g.Rho = d.BiaxVRho;
        g.MyVNl = d.BiaxVMyVNl / kNm, g.MzVNl = d.BiaxVMzVNl / kNm, g.NRel = d.BiaxVNRel;
        g.NVyRd = d.BiaxVNVyRd / kN, g.NVzRd = d.BiaxVNVzRd / kN, g.MNyRd = d.BiaxVMNyRd / kNm;
        g.MNzRd = d.BiaxVMNzRd / kNm, g.AWeb = d.BiaxVAWeb, g.AFlange = d.BiaxVAFlange, g.Alpha = d.BiaxVAlpha;
        g.Beta = d.BiaxVBeta, g.RhoZ = d.BiaxVRhoZ, g.RhoY = d.BiaxVRhoY, g.NlGoverns = d.BiaxVNlGoverns;
        break;
    }
    case 14:
    case 15: {
        const bool y = K == 14;
        TGovFlexuralBuckling& g = y ? GovFlexuralBucklingY : GovFlexuralBucklingZ;
        g.Position = p, g.SectionClass = larger;
        g.NbRd = (y ? d.FlexYNbRd : d.FlexZNbRd) / kN, g.Area = y ? d.FlexYArea : d.FlexZArea;
        g.LambdaBar = y ? d.FlexYLambdaBar : d.FlexZLambdaBar, g.Phi = y ? d.FlexYPhi : d.FlexZPhi;
        g.Chi = y ? d.FlexYChi : d.FlexZChi, g.Lambda = y ? LambdaY : LambdaZ;
        g.Alpha = y ? d.FlexYAlpha : d.FlexZAlpha, g.Radius = std::sqrt((y ? Iy : Iz) / A);
        g.SlendernessV = y ? SlendernessVY : SlendernessVZ, g.RadiusV = std::sqrt(InertiaV / A);
        g.Fyd = y ? d.FlexYFyd : d.FlexZFyd, g.NEd = N / kN;
        break;
    }
    case 19: {
        TGovTorsionalStability& g = GovTorsionalStability;
        g.Position = p, g.SectionClass = larger;
        g.NbRd = d.TorsNbRd / kN, g.Area = d.TorsArea, g.Phi = d.TorsPhi, g.Chi = d.TorsChi;
        g.LambdaBar = d.TorsLambdaBar, g.Alpha = d.TorsAlpha, g.NcrY = d.TorsNcrY / kN, g.NcrZ = d.TorsNcrZ / kN;
        g.NcrT = d.TorsNcrT / kN, g.NcrTF = d.TorsNcrTF / kN, g.I0 = d.TorsI0, g.Y0 = d.TorsY0, g.Z0 = d.TorsZ0;
        g.Fyd = d.TorsFyd, g.NEd = N / kN;
        break;
    }
    case 21: {
        TGovLateralTorsional& g = GovLateralTorsional;
        g.Position = p, g.SectionClass = AsByte(ClassY);
        g.MbRd = d.LtbMbRd / kNm, g.LambdaBar = d.LtbLambdaBar, g.L1 = L1Neg, g.W = d.LtbW, g.Phi = d.LtbPhi;
        g.Chi = d.LtbChi, g.Fyd = d.LtbFyd, g.Mcr = d.LtbMcr / kNm, g.Lg = Lg, g.C1 = d.LtbC1, g.C2 = d.LtbC2;
        g.Alpha = d.LtbAlpha, g.MyEd = My / kNm, g.NlXi = d.LtbNlXi, g.NlC = d.LtbNlC, g.NlS = d.LtbNlS;
        g.NlLg = d.LtbNlLg, g.NlKred = d.LtbNlKred;
        g.MyQuarter = d.LtbMyQuarter / kNm, g.MyMax = d.LtbMyMax / kNm, g.MyThreeQuarter = d.LtbMyThreeQuarter / kNm;
        break;
    }
    case 22:
    case 23: {
        const auto& s = K == 22 ? d.IntY : d.IntZ;
        TGovInteraction& g = K == 22 ? GovLateralTorsionalAxial : GovLateralTorsionalBiaxial;
        g.Position = p, g.ClassY = AsByte(ClassY), g.ClassZ = AsByte(ClassZ);
        g.NbRd = s.NbRd / kN, g.MyRd = s.MyRd / kNm, g.MzRd = s.MzRd / kNm, g.Area = s.Area, g.Wy = s.Wy;
        g.Wz = s.Wz, g.ENy = s.ENy, g.ENz = s.ENz, g.Chi = s.Chi, g.ChiLT = s.ChiLT, g.K1 = s.K1, g.K2 = s.K2;
        g.Fyd = s.Fyd, g.Cmy = s.Cmy, g.CmLT = s.CmLT, g.Cmz = s.Cmz, g.Mu = s.Mu, g.Cmy0 = s.Cmy0;
        g.Cmz0 = s.Cmz0, g.C1 = s.C1, g.C2 = s.C2, g.Lambda0 = s.Lambda0, g.Lambda0Lim = s.Lambda0Lim;
        // M_z,Ed as the interaction took it: the largest along the member (EN 1993-1-1 6.3.3(4)), which the
        // note prints beside the ratio it gave.
        g.aLT = s.aLT, g.Epsilon = s.Epsilon, g.Npl = s.Npl, g.NEd = N / kN, g.MyEd = My / kNm, g.MzEd = s.MzEd / kNm;
        g.CteBracket1 = s.CteBracket1, g.CteBracketZ = s.CteBracketZ, g.CteFactor = s.CteFactor;
        break;
    }
    default:
        break;
    }
}

namespace {

class TWriter {
public:
    explicit TWriter(BlockFile& f) : F(f) {}
    void Byte(uint8_t& b) { WriteByteToFile(F, b); }
    void Boolean(bool& b) { WriteBooleanToFile(F, b); }
    void Integer(int32_t& i) { WriteIntegerToFile(F, i); }
    void Double(double& d) { WriteDoubleToFile(F, d); }
    BlockFile& F;
};

class TReader {
public:
    explicit TReader(BlockFile& f) : F(f) {}
    void Byte(uint8_t& b) { ReadByteFromFile(F, b); }
    void Boolean(bool& b) { ReadBooleanFromFile(F, b); }
    void Integer(int32_t& i) { ReadIntegerFromFile(F, i); }
    void Double(double& d) { ReadDoubleFromFile(F, d); }
    BlockFile& F;
};

template <class V> void Bytes(V& v, std::initializer_list<uint8_t*> items)
{
    for (uint8_t* b : items)
        v.Byte(*b);
}
template <class V> void Doubles(V& v, std::initializer_list<double*> items)
{
    for (double* d : items)
        v.Double(*d);
}

template <class V> void Interaction(V& v, TGovInteraction& g, bool extended)
{
    Bytes(v, {&g.Position, &g.ClassY, &g.ClassZ});
    // Fyd, NbRd, MyRd, MzRd, Area, Wy, Wz, ENy, ENz, Chi, ChiLT, the two k, Cmy, CmLT, Cmz, Mu, Cmy0, Cmz0, the
    // two C, Lambda0, Lambda0Lim, aLT, Epsilon, Npl.
    Doubles(v, {&g.Fyd, &g.NbRd, &g.MyRd, &g.MzRd, &g.Area, &g.Wy, &g.Wz, &g.ENy, &g.ENz, &g.Chi, &g.ChiLT, &g.K1,
                &g.K2, &g.Cmy, &g.CmLT, &g.Cmz, &g.Mu, &g.Cmy0, &g.Cmz0, &g.C1, &g.C2, &g.Lambda0, &g.Lambda0Lim,
                &g.aLT, &g.Epsilon, &g.Npl});
    if (extended)
        Doubles(v, {&g.MyStart, &g.MyMid, &g.MyEnd, &g.MzStart, &g.MzMid, &g.MzEnd});
    Doubles(v, {&g.NEd, &g.MyEd, &g.MzEd});
}

} // namespace

// One list of the code's own items, walked by the writer and the reader alike.
template <class V> void VisitEC3_2Fields(TEC3_2Norm& c, V& v, int32_t Version)
{
    const bool ext = Version >= kFirstExtendedVersion;
    auto& t = c.GovTension;
    v.Byte(t.Position);
    Doubles(v, {&t.NtRd, &t.A, &t.Fyd, &t.NEd});
    auto& cp = c.GovCompression;
    Bytes(v, {&cp.Position, &cp.SectionClass});
    Doubles(v, {&cp.NcRd, &cp.Area, &cp.Fyd, &cp.NEd});
    for (TGovBending* g : {&c.GovBendingY, &c.GovBendingZ}) {
        Bytes(v, {&g->Position, &g->SectionClass});
        Doubles(v, {&g->McRd, &g->W, &g->Fyd, &g->MEd});
    }
    for (TGovShear* g : {&c.GovShearZ, &c.GovShearY}) {
        v.Byte(g->Position);
        Doubles(v, {&g->VplRd, &g->Av, &g->Fyd, &g->VEd});
    }
    auto& to = c.GovTorsion;
    v.Byte(to.Position);
    if (ext)
        v.Byte(to.Reserved);
    Doubles(v, {&to.TRd, &to.TRdWt, &to.TRdConst2, &to.Wt, &to.Const2, &to.TorsionBlend, &to.TorsionParameter,
                &to.Fyd, &to.L, &to.It, &to.Iw, &to.E, &to.G, &to.MtEd});
    for (TGovBendingShear* g : {&c.GovBendingShearY, &c.GovBendingShearZ}) {
        Bytes(v, {&g->Position, &g->SectionClass});
        Doubles(v, {&g->MVRd, &g->VplRd, &g->W, &g->Av, &g->MEd, &g->VEd, &g->Rho, &g->Fyd});
    }
    auto& ba = c.GovBiaxialAxial;
    Bytes(v, {&ba.Position, &ba.ClassY, &ba.ClassZ});
    Doubles(v, {&ba.Fyd, &ba.MyRd, &ba.MzRd, &ba.NRd, &ba.Wy, &ba.Wz, &ba.Area, &ba.ENy, &ba.ENz, &ba.NEd, &ba.MyEd,
                &ba.MzEd, &ba.VzEd});
    auto& bs = c.GovBiaxialAxialShear;
    Bytes(v, {&bs.Position, &bs.ClassY, &bs.ClassZ});
    Doubles(v, {&bs.Fyd, &bs.MyRd, &bs.MzRd, &bs.NRd, &bs.VplZRd, &bs.VplYRd, &bs.Wy, &bs.Wz, &bs.Area, &bs.AvY,
                &bs.AvZ, &bs.ENy, &bs.ENz, &bs.NEd, &bs.MyEd, &bs.MzEd, &bs.VzEd, &bs.VyEd, &bs.Rho});
    for (TGovFlexuralBuckling* g : {&c.GovFlexuralBucklingY, &c.GovFlexuralBucklingZ}) {
        Bytes(v, {&g->Position, &g->SectionClass});
        Doubles(v, {&g->Fyd, &g->NbRd, &g->Area, &g->LambdaBar, &g->Phi, &g->Chi, &g->Lambda, &g->Alpha, &g->Radius,
                    &g->SlendernessV, &g->RadiusV, &g->Reserved, &g->NEd});
    }
    auto& ts = c.GovTorsionalStability;
    Bytes(v, {&ts.Position, &ts.SectionClass});
    Doubles(v, {&ts.Fyd, &ts.NbRd, &ts.Area, &ts.Phi, &ts.Chi, &ts.LambdaBar, &ts.Alpha, &ts.NcrY, &ts.NcrZ, &ts.NcrT,
                &ts.NcrTF, &ts.I0, &ts.Y0, &ts.Z0, &ts.NEd});
    auto& lt = c.GovLateralTorsional;
    Bytes(v, {&lt.Position, &lt.SectionClass});
    Doubles(v, {&lt.Fyd, &lt.MbRd, &lt.LambdaBar, &lt.L1, &lt.W, &lt.Phi, &lt.Chi, &lt.Fy, &lt.Mcr});
    if (ext)
        Doubles(v, {&lt.MyQuarter, &lt.MyMax, &lt.MyThreeQuarter});
    Doubles(v, {&lt.Lg, &lt.C1, &lt.Alpha, &lt.MyEd});
    Interaction(v, c.GovLateralTorsionalAxial, ext);
    Interaction(v, c.GovLateralTorsionalBiaxial, ext);
    for (int s = 1; s <= StationCount; ++s)
        for (int row = 0; row < 15; ++row)
            v.Double(c.StabilityPositionTable[row][s]);
    if (ext) {
        for (int k : kStoredNotComputable)
            v.Boolean(c.NotComputableSeen[k]);
        v.Integer(c.NationalChoice);
        for (int k = 0; k < 17; ++k) {
            bool reserved = false;
            v.Boolean(reserved);
        }
        auto& ay = c.GovLateralTorsionalAxial;
        Doubles(v, {&ay.CteBracket1, &ay.CteBracketZ, &ay.CteFactor});
        auto& az = c.GovLateralTorsionalBiaxial;
        Doubles(v, {&az.CteBracket1, &az.CteBracketZ, &az.CteFactor});
        v.Integer(c.InteractionMethod);
        v.Integer(c.NoteVariant);
    }
    const int shape = byteimage::Get<int16_t>(c.Section.Bytes, TFixedSectionRecord::kShape);
    if (c.NationalChoice == 5 && (shape == 4 || shape == 9 || shape == 11 || shape == 13)) {
        Doubles(v, {&lt.C2, &lt.NlXi, &lt.NlC, &lt.NlS, &lt.NlLg, &lt.NlKred});
        Doubles(v, {&ba.NRel, &ba.MNyRd, &ba.MNzRd, &ba.AWeb, &ba.AFlange, &ba.Alpha, &ba.Beta});
        v.Boolean(ba.NlGoverns);
        Doubles(v, {&bs.MyVNl, &bs.MzVNl, &bs.NRel, &bs.NVyRd, &bs.NVzRd, &bs.MNyRd, &bs.MNzRd, &bs.AWeb,
                    &bs.AFlange, &bs.Alpha, &bs.Beta, &bs.RhoZ, &bs.RhoY});
        v.Boolean(bs.NlGoverns);
    }
}

void TEC3_2Norm::SaveToStream(BlockFile& F, int32_t Version, bool Flag)
{
    SaveBaseToStream(F, Version, Flag);
    TWriter w(F);
    VisitEC3_2Fields(*this, w, Version);
}

void TEC3_2Norm::LoadFromStream(BlockFile& F, int32_t Version)
{
    LoadBaseFromStream(F, Version);
    TReader r(F);
    VisitEC3_2Fields(*this, r, Version);
}

namespace {
TEC3_2ResultDialogHook g_ResultDialog;
}

TEC3_2ResultDialogHook SetEC3_2ResultDialogHook(TEC3_2ResultDialogHook Hook)
{
    std::swap(Hook, g_ResultDialog);
    return Hook;
}

void TEC3_2Norm::ShowResultDialog(int Kind)
{
    if (!g_ResultDialog) {
        VELTRIK_PENDING("the EN 1993-1-1 result dialog");
        return;
    }
    g_ResultDialog(*this, Kind);
}

} // namespace veltrik

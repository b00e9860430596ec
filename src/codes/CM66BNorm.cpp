// The CM 66 check of one position: the section checks with psi and 1 / 1.54, the governing case of each
// check over the bar and the stored block.

#include "codes/CM66BNorm.h"

#include <cmath>

#include "base/MainWindowLink.h"
#include "base/Pending.h"
#include "codes/GoverningRecordIO.h"
#include "codes/StabilityRecheck.h"

namespace veltrik {

namespace {

constexpr double kCMBkN = 1000.0;
constexpr double kCMBkNm = 1e6;
// Shear resistances take sigma_e / 1.54, about sigma_e / sqrt(3) with a margin.
constexpr double kCMBShearDivisor = 1.54;
// The message shown when a restraint spacing is longer than the lateral-torsional length.
constexpr int kTextSpacingShortened = 489;

TCM66BResultDialogHook g_CM66BResultDialog = nullptr;

} // namespace

TCM66BNorm::TCM66BNorm(int32_t Bar) : TCM66FamilyNorm(Bar) {}

std::unique_ptr<TCheckDetail> TCM66BNorm::NewDetail() const
{
    return std::make_unique<TCM66BDetailResultatenPos>();
}

void TCM66BNorm::PreparePosition()
{
    PrepareFamilyPosition(false);
}

double TCM66BNorm::PlasticAdaptationY() const
{
    try {
        switch (Shape()) {
        case 1:
            return 1.185;
        case 2:
        case 3:
            return 1.2;
        case 4:
        case 8:
        case 9:
        case 13:
            return 1 + CheckDivide(Tf, H);
        case 6:
            return 0.75;
        case 10:
            return 1.27;
        case 11:
            return 1.093;
        default:
            return 1.0;
        }
    } catch (...) {
        return 1.0;
    }
}

double TCM66BNorm::PlasticAdaptationZ() const
{
    try {
        switch (Shape()) {
        case 1:
        case 4:
            return 1.185;
        case 2:
        case 3:
            return 1.2;
        case 6:
            return 0.75;
        case 8:
            return 1.22;
        case 9:
        case 13:
            return 1 + CheckDivide(WallThickness(), H);
        case 10:
            return 1.27;
        case 11:
            return 1.093;
        default:
            return 1.0;
        }
    } catch (...) {
        return 1.0;
    }
}

long double TCM66BNorm::CheckTension(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(Detail);
    d.TensionNp = A * Fyd;
    d.TensionA = A;
    if (N <= 0)
        return 0;
    return CheckDivide(std::fabs(N), d.TensionNp);
}

long double TCM66BNorm::CheckCompression(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(Detail);
    d.CompressionNp = A * Fyd;
    d.CompressionA = A;
    if (N >= 0)
        return 0;
    return CheckDivide(std::fabs(N), d.CompressionNp);
}

long double TCM66BNorm::CheckBendingY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(Detail).Bending[0];
    try {
        d.Psi = PlasticAdaptationY();
        d.W = WelY;
        d.Mp = d.Psi * WelY * Fyd;
        return CheckDivide(std::fabs(My), d.Mp);
    } catch (...) {
        return NotComputable;
    }
}

long double TCM66BNorm::CheckBendingZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(Detail).Bending[1];
    try {
        d.Psi = PlasticAdaptationZ();
        d.W = WelZ;
        d.Mp = d.Psi * WelZ * Fyd;
        return CheckDivide(std::fabs(Mz), d.Mp);
    } catch (...) {
        return NotComputable;
    }
}

long double TCM66BNorm::CheckShearY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(Detail);
    d.ShearZA = AvyCM;
    d.ShearZVp = AvyCM * Fyd / kCMBShearDivisor;
    return CheckDivide(std::fabs(Vy), d.ShearZVp);
}

long double TCM66BNorm::CheckShearZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(Detail);
    d.ShearYA = AvzCM;
    d.ShearYVp = AvzCM * Fyd / kCMBShearDivisor;
    return CheckDivide(std::fabs(Vz), d.ShearYVp);
}

long double TCM66BNorm::CheckBendingShearAxialY(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(Detail).BendingAxial[0];
    try {
        d.Psi = PlasticAdaptationY();
        d.W = WelY;
        d.A = A;
        d.Mp = d.Psi * WelY * Fyd;
        d.Np = A * Fyd;
        return CheckDivide(std::fabs(My), d.Mp) + CheckDivide(std::fabs(N), d.Np);
    } catch (...) {
        return NotComputable;
    }
}

long double TCM66BNorm::CheckBendingShearAxialZ(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(Detail).BendingAxial[1];
    try {
        d.Psi = PlasticAdaptationZ();
        d.W = WelZ;
        d.A = A;
        d.Mp = d.Psi * WelZ * Fyd;
        d.Np = A * Fyd;
        return CheckDivide(std::fabs(Mz), d.Mp) + CheckDivide(std::fabs(N), d.Np);
    } catch (...) {
        return NotComputable;
    }
}

long double TCM66BNorm::CheckBiaxialBending(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TCM66BDetailResultatenPos&>(Detail);
    try {
        d.BiaxialPsiY = PlasticAdaptationY();
        d.BiaxialPsiZ = PlasticAdaptationZ();
        d.BiaxialWY = WelY;
        d.BiaxialWZ = WelZ;
        d.BiaxialA = A;
        d.BiaxialMpY = d.BiaxialPsiY * WelY * Fyd;
        d.BiaxialMpZ = d.BiaxialPsiZ * WelZ * Fyd;
        d.BiaxialNp = A * Fyd;
        return CheckDivide(std::fabs(My), d.BiaxialMpY) + CheckDivide(std::fabs(Mz), d.BiaxialMpZ) +
               CheckDivide(std::fabs(N), d.BiaxialNp);
    } catch (...) {
        return NotComputable;
    }
}

void TCM66BNorm::KeepStabilityRecord(const TCM66BDetailResultatenPos& d, int k, bool ForcesOfDetail)
{
    const uint8_t p = static_cast<uint8_t>(Position);
    // The design run keeps the position's forces with their sign; a re-check those its checks took back,
    // the compression as a positive value.
    const auto force = [&](double checked, double position) { return (ForcesOfDetail ? checked : position) / kCMBkN; };
    const auto moment = [&](double checked, double position) { return (ForcesOfDetail ? checked : position) / kCMBkNm; };
    switch (k) {
    case 14:
    case 15: {
        const bool y = k == 14;
        const auto& b = d.Buckling[y ? 0 : 1];
        const double I = y ? Iy : Iz;
        (y ? GovBucklingY : GovBucklingZ) = {
            p,
            {b.K, b.Np / kCMBkN, b.SigmaK, b.Sigma, b.LambdaGeom, b.Lambda, y ? Ly : Lz, CheckRoot(CheckDivide(I, A)), I,
             A, force(b.N, N), E, Fyd}};
        break;
    }
    case 16:
    case 17: {
        const bool y = k == 16;
        const auto& b = d.BucklingBending[y ? 0 : 1];
        const double ends[3] = {y ? MyStart : MzStart, y ? MyMid : MzMid, y ? MyEnd : MzEnd};
        (y ? GovBucklingBendingY : GovBucklingBendingZ) = {
            p,
            {0, Lg, moment(b.My, My), moment(b.Mz, Mz), force(b.N, N), moment(b.MEnd1, ends[0]), moment(b.Mm, ends[1]),
             moment(b.MEnd2, ends[2]), E, G, y ? Iz : Iy, It, b.K1, b.Kf, b.SigmaK, b.Sigma, b.SigmaF, b.Np / kCMBkN,
             b.LambdaGeom, b.Lambda, b.Mu, A, Fyd}};
        break;
    }
    case 18:
        GovBucklingBiaxialWithKd = d.BucklingBiaxialWithKd;
        GovBucklingBiaxial = {
            p,
            {d.BucklingBiaxialK1Y, d.BucklingBiaxialKfY, d.BucklingBiaxialK1Z, d.BucklingBiaxialKfZ,
             d.BucklingBiaxialSigma, d.BucklingBiaxialSigmaKY, d.BucklingBiaxialSigmaFY, d.BucklingBiaxialSigmaKZ,
             d.BucklingBiaxialSigmaFZ, d.BucklingBiaxialLambdaZ, d.BucklingBiaxialLambdaY, d.BucklingBiaxialMuY,
             d.BucklingBiaxialMuZ, force(d.BucklingBiaxialN, N), moment(d.BucklingBiaxialMy, My),
             moment(d.BucklingBiaxialMz, Mz), moment(d.BucklingBiaxialMmY, MyMid), moment(d.BucklingBiaxialMmZ, MzMid),
             d.BucklingBiaxialKd, A, Fyd}};
        break;
    case 21:
        GovLateralTorsional = {
            p,
            {d.LateralTorsionalC, d.LateralTorsionalD, d.LateralTorsionalB, d.LateralTorsionalL, H, d.LateralTorsionalJ,
             d.LateralTorsionalIy, d.LateralTorsionalIz, d.LateralTorsionalLambda0, d.LateralTorsionalSigmaD,
             d.LateralTorsionalSigmaK, d.LateralTorsionalSigmaF, d.LateralTorsionalK0, d.LateralTorsionalKd,
             d.LateralTorsionalPsi, moment(d.LateralTorsionalMy, My), E, G, Fyd}};
        break;
    default:
        break;
    }
}

void TCM66BNorm::KeepGoverning(TCheckDetail& Detail)
{
    const auto& d = dynamic_cast<const TCM66BDetailResultatenPos&>(Detail);
    const uint8_t p = static_cast<uint8_t>(Position);
    const double n = N / kCMBkN, my = My / kCMBkNm, mz = Mz / kCMBkNm;
    for (int k : {0, 1, 2, 3, 4, 5, 9, 10, 13, 14, 15, 16, 17, 18, 21}) {
        if (!TakeGoverning(k))
            continue;
        switch (k) {
        case 0:
            GovTension = {p, {d.TensionNp / kCMBkN, A, Fyd, n}};
            break;
        case 1:
            GovCompression = {p, {d.CompressionNp / kCMBkN, A, Fyd, n}};
            break;
        case 2:
        case 3: {
            const auto& b = d.Bending[k - 2];
            (k == 2 ? GovBendingY : GovBendingZ) = {p, {b.Mp / kCMBkNm, b.W, Fyd, k == 2 ? my : mz, b.Psi}};
            break;
        }
        case 4:
            GovShearZ = {p, {d.ShearZVp / kCMBkN, d.ShearZA, Fyd, Vy / kCMBkN}};
            break;
        case 5:
            GovShearY = {p, {d.ShearYVp / kCMBkN, d.ShearYA, Fyd, Vz / kCMBkN}};
            break;
        case 9:
        case 10: {
            const auto& b = d.BendingAxial[k - 9];
            (k == 9 ? GovBendingAxialY : GovBendingAxialZ) = {
                p, {b.Mp / kCMBkNm, b.Np / kCMBkN, Fyd, n, k == 9 ? my : mz, b.Psi, b.W, b.A}};
            break;
        }
        case 13:
            GovBiaxial = {p,
                          {d.BiaxialNp / kCMBkN, d.BiaxialMpY / kCMBkNm, d.BiaxialMpZ / kCMBkNm, n, my, mz, d.BiaxialPsiY,
                           d.BiaxialPsiZ, d.BiaxialWY, d.BiaxialWZ, Fyd, d.BiaxialA}};
            break;
        default:
            KeepStabilityRecord(d, k, false);
            break;
        }
    }
}

void TCM66BNorm::StoreStabilityDetail(int K)
{
    const int32_t p = Position;
    if (K >= 0 && K < StabilityCheckCount && p >= 1 && p <= StationCount) {
        KeptDiagram[K][p] = MemberMy;
        KeptArea[0][K][p] = MyArea, KeptArea[1][K][p] = MzArea;
    }
    if (p < 1 || p > StationCount || KeepSharedStability(K, RecheckValues))
        return;
    const auto keep = [this, p](int first, std::initializer_list<double> values) {
        int row = first;
        for (double v : values)
            RecheckValues[row++][p] = v;
    };
    switch (K) {
    case 3:
        PutStationValue(802, N), PutStationValue(813, My), PutStationValue(824, Mz);
        keep(3, {MzStart, MzEnd, MzMid});
        break;
    case 4:
        keep(6, {My, Mz, N, MyStart, MyMid, MyEnd, MzStart, MzMid, MzEnd});
        break;
    case 7:
        keep(15, {My, MyStart, MyEnd, MyMid});
        break;
    default:
        break;
    }
}

void TCM66BNorm::PrepareStabilityRecheck(int K)
{
    const int32_t p = Position;
    // The diagram of the case the check kept, where it kept one.
    if (K >= 0 && K < StabilityCheckCount && p >= 1 && p <= StationCount && KeptDiagram[K][p].Known) {
        MemberMy = KeptDiagram[K][p];
        MyArea = KeptArea[0][K][p], MzArea = KeptArea[1][K][p];
    }
    if (p < 1 || p > StationCount || TakeBackSharedStability(K, RecheckValues))
        return;
    const auto back = [this, p](int first, std::initializer_list<double*> fields) {
        int row = first;
        for (double* f : fields)
            *f = RecheckValues[row++][p];
    };
    switch (K) {
    case 3:
        N = GetStationValue(802), My = GetStationValue(813), Mz = GetStationValue(824);
        back(3, {&MzStart, &MzEnd, &MzMid});
        break;
    case 4:
        back(6, {&My, &Mz, &N, &MyStart, &MyMid, &MyEnd, &MzStart, &MzMid, &MzEnd});
        break;
    case 7:
        back(15, {&My, &MyStart, &MyEnd, &MyMid});
        break;
    default:
        break;
    }
}

void TCM66BNorm::CheckBar()
{
    TCheckNorm::CheckBar();
    for (double* spacing : {&L1Pos, &L1Neg}) {
        if (*spacing <= Lg)
            continue;
        ShowCheckMessage(MainWindowLink().GetMessageText(kTextSpacingShortened));
        *spacing = Lg;
    }
    RecheckStabilityPositions(*this, [this](TCheckDetail& Detail) {
        const auto& d = dynamic_cast<const TCM66BDetailResultatenPos&>(Detail);
        for (int k : {14, 15, 16, 17, 18, 21})
            if (TakeGoverning(k))
                KeepStabilityRecord(d, k, true);
    });
}

namespace {

template <class IO, int Count> void CM66BRecord(IO& io, TCM66Governing<Count>& r, int Stored = Count)
{
    io.Byte(r.Position);
    for (int k = 0; k < Stored; ++k)
        io.Double(r.V[static_cast<size_t>(k)]);
}

// The combined check of axial force and bending keeps 6 of its 8 values: W_el and A follow from M_p, N_p,
// psi and sigma_e.
constexpr int kCMBBendingAxialStored = 6;

template <class IO> void VisitCM66BFields(TCM66BNorm& c, IO& io)
{
    CM66BRecord(io, c.GovTension);
    CM66BRecord(io, c.GovCompression);
    CM66BRecord(io, c.GovBendingY);
    CM66BRecord(io, c.GovBendingZ);
    CM66BRecord(io, c.GovShearY);
    CM66BRecord(io, c.GovShearZ);
    CM66BRecord(io, c.GovBendingAxialY, kCMBBendingAxialStored);
    CM66BRecord(io, c.GovBendingAxialZ, kCMBBendingAxialStored);
    CM66BRecord(io, c.GovBiaxial);
    CM66BRecord(io, c.GovBucklingY);
    CM66BRecord(io, c.GovBucklingZ);
    CM66BRecord(io, c.GovBucklingBendingY);
    CM66BRecord(io, c.GovBucklingBendingZ);
    CM66BRecord(io, c.GovLateralTorsional);
    // The biaxial record stores whether k_d applied in the place of its position.
    io.Byte(c.GovBucklingBiaxialWithKd);
    io.Doubles(c.GovBucklingBiaxial.V);
    for (int p = 1; p <= StationCount; ++p)
        for (auto& row : c.RecheckValues)
            io.Double(row[p]);
    io.Double(c.AvyCM);
    io.Double(c.AvzCM);
    io.Double(c.Cm);
}

// W_el = M_p 1e6 / (psi sigma_e) and A = N_p 1e3 / sigma_e of a record read back; 0 where they cannot follow.
void DeriveBendingAxialValues(TCM66Governing<8>& r)
{
    const double mp = r.V[0], np = r.V[1], sigmaE = r.V[2], psi = r.V[5];
    r.V[6] = psi != 0 && sigmaE != 0 ? mp * kCMBkNm / (psi * sigmaE) : 0;
    r.V[7] = sigmaE != 0 ? np * kCMBkN / sigmaE : 0;
}

} // namespace

void TCM66BNorm::SaveToStream(BlockFile& F, int32_t Version, bool Flag)
{
    SaveBaseToStream(F, Version, Flag);
    TRecordWriter w{F};
    VisitCM66BFields(*this, w);
}

void TCM66BNorm::LoadFromStream(BlockFile& F, int32_t Version)
{
    LoadBaseFromStream(F, Version);
    TRecordReader r{F};
    VisitCM66BFields(*this, r);
    GovBucklingBiaxial.Position = 0;
    DeriveBendingAxialValues(GovBendingAxialY);
    DeriveBendingAxialValues(GovBendingAxialZ);
}

TCM66BResultDialogHook SetCM66BResultDialogHook(TCM66BResultDialogHook Hook)
{
    const TCM66BResultDialogHook previous = g_CM66BResultDialog;
    g_CM66BResultDialog = Hook;
    return previous;
}

void TCM66BNorm::ShowResultDialog(int Kind)
{
    if (!g_CM66BResultDialog) {
        VELTRIK_PENDING("the CM 66 result dialog");
        return;
    }
    g_CM66BResultDialog(*this, Kind);
}

} // namespace veltrik

// The NBN EN 40-3-3 check object: the set-up of a position with characteristic values, the pole section
// it reads, the governing records over the bar and their stored form.

#include "codes/NBN4033Norm.h"

#include <algorithm>
#include <cmath>

#include "base/BlockFile.h"
#include "base/Pending.h"
#include "codes/StabilityRecheck.h"
#include "model/ByteImage.h"
#include "model/LightingPoleSection.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TSectie.h"

namespace veltrik {


namespace {

constexpr double kNBNkN = 1000.0;
constexpr double kNBNkNm = 1e6;
// A lighting-pole section carries its pole code in dimension 1; anything up to this is no pole.
constexpr double kSmallestPoleDimension1 = 0.5;
// Thickness ranges of the grade table (mm) and the reductions above 100 mm.
constexpr double kFirstRange = 40.0, kSecondRange = 100.0, kReducedRange = 250.0;
// The pole values of record 12 kept in kNm.
constexpr nbn4033::TPoleValue kPoleMoments[] = {nbn4033::pvTorsionMoment,    nbn4033::pvResultantMoment,    nbn4033::pvBendingResistance,
                                       nbn4033::pvTorsionResistance, nbn4033::pvBendingResistanceY, nbn4033::pvBendingResistanceZ};

double NBNDimension(const TFixedSectionRecord& r, int k)
{
    return Real48ToDouble(byteimage::GetReal48(r.Bytes, TFixedSectionRecord::kDimensions + 6 * (k - 1)));
}

int16_t NBNShape(const TFixedSectionRecord& r)
{
    return byteimage::Get<int16_t>(r.Bytes, TFixedSectionRecord::kShape);
}

const TSectie* PoleObject(int32_t BarNo)
{
    if (BarNo < 1 || BarNo > BarCount || !BarTable[BarNo])
        return nullptr;
    return BarTable[BarNo]->SectionObject;
}

TNBN4033ResultDialogHook g_NBN4033ResultDialog = nullptr;

} // namespace

TNBN4033Norm::TNBN4033Norm(int32_t Bar) : TCheckNorm(Bar) {}

std::unique_ptr<TCheckDetail> TNBN4033Norm::NewDetail() const
{
    return std::make_unique<TNBN4033DetailResultatenPos>();
}

void TNBN4033Norm::PreparePosition()
{
    // The code works with characteristic values and divides each resistance by gamma_M0 itself.
    GammaM0 = SteelPartialFactors[0];
    GammaM1 = SteelPartialFactors[0];
    TCheckNorm::PreparePosition();
    E *= GammaM1;
}

void TNBN4033Norm::DetermineYieldStrength()
{
    TCheckNorm::DetermineYieldStrength();
    Fyd *= GammaM1;
    if (NBNShape(Section) != shape::kUserPolygon)
        return;
    const TSectie* pole = PoleObject(BarNo);
    if (!pole)
        return;
    // The pole's yield strength is that of its wall.
    const double t = pole->GetDimension(3);
    const int grade = byteimage::Get<int16_t>(Section.Bytes, TFixedSectionRecord::kSteelGrade);
    const TSteelGradeRecord row =
        grade >= 1 && grade <= SteelGradeCount ? SteelGradeTable[grade - 1] : TSteelGradeRecord{};
    if (t <= kFirstRange)
        Fyd = row.Fy1;
    else if (t <= kSecondRange)
        Fyd = row.Fy2;
    else if (t <= kReducedRange)
        Fyd = row.Fy1 - (row.Fy1 >= 280 ? 80 : row.Fy1 >= 240 ? 70 : 60);
}

bool TNBN4033Norm::ReadPole(nbn4033::TPoleCheckInput& In) const
{
    In.Fy = Fyd;
    In.E = E;
    In.Gamma = GammaM0;
    In.L = L;
    In.My = My;
    In.Mz = Mz;
    In.Mt = Mt;
    const int16_t shape = NBNShape(Section);
    if (shape == shape::kCircularHollow) {
        double D = NBNDimension(Section, 1);
        const double t = NBNDimension(Section, 2);
        if (BarNo >= 1 && BarNo <= BarCount && BarTable[BarNo] && BarTable[BarNo]->Tapered != 0) {
            const TBarRecord& bar = *BarTable[BarNo];
            D = bar.TaperStart + (bar.TaperEnd - bar.TaperStart) * (Position - 1) / 10;
        }
        In.R = (D - t) / 2;
        In.t = t;
        In.q = 0;
        In.Code = kPoleCircle;
        return true;
    }
    const TSectie* pole = shape == shape::kUserPolygon ? PoleObject(BarNo) : nullptr;
    if (!pole || !(pole->GetDimension(1) > kSmallestPoleDimension1))
        return false;
    DecodePoleDimension1(pole->GetDimension(1), In.Code, In.q);
    In.R = pole->GetDimension(2);
    In.t = pole->GetDimension(3);
    for (int k = 4; k <= 10; ++k)
        In.Dim[static_cast<size_t>(k)] = pole->GetDimension(k);
    return true;
}

long double TNBN4033Norm::CheckBiaxialBending(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TNBN4033DetailResultatenPos&>(Detail);
    nbn4033::TPoleCheckInput in;
    if (!ReadPole(in)) {
        d.Block = {};
        d.Block[nbn4033::pvTorsionMoment] = Mt;
        d.Block[nbn4033::pvRing2Radius] = -1;
        return NotComputable;
    }
    return nbn4033::PoleCheck(in, d.Block);
}

void TNBN4033Norm::KeepGoverning(TCheckDetail& Detail)
{
    const auto& d = dynamic_cast<const TNBN4033DetailResultatenPos&>(Detail);
    const uint8_t position = static_cast<uint8_t>(Position);
    const uint8_t sectionClass = static_cast<uint8_t>(std::max(ClassY, ClassZ));
    const double n = N / kNBNkN, vy = Vy / kNBNkN, vz = Vz / kNBNkN;
    const double my = My / kNBNkNm, mz = Mz / kNBNkNm;
    // Only check 13 has detail values in this code; the other records keep 0 for theirs.
    const auto values = [&](int rec) -> std::array<double, 48> {
        switch (rec) {
        case 0:
        case 1:
            return {0, Fyd, n};
        case 2:
            return {0, Fyd, my};
        case 3:
            return {0, Fyd, mz};
        case 4:
            return {0, Fyd, vz};
        case 5:
            return {0, Fyd, vy};
        case 6:
            return {0, 0, Fyd, vz, my};
        case 7:
            return {0, 0, Fyd, vy, mz};
        case 8:
            return {0, 0, 0, Fyd, n, my, mz};
        case 9:
            return {0, 0, n, my, vy, Fyd};
        case 10:
            return {0, 0, n, mz, vy, Fyd};
        case kNBN4033PoleRecord: {
            std::array<double, 48> v{};
            std::copy(d.Block.begin(), d.Block.end(), v.begin());
            for (nbn4033::TPoleValue m : kPoleMoments)
                v[m] /= kNBNkNm;
            v[ptN] = n, v[ptMy] = my, v[ptMz] = mz, v[ptVy] = vy, v[ptVz] = vz, v[ptFy] = Fyd;
            return v;
        }
        case 12:
            return {0, 0, Ly, A, n, Fyd};
        case 13:
            return {0, 0, Lz, A, n, Fyd};
        case kNBN4033BiaxialRecord:
            return {0, 0, 0, 0, 0, n, my, mz, 0, Fyd, Ly, Lz};
        default:
            return {my, 0, 0, 0, E, G, Iz, It, A, WelY, Fy};
        }
    };
    for (int rec = 0; rec < kNBN4033RecordCount; ++rec) {
        const int k = kNBN4033RecordCheck[rec];
        const double r = Ratio[k];
        // A check that could not be computed is replaced only by another such position.
        if (!(r == NotComputable || (r > GoverningRatio[k] && GoverningRatio[k] != NotComputable)))
            continue;
        Records[rec] = {position, sectionClass, values(rec)};
    }
    for (int k = 0; k < CheckCount; ++k) {
        const double r = Ratio[k];
        if (r == NotComputable || (r > GoverningRatio[k] && GoverningRatio[k] != NotComputable))
            GoverningRatio[k] = r;
    }
}

void TNBN4033Norm::CheckBar()
{
    TCheckNorm::CheckBar();
    RecheckStabilityPositions(*this, [this](TCheckDetail&) {
        const uint8_t position = static_cast<uint8_t>(Position);
        const uint8_t sectionClass = static_cast<uint8_t>(std::max(ClassY, ClassZ));
        // The records of checks 14, 15, 18 and 21 with the forces the detail record holds (0 here); the
        // buckling records keep their yield strength.
        for (int rec = kNBN4033PoleRecord + 1; rec < kNBN4033RecordCount; ++rec) {
            if (!TakeGoverning(kNBN4033RecordCheck[rec]))
                continue;
            std::array<double, 48> v{};
            switch (rec - kNBN4033PoleRecord) {
            case 1:
                v = {0, 0, Ly, A, 0, Fyd};
                break;
            case 2:
                v = {0, 0, Lz, A, 0, Fyd};
                break;
            case 3:
                v = {0, 0, 0, 0, 0, 0, 0, 0, 0, Fyd, Ly, Lz};
                break;
            default:
                v = {0, 0, 0, 0, E, G, Iz, It, A, WelY, Fy};
                break;
            }
            Records[rec] = {position, sectionClass, v};
        }
    });
}

namespace {

template <class IO> void VisitNBN4033Records(TNBN4033Norm& c, IO&& io)
{
    for (int rec = 0; rec < kNBN4033RecordCount; ++rec) {
        TNBN4033Governing& g = c.Records[rec];
        io.Byte(g.Position);
        io.Byte(g.SectionClass);
        for (int k = 0; k < kNBN4033RecordDoubles[rec]; ++k)
            if (rec != kNBN4033BiaxialRecord || k != kNBN4033UnstoredDouble)
                io.Double(g.V[static_cast<size_t>(k)]);
    }
}

struct TNBNWriter {
    BlockFile& F;
    void Byte(uint8_t& v) { WriteByteToFile(F, v); }
    void Double(double& v) { WriteDoubleToFile(F, v); }
};
struct TNBNReader {
    BlockFile& F;
    void Byte(uint8_t& v) { ReadByteFromFile(F, v); }
    void Double(double& v) { ReadDoubleFromFile(F, v); }
};

} // namespace

void TNBN4033Norm::SaveToStream(BlockFile& F, int32_t Version, bool Flag)
{
    SaveBaseToStream(F, Version, Flag);
    VisitNBN4033Records(*this, TNBNWriter{F});
}

void TNBN4033Norm::LoadFromStream(BlockFile& F, int32_t Version)
{
    LoadBaseFromStream(F, Version);
    VisitNBN4033Records(*this, TNBNReader{F});
}

TNBN4033ResultDialogHook SetNBN4033ResultDialogHook(TNBN4033ResultDialogHook Hook)
{
    const TNBN4033ResultDialogHook previous = g_NBN4033ResultDialog;
    g_NBN4033ResultDialog = Hook;
    return previous;
}

void TNBN4033Norm::ShowResultDialog(int Kind)
{
    if (!g_NBN4033ResultDialog) {
        VELTRIK_PENDING("the NBN EN 40-3-3 result dialog");
        return;
    }
    g_NBN4033ResultDialog(*this, Kind);
}

} // namespace veltrik

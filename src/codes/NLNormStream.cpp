// The governing case of each NEN check over the bar, the stored form of a NEN check object and the opening
// of its result dialog. The block after the base part has one layout for every model-file version: 2193
// bytes.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/BlockFile.h"
#include "base/Pending.h"
#include "codes/NLNorm.h"

namespace veltrik {

namespace {

constexpr double kNLkN = 1000.0;
constexpr double kNLkNm = 1e6;
constexpr double kNLPiSq = 3.1415926535898 * 3.1415926535898;

// One stored value of the block: a byte field or a double field of the object.
struct TNLField {
    uint8_t TNLNorm::*Byte = nullptr;
    double TNLNorm::*Double = nullptr;
};
constexpr TNLField NLByte(uint8_t TNLNorm::*f)
{
    return {f, nullptr};
}
constexpr TNLField NLDouble(double TNLNorm::*f)
{
    return {nullptr, f};
}

using NL = TNLNorm;

// The block in stored order: the governing records, each with its position and class bytes, then the
// per-position tables.
const TNLField kNLBlock[] = {
    // tension
    NLByte(&NL::TensionPosition), NLDouble(&NL::TensionNtud), NLDouble(&NL::TensionA), NLDouble(&NL::TensionFyd), NLDouble(&NL::TensionNtsd),
    // compression
    NLByte(&NL::CompressionPosition), NLByte(&NL::CompressionClass), NLDouble(&NL::CompressionNcud), NLDouble(&NL::CompressionA),
    NLDouble(&NL::CompressionFyd), NLDouble(&NL::CompressionNcsd),
    // bending y, bending z
    NLByte(&NL::BendingYPosition), NLByte(&NL::BendingYClass), NLDouble(&NL::BendingYMud), NLDouble(&NL::BendingYW), NLDouble(&NL::BendingYFyd),
    NLDouble(&NL::BendingYeN), NLDouble(&NL::BendingYMysd), NLDouble(&NL::BendingYNsd),
    NLByte(&NL::BendingZPosition), NLByte(&NL::BendingZClass), NLDouble(&NL::BendingZMud), NLDouble(&NL::BendingZW), NLDouble(&NL::BendingZFyd),
    NLDouble(&NL::BendingZeN), NLDouble(&NL::BendingZMzsd), NLDouble(&NL::BendingZNsd),
    // shear V_z, shear V_y
    NLByte(&NL::ShearZPosition), NLByte(&NL::ShearZClass), NLDouble(&NL::ShearZVud), NLDouble(&NL::ShearZAv), NLDouble(&NL::ShearZFyd),
    NLDouble(&NL::ShearZVsd),
    NLByte(&NL::ShearYPosition), NLByte(&NL::ShearYClass), NLDouble(&NL::ShearYVud), NLDouble(&NL::ShearYAv), NLDouble(&NL::ShearYFyd),
    NLDouble(&NL::ShearYVsd),
    // biaxial bending
    NLByte(&NL::BiaxialPosition), NLByte(&NL::BiaxialClass), NLDouble(&NL::BiaxialA1), NLDouble(&NL::BiaxialA2), NLDouble(&NL::BiaxialA3y),
    NLDouble(&NL::BiaxialA3z), NLDouble(&NL::BiaxialA4y), NLDouble(&NL::BiaxialA4z), NLDouble(&NL::BiaxialFyd), NLDouble(&NL::BiaxialRho),
    NLDouble(&NL::BiaxialReserved1), NLDouble(&NL::BiaxialReserved2), NLDouble(&NL::BiaxialQ), NLDouble(&NL::BiaxialQ2), NLDouble(&NL::BiaxialMVyud),
    NLDouble(&NL::BiaxialMVzud), NLDouble(&NL::BiaxialMNVyud), NLDouble(&NL::BiaxialMNVzud), NLDouble(&NL::BiaxialNVyud), NLDouble(&NL::BiaxialNVzud),
    NLDouble(&NL::BiaxialAw), NLDouble(&NL::BiaxialA), NLDouble(&NL::BiaxialMzud), NLDouble(&NL::BiaxialMyud), NLDouble(&NL::BiaxialVyud),
    NLDouble(&NL::BiaxialVzud), NLDouble(&NL::BiaxialNud), NLDouble(&NL::BiaxialAlpha1), NLDouble(&NL::BiaxialAlpha2), NLDouble(&NL::BiaxialBeta0),
    NLDouble(&NL::BiaxialBeta1), NLDouble(&NL::BiaxialH), NLDouble(&NL::BiaxialeNy), NLDouble(&NL::BiaxialeNz), NLDouble(&NL::BiaxialNsd),
    NLDouble(&NL::BiaxialMysd), NLDouble(&NL::BiaxialMzsd), NLDouble(&NL::BiaxialVysd), NLDouble(&NL::BiaxialVzsd),
    // flexural buckling y, z
    NLByte(&NL::BucklingYPosition), NLByte(&NL::BucklingYClass), NLDouble(&NL::BucklingYNcud), NLDouble(&NL::BucklingYOmega),
    NLDouble(&NL::BucklingYLambdaRel), NLDouble(&NL::BucklingYL), NLDouble(&NL::BucklingYFE), NLDouble(&NL::BucklingYLambda),
    NLDouble(&NL::BucklingYLambdaE), NLDouble(&NL::BucklingYi), NLDouble(&NL::BucklingYI), NLDouble(&NL::BucklingYA), NLDouble(&NL::BucklingYNcsd),
    NLByte(&NL::BucklingZPosition), NLByte(&NL::BucklingZClass), NLDouble(&NL::BucklingZNcud), NLDouble(&NL::BucklingZOmega),
    NLDouble(&NL::BucklingZLambdaRel), NLDouble(&NL::BucklingZL), NLDouble(&NL::BucklingZFE), NLDouble(&NL::BucklingZLambda),
    NLDouble(&NL::BucklingZLambdaE), NLDouble(&NL::BucklingZi), NLDouble(&NL::BucklingZI), NLDouble(&NL::BucklingZA), NLDouble(&NL::BucklingZNcsd),
    // buckling with biaxial bending
    NLByte(&NL::BucklingBiaxialPosition), NLByte(&NL::BucklingBiaxialClass), NLByte(&NL::BucklingBiaxialLtbForm),
    NLDouble(&NL::BucklingBiaxialNcud), NLDouble(&NL::BucklingBiaxialMyud), NLDouble(&NL::BucklingBiaxialMzud), NLDouble(&NL::BucklingBiaxialUc1),
    NLDouble(&NL::BucklingBiaxialUc2), NLDouble(&NL::BucklingBiaxialOmegaKip), NLDouble(&NL::BucklingBiaxialNcsd),
    NLDouble(&NL::BucklingBiaxialMysd), NLDouble(&NL::BucklingBiaxialMzsd), NLDouble(&NL::BucklingBiaxialFyE), NLDouble(&NL::BucklingBiaxialFzE),
    NLDouble(&NL::BucklingBiaxialNy), NLDouble(&NL::BucklingBiaxialNz), NLDouble(&NL::BucklingBiaxialChiZ), NLDouble(&NL::BucklingBiaxialChiY),
    NLDouble(&NL::BucklingBiaxialMy1sd), NLDouble(&NL::BucklingBiaxialMy2sd), NLDouble(&NL::BucklingBiaxialMymidsd),
    NLDouble(&NL::BucklingBiaxialMz1sd), NLDouble(&NL::BucklingBiaxialMz2sd), NLDouble(&NL::BucklingBiaxialMzmidsd),
    NLDouble(&NL::BucklingBiaxialMyequsd), NLDouble(&NL::BucklingBiaxialMzequsd), NLDouble(&NL::BucklingBiaxialEyStar),
    NLDouble(&NL::BucklingBiaxialAlphaY), NLDouble(&NL::BucklingBiaxialLambdaRelY), NLDouble(&NL::BucklingBiaxialLambdaY0),
    NLDouble(&NL::BucklingBiaxialEzStar), NLDouble(&NL::BucklingBiaxialAlphaZ), NLDouble(&NL::BucklingBiaxialLambdaRelZ),
    NLDouble(&NL::BucklingBiaxialLambdaZ0), NLDouble(&NL::BucklingBiaxialOmegaYBuc), NLDouble(&NL::BucklingBiaxialOmegaZBuc),
    // lateral-torsional buckling: the mid-span moment is stored before the first end's
    NLByte(&NL::LtbPosition), NLByte(&NL::LtbClass), NLDouble(&NL::LtbMyud), NLDouble(&NL::LtbOmegaKip), NLDouble(&NL::LtbLambdaRel), NLDouble(&NL::LtbL1),
    NLDouble(&NL::LtbA), NLDouble(&NL::LtbH), NLDouble(&NL::LtbFyd), NLDouble(&NL::LtbReserved1), NLDouble(&NL::LtbReserved2), NLDouble(&NL::LtbReserved3),
    NLDouble(&NL::LtbMmid), NLDouble(&NL::LtbM1), NLDouble(&NL::LtbM2), NLDouble(&NL::LtbMke), NLDouble(&NL::LtbKred), NLDouble(&NL::LtbG), NLDouble(&NL::LtbIz),
    NLDouble(&NL::LtbIt), NLDouble(&NL::LtbLg), NLDouble(&NL::LtbC), NLDouble(&NL::LtbS), NLDouble(&NL::LtbC1), NLDouble(&NL::LtbC2), NLDouble(&NL::LtbAlpha),
    NLDouble(&NL::LtbMysd), NLByte(&NL::LtbFlag),
    // torsion
    NLByte(&NL::TorsionPosition), NLByte(&NL::TorsionClass), NLDouble(&NL::TorsionTud), NLDouble(&NL::TorsionMwrud), NLDouble(&NL::TorsionMwlud),
    NLDouble(&NL::TorsionWwr), NLDouble(&NL::TorsionWwl), NLDouble(&NL::TorsionAlphaT), NLDouble(&NL::TorsionBetaT), NLDouble(&NL::TorsionFyd),
    NLDouble(&NL::TorsionL), NLDouble(&NL::TorsionIt), NLDouble(&NL::TorsionIw), NLDouble(&NL::TorsionE), NLDouble(&NL::TorsionG), NLDouble(&NL::TorsionMxsd),
    // bending with axial force y
    NLByte(&NL::BendingAxialYPosition), NLByte(&NL::BendingAxialYClass), NLDouble(&NL::BendingAxialYa1), NLDouble(&NL::BendingAxialYa2),
    NLDouble(&NL::BendingAxialYa3), NLDouble(&NL::BendingAxialYa4), NLDouble(&NL::BendingAxialYFyd), NLDouble(&NL::BendingAxialYeN),
    NLDouble(&NL::BendingAxialYAw), NLDouble(&NL::BendingAxialYRho), NLDouble(&NL::BendingAxialYq), NLDouble(&NL::BendingAxialYMVud),
    NLDouble(&NL::BendingAxialYNVud), NLDouble(&NL::BendingAxialYVud), NLDouble(&NL::BendingAxialYNud), NLDouble(&NL::BendingAxialYMud),
    NLDouble(&NL::BendingAxialYh), NLDouble(&NL::BendingAxialYA), NLDouble(&NL::BendingAxialYNsd), NLDouble(&NL::BendingAxialYMysd),
    NLDouble(&NL::BendingAxialYVzsd),
    // bending with axial force z
    NLByte(&NL::BendingAxialZPosition), NLByte(&NL::BendingAxialZClass), NLDouble(&NL::BendingAxialZa1), NLDouble(&NL::BendingAxialZa3),
    NLDouble(&NL::BendingAxialZa4), NLDouble(&NL::BendingAxialZFyd), NLDouble(&NL::BendingAxialZeN), NLDouble(&NL::BendingAxialZq),
    NLDouble(&NL::BendingAxialZMVud), NLDouble(&NL::BendingAxialZNVud), NLDouble(&NL::BendingAxialZVud), NLDouble(&NL::BendingAxialZNud),
    NLDouble(&NL::BendingAxialZMud), NLDouble(&NL::BendingAxialZh), NLDouble(&NL::BendingAxialZA), NLDouble(&NL::BendingAxialZNsd),
    NLDouble(&NL::BendingAxialZMzsd), NLDouble(&NL::BendingAxialZVysd),
    // torsional buckling, torsional-flexural buckling (its first five values)
    NLByte(&NL::TorsStabPosition), NLByte(&NL::TorsStabClass), NLDouble(&NL::TorsStabNcud), NLDouble(&NL::TorsStabOmega),
    NLDouble(&NL::TorsStabLambdaRel), NLDouble(&NL::TorsStabNE), NLDouble(&NL::TorsStabNcsd),
    NLByte(&NL::TorsFlexPosition), NLByte(&NL::TorsFlexClass), NLDouble(&NL::TorsFlexNcud), NLDouble(&NL::TorsFlexOmegaTk),
    NLDouble(&NL::TorsFlexLambdaTk), NLDouble(&NL::TorsFlexFEtk), NLDouble(&NL::TorsFlexNsd),
};

template <class Byte, class Double> void VisitNLBlock(TNLNorm& c, Byte byte, Double dbl)
{
    for (const TNLField& f : kNLBlock) {
        if (f.Byte)
            byte(c.*f.Byte);
        else
            dbl(c.*f.Double);
    }
    for (int p = 1; p <= StationCount; ++p)
        for (double* row : {c.StoredMz1, c.StoredMz11, c.StoredMz6, c.StoredMy, c.StoredMz, c.StoredN})
            dbl(row[p]);
}

} // namespace

void TNLNorm::SaveToStream(BlockFile& F, int32_t Version, bool Flag)
{
    SaveBaseToStream(F, Version, Flag);
    VisitNLBlock(
        *this, [&F](uint8_t& v) { WriteByteToFile(F, v); }, [&F](double& v) { WriteDoubleToFile(F, v); });
}

void TNLNorm::LoadFromStream(BlockFile& F, int32_t Version)
{
    LoadBaseFromStream(F, Version);
    VisitNLBlock(
        *this, [&F](uint8_t& v) { ReadByteFromFile(F, v); }, [&F](double& v) { ReadDoubleFromFile(F, v); });
    ReadFromFile = true;
}

namespace {
TNLResultDialogHook gNLResultDialog = nullptr;
} // namespace

TNLResultDialogHook SetNLResultDialogHook(TNLResultDialogHook Hook)
{
    const TNLResultDialogHook previous = gNLResultDialog;
    gNLResultDialog = Hook;
    return previous;
}

void TNLNorm::ShowResultDialog(int Kind)
{
    if (!gNLResultDialog) {
        VELTRIK_PENDING("the NEN 6770/6771 result dialog");
        return;
    }
    gNLResultDialog(*this, Kind);
}

void TNLNorm::KeepGoverning(TCheckDetail& Detail)
{
    const auto& d = dynamic_cast<const TNLDetailResultatenPos&>(Detail);
    ReadFromFile = false;
    for (int k : kNLGoverningChecks) {
        const double r = Ratio[k];
        double& gov = GoverningRatio[k];
        // A check that could not be computed governs until a later position also cannot be computed.
        if (!(r == NotComputable || (r > gov && gov != NotComputable)))
            continue;
        gov = r;
        KeepOne(k, d);
    }
}

void TNLNorm::KeepOne(int K, const TNLDetailResultatenPos& d)
{
    const uint8_t p = static_cast<uint8_t>(Position);
    const uint8_t cy = static_cast<uint8_t>(ClassY), cz = static_cast<uint8_t>(ClassZ);
    const uint8_t cmax = std::max(cy, cz);
    const double L1OfMy = My > 0 ? L1Pos : L1Neg;
    switch (K) {
    case 0:
        TensionPosition = p;
        TensionNtud = d.TensionNtud / kNLkN, TensionA = A, TensionFyd = Fyd, TensionNtsd = N / kNLkN;
        break;
    case 1:
        CompressionPosition = p, CompressionClass = cmax;
        CompressionNcud = d.CompressionNcud / kNLkN, CompressionA = d.CompressionA, CompressionFyd = Fyd;
        CompressionNcsd = N / kNLkN, CompressionMy = My / kNLkNm, CompressionMz = Mz / kNLkNm;
        break;
    case 2:
        BendingYPosition = p, BendingYClass = cy;
        BendingYMud = d.BendingY.Mud / kNLkNm, BendingYW = d.BendingY.W, BendingYFyd = Fyd, BendingYeN = ENy;
        BendingYMysd = My / kNLkNm, BendingYNsd = N / kNLkN;
        break;
    case 3:
        BendingZPosition = p, BendingZClass = cz;
        BendingZMud = d.BendingZ.Mud / kNLkNm, BendingZW = d.BendingZ.W, BendingZFyd = Fyd, BendingZeN = ENz;
        BendingZMzsd = Mz / kNLkNm, BendingZNsd = N / kNLkN;
        break;
    case 4:
        ShearYPosition = p, ShearYClass = cy;
        ShearYVud = d.ShearYVud / kNLkN, ShearYAv = d.ShearYAv, ShearYFyd = Fyd, ShearYVsd = Vy / kNLkN;
        ShearYNsd = N / kNLkN, ShearYMy = My / kNLkNm;
        break;
    case 5:
        ShearZPosition = p, ShearZClass = cz;
        ShearZVud = d.ShearZVud / kNLkN, ShearZAv = d.ShearZAv, ShearZFyd = Fyd, ShearZVsd = Vz / kNLkN;
        ShearZNsd = N / kNLkN, ShearZMz = Mz / kNLkNm;
        break;
    case 6:
        TorsionPosition = p, TorsionClass = cmax;
        TorsionTud = d.TorsionTud / kNLkNm, TorsionMwrud = d.TorsionMwrud / kNLkNm;
        TorsionMwlud = d.TorsionMwlud / kNLkNm, TorsionWwr = d.TorsionWwr, TorsionWwl = d.TorsionWwl;
        TorsionAlphaT = TorsionBlend, TorsionBetaT = TorsionParameter, TorsionFyd = Fyd, TorsionL = L;
        TorsionIt = It, TorsionIw = Iw, TorsionE = E, TorsionG = G, TorsionMxsd = Mt / kNLkNm;
        TorsionNsd = N / kNLkN, TorsionMy = My / kNLkNm, TorsionMz = Mz / kNLkNm;
        break;
    case 11: {
        const auto& b = d.BendingAxialY;
        BendingAxialYPosition = p, BendingAxialYClass = cy;
        BendingAxialYa1 = b.A1, BendingAxialYa2 = b.AV, BendingAxialYa3 = b.AHollow, BendingAxialYa4 = b.APrime;
        BendingAxialYFyd = Fyd, BendingAxialYeN = ENy, BendingAxialYAw = b.Aw, BendingAxialYRho = b.RhoV;
        BendingAxialYq = b.RhoPrime, BendingAxialYMVud = b.MV / kNLkNm, BendingAxialYNVud = b.NV / kNLkN;
        BendingAxialYVud = b.Vpl / kNLkN, BendingAxialYNud = b.Npl / kNLkN, BendingAxialYMud = b.Mpl / kNLkNm;
        BendingAxialYh = H, BendingAxialYA = A, BendingAxialYNsd = N / kNLkN, BendingAxialYMysd = My / kNLkNm;
        BendingAxialYVzsd = Vz / kNLkN;
        break;
    }
    case 12: {
        const auto& b = d.BendingAxialZ;
        BendingAxialZPosition = p, BendingAxialZClass = cz;
        BendingAxialZa1 = b.A1, BendingAxialZa3 = b.AHollow, BendingAxialZa4 = b.APrime, BendingAxialZFyd = Fyd;
        BendingAxialZeN = ENz, BendingAxialZq = b.RhoPrime, BendingAxialZMVud = b.MV / kNLkNm;
        BendingAxialZNVud = b.NV / kNLkN, BendingAxialZVud = b.Vpl / kNLkN, BendingAxialZNud = b.Npl / kNLkN;
        BendingAxialZMud = b.Mpl / kNLkNm, BendingAxialZh = H, BendingAxialZA = A, BendingAxialZNsd = N / kNLkN;
        BendingAxialZMzsd = Mz / kNLkNm, BendingAxialZVysd = Vy / kNLkN;
        break;
    }
    case 13: {
        const auto& b = d.Biaxial;
        BiaxialPosition = p, BiaxialClass = static_cast<uint8_t>(b.Class);
        BiaxialA1 = b.A1, BiaxialA2 = b.AV, BiaxialA3y = b.Ay, BiaxialA3z = b.Az, BiaxialA4y = b.APrimeY;
        BiaxialA4z = b.APrimeZ, BiaxialFyd = Fyd, BiaxialRho = b.RhoV, BiaxialReserved1 = BiaxialReserved2 = 0;
        BiaxialQ = b.RhoPrime1, BiaxialQ2 = b.RhoPrime2, BiaxialMVyud = b.MVy / kNLkNm, BiaxialMVzud = b.MVz / kNLkNm;
        BiaxialMNVyud = b.MNy / kNLkNm, BiaxialMNVzud = b.MNz / kNLkNm, BiaxialNVyud = b.NVy / kNLkN;
        BiaxialNVzud = b.NVz / kNLkN, BiaxialAw = b.Aw, BiaxialA = A, BiaxialMzud = b.Mplz / kNLkNm;
        BiaxialMyud = b.Mply / kNLkNm, BiaxialVyud = b.Vply / kNLkN, BiaxialVzud = b.Vplz / kNLkN;
        BiaxialNud = b.Npl / kNLkN, BiaxialAlpha1 = b.ExpY, BiaxialAlpha2 = b.ExpZ, BiaxialBeta0 = b.FactorY;
        BiaxialBeta1 = b.FactorZ, BiaxialH = H, BiaxialeNy = ENy, BiaxialeNz = ENz, BiaxialNsd = N / kNLkN;
        BiaxialMysd = My / kNLkNm, BiaxialMzsd = Mz / kNLkNm, BiaxialVysd = Vy / kNLkN, BiaxialVzsd = Vz / kNLkN;
        break;
    }
    case 14:
        BucklingYPosition = p, BucklingYClass = cy;
        BucklingYNcud = d.BucklingY.Ncud / kNLkN, BucklingYOmega = d.BucklingY.Omega, BucklingYLambdaRel = LambdaRelY;
        BucklingYL = Ly, BucklingYFE = CheckDivide(kNLPiSq * E * Iy, Ly * Ly) / kNLkN, BucklingYLambda = LambdaY;
        BucklingYLambdaE = Lambda1, BucklingYi = std::sqrt(Iy / A), BucklingYI = Iy, BucklingYA = A;
        BucklingYNcsd = N / kNLkN, BucklingYMy = My / kNLkNm;
        break;
    case 15:
        BucklingZPosition = p, BucklingZClass = cz;
        BucklingZNcud = d.BucklingZ.Ncud / kNLkN, BucklingZOmega = d.BucklingZ.Omega, BucklingZLambdaRel = LambdaRelZ;
        BucklingZL = Lz, BucklingZFE = CheckDivide(kNLPiSq * E * Iz, Lz * Lz) / kNLkN, BucklingZLambda = LambdaZ;
        BucklingZLambdaE = Lambda1, BucklingZi = std::sqrt(Iz / A), BucklingZI = Iz, BucklingZA = A;
        BucklingZNcsd = N / kNLkN, BucklingZMz = Mz / kNLkNm;
        break;
    case 18: {
        const auto& b = d.BucklingBiaxial;
        BucklingBiaxialPosition = p, BucklingBiaxialClass = cmax, BucklingBiaxialLtbForm = b.LtbForm;
        BucklingBiaxialNcsd = N / kNLkN, BucklingBiaxialMysd = My / kNLkNm, BucklingBiaxialMzsd = Mz / kNLkNm;
        BucklingBiaxialNcud = b.Ncud / kNLkN, BucklingBiaxialMyud = b.Muy / kNLkNm, BucklingBiaxialMzud = b.Muz / kNLkNm;
        BucklingBiaxialUc1 = b.Uc1, BucklingBiaxialUc2 = b.Uc2, BucklingBiaxialOmegaKip = b.OmegaKip;
        BucklingBiaxialFyE = b.NEy / kNLkN, BucklingBiaxialFzE = b.NEz / kNLkN, BucklingBiaxialNy = b.ny;
        BucklingBiaxialNz = b.nz, BucklingBiaxialChiZ = b.ChiZ, BucklingBiaxialChiY = b.ChiY;
        BucklingBiaxialMy1sd = b.MyMin / kNLkNm, BucklingBiaxialMy2sd = b.MyMax / kNLkNm;
        BucklingBiaxialMymidsd = b.MyMid / kNLkNm, BucklingBiaxialMz1sd = b.MzMin / kNLkNm;
        BucklingBiaxialMz2sd = b.MzMax / kNLkNm, BucklingBiaxialMzmidsd = b.MzMid / kNLkNm;
        BucklingBiaxialMyequsd = b.MyEq / kNLkNm, BucklingBiaxialMzequsd = b.MzEq / kNLkNm;
        BucklingBiaxialEyStar = b.ey, BucklingBiaxialAlphaY = b.AlphaY, BucklingBiaxialLambdaRelY = b.LambdaRelY;
        BucklingBiaxialLambdaY0 = b.LambdaY0, BucklingBiaxialEzStar = b.ez, BucklingBiaxialAlphaZ = b.AlphaZ;
        BucklingBiaxialLambdaRelZ = b.LambdaRelZ, BucklingBiaxialLambdaZ0 = b.LambdaZ0;
        BucklingBiaxialOmegaYBuc = b.OmegaY, BucklingBiaxialOmegaZBuc = b.OmegaZ;
        BucklingBiaxialLambdaRel = b.Ltb.LambdaRel, BucklingBiaxialL1 = b.L1, BucklingBiaxialH = H;
        BucklingBiaxialM1 = b.My1 / kNLkNm, BucklingBiaxialMmid = b.My6 / kNLkNm, BucklingBiaxialM2 = b.My11 / kNLkNm;
        BucklingBiaxialMke = b.Ltb.Mke / kNLkNm, BucklingBiaxialKred = b.Ltb.Kred, BucklingBiaxialIz = Iz;
        BucklingBiaxialIt = It, BucklingBiaxialLg = Lg, BucklingBiaxialC = b.Ltb.C, BucklingBiaxialS = b.Ltb.S;
        BucklingBiaxialC1 = b.Ltb.C1, BucklingBiaxialC2 = b.Ltb.C2, BucklingBiaxialAlpha = b.Ltb.AlphaKip;
        break;
    }
    case 19:
        TorsStabPosition = p, TorsStabClass = cmax;
        TorsStabNcud = d.TorsStabNcud / kNLkN, TorsStabOmega = d.TorsStabOmega, TorsStabLambdaRel = 0;
        TorsStabNE = 0, TorsStabNcsd = N / kNLkN, TorsStabMy = My / kNLkNm, TorsStabMz = Mz / kNLkNm;
        break;
    case 20: {
        const auto& t = d.TorsFlex;
        const auto& f = d.LateralFactor;
        TorsFlexPosition = p, TorsFlexClass = cmax;
        TorsFlexNcud = t.Ncud / kNLkN, TorsFlexOmegaTk = t.Omega, TorsFlexLambdaTk = 0, TorsFlexFEtk = 0;
        TorsFlexNsd = N / kNLkN, TorsFlexMy = My / kNLkNm, TorsFlexMz = Mz / kNLkNm;
        TorsFlexOmegaKip = t.OmegaKip, TorsFlexMysd = t.My / kNLkNm, TorsFlexUc1123 = t.R1;
        TorsFlexUc1131 = t.R2, TorsFlexUc1132 = t.R3, TorsFlexVysd = Vy / kNLkN, TorsFlexVzsd = Vz / kNLkN;
        TorsFlexeNy = ENy, TorsFlexeNz = ENz, TorsFlexA = A, TorsFlexL1 = L1OfMy, TorsFlexH = H, TorsFlexIz = Iz;
        TorsFlexIt = It, TorsFlexLg = Lg, TorsFlexM1 = MyStart / kNLkNm, TorsFlexMmid = MyMid / kNLkNm;
        TorsFlexM2 = MyEnd / kNLkNm;
        TorsFlexMyud1123 = t.BendingY.Mud / kNLkNm, TorsFlexWy1123 = t.BendingY.W;
        const auto& y = t.BendingAxialY;
        TorsFlexA1_1131 = y.A1, TorsFlexA2_1131 = y.AV, TorsFlexA3_1131 = y.AHollow, TorsFlexA4_1131 = y.APrime;
        TorsFlexP1131 = y.RhoV, TorsFlexQ1131 = y.RhoPrime, TorsFlexMVyud1131 = y.MV / kNLkNm;
        TorsFlexNVud1131 = y.NV / kNLkN, TorsFlexNud1131 = y.Npl / kNLkN, TorsFlexVzud1131 = y.Vpl / kNLkN;
        TorsFlexMyud1131 = y.Mpl / kNLkNm, TorsFlexAw1131 = y.Aw;
        const auto& b = t.Biaxial;
        TorsFlexA1_1132 = b.A1, TorsFlexA2_1132 = b.AV, TorsFlexA3y1132 = b.Ay, TorsFlexA3z1132 = b.Az;
        TorsFlexA4y1132 = b.APrimeY, TorsFlexA4z1132 = b.APrimeZ, TorsFlexP1132 = b.RhoV;
        TorsFlexReserved1 = TorsFlexReserved2 = 0, TorsFlexQ1132 = b.RhoPrime1, TorsFlexQ2_1132 = b.RhoPrime2;
        TorsFlexAw1132 = b.Aw, TorsFlexMVyud1132 = b.MVy / kNLkNm, TorsFlexMVzud1132 = b.MVz / kNLkNm;
        TorsFlexMNVyud1132 = b.MNy / kNLkNm, TorsFlexMNVzud1132 = b.MNz / kNLkNm, TorsFlexNVyud1132 = b.NVy / kNLkN;
        TorsFlexNVzud1132 = b.NVz / kNLkN, TorsFlexMyud1132 = b.Mply / kNLkNm, TorsFlexMzud1132 = b.Mplz / kNLkNm;
        TorsFlexVyud1132 = b.Vply / kNLkN, TorsFlexVzud1132 = b.Vplz / kNLkN, TorsFlexNud1132 = b.Npl / kNLkN;
        TorsFlexAlpha1 = b.ExpY, TorsFlexAlpha2 = b.ExpZ, TorsFlexBeta0 = b.FactorY, TorsFlexBeta1 = b.FactorZ;
        TorsFlexLambdaRel = f.LambdaRel, TorsFlexMke = f.Mke / kNLkNm, TorsFlexKred = f.Kred, TorsFlexC = f.C;
        TorsFlexC1 = f.C1, TorsFlexC2 = f.C2, TorsFlexAlpha = f.AlphaKip, TorsFlexS = f.S;
        TorsFlexMyudKip = f.Mud / kNLkNm;
        break;
    }
    case 21: {
        const auto& l = d.Ltb.Ltb;
        LtbPosition = p, LtbClass = cy, LtbFlag = 0;
        LtbMyud = l.Mud / kNLkNm, LtbOmegaKip = l.OmegaKip, LtbLambdaRel = l.LambdaRel, LtbL1 = L1OfMy, LtbA = A;
        LtbH = H, LtbFyd = Fyd, LtbReserved1 = LtbReserved2 = LtbReserved3 = 0;
        LtbM1 = MyStart / kNLkNm, LtbMmid = MyMid / kNLkNm, LtbM2 = MyEnd / kNLkNm, LtbMke = l.Mke / kNLkNm;
        LtbKred = l.Kred, LtbG = G, LtbIz = Iz, LtbIt = It, LtbLg = Lg, LtbC = l.C, LtbS = l.S, LtbC1 = l.C1;
        LtbC2 = l.C2, LtbAlpha = l.AlphaKip, LtbMysd = My / kNLkNm, LtbNsd = N / kNLkN;
        break;
    }
    default:
        break;
    }
}

} // namespace veltrik

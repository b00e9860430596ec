#include "codes/CM66Family.h"

#include <algorithm>
#include <cmath>

#include "analysis/ResultWorkArrays.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/SteelSectionData.h"

namespace veltrik {

namespace {

constexpr double kCMPi = 3.1415926535898;

} // namespace

double PlasticAdaptationAD80(int Shape, double B, double H, double Tf, double Tw, double A, double N, double Fy)
{
    // No guard here: a step that cannot be computed (no yield strength, no area) raises, and the check that
    // asked gives -2 rather than a resistance on a made-up factor.
    switch (Shape) {
    case 1:
        return 1.185;
    case 2:
    case 3:
        return 1.2;
    case 10:
        return 1.27;
    case 11:
        return 1.093;
    case 8:
        return 1 + CheckDivide(Tf, H);
    case 4:
    case 9:
    case 13:
        break;
    default:
        return 1.0;
    }
    const bool box = Shape != 4;
    const double eps = CheckRoot(CheckDivide(235.0, Fy));
    const double aw = CheckDivide(Tw * H, A);
    const double n = CheckDivide(N, A * Fy);
    // A box's web is slender by one wall: both walls together would halve its slenderness.
    const double web = CheckDivide(H - 2 * Tf, box ? Tw / 2 : Tw);
    const bool compactFlange = CheckDivide(B, Tf) <= (box ? 32 : 20) * eps;
    // The limit of the second range is 42 eps where the two meet, at n = -0.75 a_w.
    const bool compactWeb = (n >= -1 && n <= -0.75 * aw && web <= 42 * eps) ||
                            (n > -0.75 * aw && n < aw && web <= eps * (67 + 100.0 / 3 * CheckDivide(n, aw)));
    if (compactFlange && compactWeb)
        return 0;
    return 1 + CheckDivide(Tf, H);
}

TCM66FamilyNorm::TCM66FamilyNorm(int32_t Bar) : TCheckNorm(Bar) {}

int TCM66FamilyNorm::Shape() const
{
    return byteimage::Get<int16_t>(Section.Bytes, TFixedSectionRecord::kShape);
}

double TCM66FamilyNorm::Dimension(int k) const
{
    return Real48ToDouble(byteimage::GetReal48(Section.Bytes, TFixedSectionRecord::kDimensions + 6 * (k - 1)));
}

int TCM66FamilyNorm::FabricationKind() const
{
    return ReadSteelSection(Section).Kind;
}

double TCM66FamilyNorm::WallThickness() const
{
    const int shape = Shape();
    return shape == 9 || shape == 13 ? Tw / 2 : Tw;
}

void TCM66FamilyNorm::DetermineYieldStrength()
{
    const int grade = byteimage::Get<int16_t>(Section.Bytes, TFixedSectionRecord::kSteelGrade);
    const std::string rowName = grade >= 1 && grade <= SteelGradeCount ? SteelGradeTable[grade - 1].GetName() : "";
    // The grades of CM 66 hold one elastic limit for every thickness.
    if (!TakeCodeGrade(rowName, 0))
        Fy = FirstYieldStress(SteelGradeTable, grade);
    Fyd = Fy;
}

void TCM66FamilyNorm::PrepareFamilyPosition(bool Additif80)
{
    // Both codes compare with the elastic limit itself: no material factor on strength or stiffness.
    GammaM0 = 1.0;
    GammaM1 = 1.0;
    TCheckNorm::PreparePosition();
    const double b = B, h = H, tf = Tf, r = R, t = WallThickness();
    const auto D = [this](int k) { return Dimension(k); };
    switch (Shape()) {
    case 1:
        AvzCM = AvyCM = 2.0 / 3 * A;
        break;
    case 2:
    case 3:
    case 6:
        AvzCM = 2.0 / 3 * t * h;
        AvyCM = 2.0 / 3 * b * tf;
        break;
    case 4:
        AvzCM = t * (h - 2 * tf);
        AvyCM = 2 * b * tf;
        break;
    case 5:
        AvzCM = 2.0 / 3 * t * h;
        AvyCM = 2.0 / 3 * (std::min(D(7), D(8)) * (D(1) + D(3) + D(4)) + std::min(D(9), D(10)) * (D(1) + D(5) + D(6)));
        break;
    case 7:
        AvzCM = 2.0 / 3 * t * h;
        AvyCM = 2.0 / 3 * (D(4) * (D(1) + D(3)) + D(6) * (D(1) + D(5)));
        break;
    case 8:
        AvzCM = 2.0 / 3 * t * h;
        AvyCM = 2.0 / 3 * 2 * b * tf;
        break;
    case 9:
        // Both webs of the box, each of one wall.
        if (Additif80) {
            AvzCM = 2 * t * h;
            AvyCM = 2 * tf * b;
        } else {
            AvzCM = 2 * t * (h - 2 * tf);
            AvyCM = 2 * (b - 2 * t) * tf;
        }
        break;
    case 10:
        AvzCM = AvyCM = 0.75 * A;
        break;
    case 11:
        AvzCM = AvyCM = 0.5 * A;
        break;
    case 13: {
        // Each web takes its straight part and one quarter ring of the corners at its ends, between the inner
        // radius r and r + t: Q = ((1 + t/r)² - 1) pi r² / 4. Without the 1 + t/r the ring grew with t² r²
        // (t in mm): an SHS 200 x 10 had a shear area two and a half times its whole area.
        const double mean = (t + tf) / 2;
        const double Q = ((r + mean) * (r + mean) - r * r) * kCMPi / 4;
        AvzCM = 2 * (Q + (h - 2 * (r + tf)) * t);
        AvyCM = 2 * (Q + (b - 2 * (r + t)) * tf);
        break;
    }
    default:
        break; // no rule: the previous areas stay
    }
}

double TCM66FamilyNorm::StationMy(int32_t s) const
{
    const double* w = BarWorkBlocks ? BarWorkBlock(BarNo) : nullptr;
    return w ? w[BarWorkForceBase[4] + s] : 0;
}

void TCM66FamilyNorm::KeepEndMomentsY(TRecheckRows Rows, int First)
{
    Rows[First][Position] = MyStart;
    Rows[First + 1][Position] = MyEnd;
    Rows[First + 2][Position] = MyMid;
}

void TCM66FamilyNorm::TakeBackEndMomentsY(TRecheckRows Rows, int First)
{
    MyStart = Rows[First][Position];
    MyEnd = Rows[First + 1][Position];
    MyMid = Rows[First + 2][Position];
}

bool TCM66FamilyNorm::KeepSharedStability(int K, TRecheckRows Rows)
{
    switch (K) {
    case 0:
        PutStationValue(725, N);
        return true;
    case 1:
        PutStationValue(736, N);
        return true;
    case 2:
        PutStationValue(747, N), PutStationValue(758, My), PutStationValue(791, Mz);
        KeepEndMomentsY(Rows, 0);
        return true;
    default:
        return false;
    }
}

bool TCM66FamilyNorm::TakeBackSharedStability(int K, TRecheckRows Rows)
{
    switch (K) {
    case 0:
        N = GetStationValue(725);
        return true;
    case 1:
        N = GetStationValue(736);
        return true;
    case 2:
        N = GetStationValue(747), My = GetStationValue(758), Mz = GetStationValue(791);
        TakeBackEndMomentsY(Rows, 0);
        return true;
    default:
        return false;
    }
}

} // namespace veltrik

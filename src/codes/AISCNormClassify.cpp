// ANSI/AISC 360-10 classes: the width-to-thickness classes of the members in compression (Table B4.1a,
// limits in ksi) and of the members in flexure (Table B4.1b, multiples of sqrt(E/Fy) and E/Fy), and the
// yield strength without a material factor.

#include <algorithm>
#include <cmath>

#include "codes/AISCNorm.h"
#include "codes/AmericanSteel.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/SteelSectionData.h"

namespace veltrik {

namespace {

constexpr double kAiscNoCompression = 1e-30;

// 2 up to and including the first limit, 3 up to and including the second, 4 above.
int32_t AISCClassOf(double Lambda, double First, double Second)
{
    return Lambda <= First ? 2 : Lambda <= Second ? 3 : 4;
}

} // namespace

void TAISCNorm::ClassifySection()
{
    american::ClassifyCompressionSection(*this, false);
}

void american::ClassifyCompressionSection(TCheckNorm& c, bool LowGradeRootIsOne)
{
    using american::ToKsi;
    TSteelSectionData sec = ReadSteelSection(c.Section);
    const int shape = sec.Shape;
    const int ss = sec.Kind;
    // A tapered bar is classified with the dimensions of the position.
    if (c.Tapered) {
        if (shape >= 1 && shape <= 9)
            sec.D[1] = c.H;
        else if (shape == 10 || shape == 11)
            sec.D[0] = c.H;
        else if (shape == 13) {
            const double t = CheckDivide(c.H - sec.D[1], sec.D[6] - sec.D[1]);
            sec.D[0] = sec.D[0] + (sec.D[5] - sec.D[0]) * t;
            sec.D[1] = c.H;
        }
    }
    const auto D = [&sec](int k) { return sec.d(k); };
    const int grade = byteimage::Get<int16_t>(c.Section.Bytes, TFixedSectionRecord::kSteelGrade);
    const double fyThin = grade >= 1 && grade <= SteelGradeCount ? SteelGradeTable[grade - 1].Fy1 : 0.0;
    const double Fk = ToKsi(fyThin);
    const double Fd = ToKsi(c.Fy);
    const double s = CheckRoot(Fk);
    // The 1993 edition takes the root of (Fy - 10 ksi) as 1 for a grade below 10 ksi; 360-10 has no
    // such grade and fails the position.
    const auto s10 = [Fk, LowGradeRootIsOne] { return LowGradeRootIsOne && Fk < 10 ? 1.0 : CheckRoot(Fk - 10); };

    const double fa = CheckDivide(-c.N, c.A);
    const double fby = CheckDivide(c.My, c.WelY);
    const double fbz = CheckDivide(c.Mz, c.WelZ);
    const double r = CheckDivide(-c.N, 0.9 * c.A * c.Fy);

    const auto W0 = [s](double l) { return AISCClassOf(l, 640 / s, 970 / s); };
    const auto W1 = [s](double l, double rr) {
        const double lp = rr > 0.125 ? std::max(253 / s, 191 / s * (2.33 - rr)) : 640 / s * (1 - 2.75 * rr);
        const double lr = 970 / s * (1 - 0.74 * rr);
        return AISCClassOf(l, lp, lr);
    };
    const auto ruleA = [&](double l) {
        if (fa < kAiscNoCompression)
            return std::fabs(fby) + fa > 0 ? W0(l) : 2;
        return W1(l, r);
    };
    const auto ruleA1 = [&](double l) { return fa < kAiscNoCompression ? W0(l) : W1(l, r); };
    const auto ruleB = [&](double l) {
        double psi = 1;
        if (std::fabs(fbz) >= 0.1)
            psi = std::min(1.0, 1 / ((std::fabs(fbz) - fa) / (std::fabs(fbz) + fa) + 1));
        return psi >= 0.5 ? W1(l, r) : 2;
    };
    const auto ruleC = [&](double l) { return W1(l, r); };
    const auto kcOf = [](double hw) { return std::min(0.763, std::max(0.35, 4 / CheckRoot(hw))); };
    const auto FC = [&](double l, double hw) {
        if (ss != 2)
            return l <= 95 / s ? 3 : 4;
        return l > 109 / CheckRoot(Fd / kcOf(hw)) ? 4 : 3;
    };
    const auto FB = [&](double l, double hw) {
        if (ss != 2)
            return AISCClassOf(l, 65 / s, 141 / s10());
        const double limit = 162 / CheckRoot((Fd - 16.5) / kcOf(hw));
        if (shape == 7 || shape == 8)
            return l <= 65 / s ? 2 : l <= limit ? 3 : 4;
        return l <= limit ? 3 : 4;
    };
    const auto FH = [s](double l) { return AISCClassOf(l, 190 / s, 238 / s); };

    int32_t cy = 4, cz = 4;
    switch (shape) {
    case 1:
        cy = cz = 3;
        break;
    case 2:
    case 3: {
        const int stem = D(2) / D(1) <= 127 / s ? 3 : 4;
        const int flange = D(3) / 2 / D(4) <= 76 / s ? 3 : 4;
        cy = cz = std::max(stem, flange);
        break;
    }
    case 4: {
        const double hw = (D(2) - 2 * D(4)) / D(3);
        const double bf = D(1) / 2 / D(4);
        cy = std::max(ruleA(hw), FC(bf, hw));
        cz = std::max(ruleB(hw), FB(bf, hw));
        break;
    }
    case 5: {
        const double hw = (D(2) - std::max(D(7), D(8)) - std::max(D(9), D(10))) / D(1);
        const double outstands[4] = {(D(3) + D(1) / 2) / D(7), (D(4) + D(1) / 2) / D(8), (D(5) + D(1) / 2) / D(9),
                                     (D(6) + D(1) / 2) / D(10)};
        cy = ruleA(hw);
        cz = ruleB(hw);
        for (double l : outstands) {
            cy = std::max(cy, FC(l, hw));
            cz = std::max(cz, FB(l, hw));
        }
        break;
    }
    case 6:
        cy = cz = D(2) / D(3) <= 76 / s && D(1) / D(3) <= 76 / s ? 3 : 4;
        break;
    case 7: {
        const double hw = (D(2) - D(4) - D(6)) / D(1);
        const double top = fby > 0 || fby + fa > 0 ? D(3) / D(4) : 0;
        const double bottom = fby < 0 || fa - fby > 0 ? D(5) / D(6) : 0;
        cy = std::max(ruleA(hw), FC(std::max(top, bottom), hw));
        cz = std::max(ruleC(hw), FB(std::max(D(3) / D(4), D(5) / D(6)), hw));
        break;
    }
    case 8: {
        const double hw = (ss != 2 ? D(2) - 3 * D(4) : D(2)) / D(3);
        const double bf = D(1) / D(4);
        cy = std::max(ruleA(hw), FC(bf, hw));
        cz = std::max(ruleC(hw), FB(bf, hw));
        break;
    }
    case 9: {
        const double deduct = ss != 2 ? 3 : 2;
        cy = std::max(ruleA1((D(2) - deduct * D(4)) / D(3)), FH((D(1) - deduct * D(4)) / D(4)));
        cz = std::max(ruleA1(ss != 2 ? (D(1) - 3 * D(3)) / D(4) : D(1) / D(4)), FH((D(2) - deduct * D(3)) / D(3)));
        break;
    }
    case 10:
        cy = cz = 2;
        break;
    case 11: {
        const double dt = D(1) / D(2);
        if (fa < kAiscNoCompression)
            cy = AISCClassOf(dt, 2070 / Fd, 8970 / Fd);
        else
            cy = dt <= 3300 / Fd ? 3 : 4;
        cz = cy;
        break;
    }
    case 13: {
        const bool rounded = D(5) > RoundedCornerRadius;
        // Rounded corners take three wall thicknesses off whatever the fabrication.
        const auto wall = [&](double full, double t) { return !rounded && ss == 2 ? full - 2 * t : full - 3 * t; };
        cy = std::max(ruleA1(wall(D(2), D(3)) / D(4)), FH(wall(D(1), D(3)) / D(3)));
        const double hz = !rounded && ss == 2 ? D(1) : D(1) - 3 * D(4);
        cz = std::max(ruleA1(hz / D(3)), FH(wall(D(2), D(4)) / D(4)));
        break;
    }
    default:
        break;
    }
    // c.A section wholly in tension is compact.
    if (fa + fby < 0 && fa - fby < 0)
        cy = 2;
    if (fa + fbz < 0 && fa - fbz < 0)
        cz = 2;
    c.ClassY = cy;
    c.ClassZ = cz;
}

void TAISCNorm::ClassifyFlexureY(int32_t& FlangeClass, int32_t& WebClass) const
{
    FlangeClass = WebClass = 2;
    const double k = CheckRoot(CheckDivide(E, Fy));
    const auto lf = [this] { return CheckDivide(FlangeB, Tf); };
    const auto lw = [this] { return CheckDivide(WebH, Tw); };
    switch (Shape()) {
    case 2:
    case 3:
        FlangeClass = AISCClassOf(lf(), 0.38 * k, 1.0 * k);
        break;
    case 4:
    case 8: {
        const double kc = std::min(0.76, std::max(0.35, 4 / CheckRoot(lw())));
        const double rf = FabricationKind() != 0 ? 0.95 * CheckRoot(kc * E / (0.7 * Fy)) : 1.0 * k;
        FlangeClass = AISCClassOf(lf(), 0.38 * k, rf);
        WebClass = AISCClassOf(lw(), 3.76 * k, 5.7 * k);
        break;
    }
    case 6:
        FlangeClass = AISCClassOf(CheckDivide(B, Tf), 0.54 * k, 0.91 * k);
        WebClass = AISCClassOf(CheckDivide(H, Tw), 0.54 * k, 0.91 * k);
        break;
    case 9:
    case 13:
        FlangeClass = AISCClassOf(lf(), 1.12 * k, 1.40 * k);
        WebClass = AISCClassOf(lw(), 2.42 * k, 5.7 * k);
        break;
    case 11: {
        const double dt = CheckDivide(H, Tw);
        FlangeClass = WebClass = AISCClassOf(dt, 0.07 * E / Fy, 0.31 * E / Fy);
        break;
    }
    default:
        break;
    }
}

void TAISCNorm::ClassifyFlexureZ(int32_t& FlangeClass, int32_t& WebClass) const
{
    FlangeClass = WebClass = 2;
    const double k = CheckRoot(CheckDivide(E, Fy));
    switch (Shape()) {
    case 4:
    case 8: {
        int32_t web = 2;
        ClassifyFlexureY(FlangeClass, web);
        break;
    }
    case 6:
    case 11:
        ClassifyFlexureY(FlangeClass, WebClass);
        break;
    case 9:
    case 13:
        FlangeClass = AISCClassOf(CheckDivide(FlangeB, Tf), 2.42 * k, 5.7 * k);
        WebClass = AISCClassOf(CheckDivide(WebH, Tw), 1.12 * k, 1.40 * k);
        break;
    default:
        break;
    }
}

} // namespace veltrik

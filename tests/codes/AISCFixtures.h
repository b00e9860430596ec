#pragma once
// Sections of the ANSI/AISC 360-10 tests with the properties of the AISC Manual (compute flag off), in the
// program's units: inches and kips converted exactly, A992 steel (F_y = 50 ksi) and E = 29000 ksi.

#include <gtest/gtest.h>

#include "CheckFixtures.h"
#include "codes/AISCNorm.h"

namespace veltrik::test {

constexpr double kInch = 25.4;                 // mm
constexpr double kKsiNmm2 = 6.894757293168361; // N/mm² per ksi
constexpr double kKip = 4448.2216152605;       // N
constexpr double kKipFt = kKip * 12 * kInch;   // Nmm per kip-ft
constexpr double kFyA992 = 50 * kKsiNmm2;
constexpr double kEAISC = 29000 * kKsiNmm2;
constexpr double kPiAISC = 3.14159265358979;

// A W shape of the Manual: depth, flange width, web and flange thickness, k_des (in), A (in²), I_x, Z_x,
// S_x, I_y, S_y, Z_y (in⁴, in³), r_y (in: I_y is taken as A r_y² so that KL/r is the Manual's), J (in⁴),
// C_w (in⁶).
struct TWShape {
    double d, bf, tw, tf, kdes, A, Ix, Zx, Sx, Iy, Sy, Zy, ry, J, Cw;
};

inline TFixedSectionRecord AISCSection(int16_t shape, std::vector<double> dimsMm, double Amm2,
                                       std::array<double, 13> propsMm, int kind = 0)
{
    using R = TFixedSectionRecord;
    TFixedSectionRecord r = SectionRecord(shape, std::move(dimsMm));
    r.Bytes[R::kCompute] = 0;
    byteimage::PutShortString(r.Bytes, R::kGroupName, R::kGroupNameLength, "W");
    PutRecordReal(r, R::kA, Amm2);
    propsMm[10] = kind;
    for (int k = 0; k < 13; ++k)
        PutRecordReal(r, R::kProperties + 6 * k, propsMm[static_cast<size_t>(k)]);
    PutRecordReal(r, R::kMaterial + TFixedMaterialRecord::kValues, kEAISC * 1000);
    return r;
}

inline TFixedSectionRecord WSection(const TWShape& w, int kind = 0)
{
    const double in = kInch, in2 = in * in, in3 = in2 * in, in4 = in3 * in, in6 = in4 * in2;
    const double A = w.A * in2;
    const double Iy = w.A * w.ry * w.ry * in4;
    return AISCSection(4, {w.bf * in, w.d * in, w.tw * in, w.tf * in, (w.kdes - w.tf) * in}, A,
                       {w.Ix * in4, w.Sx * in3, w.Zx * in3, std::sqrt(w.Ix / w.A) * in, w.d * w.tw * in2, Iy, w.Sy * in3,
                        w.Zy * in3, w.ry * in, 2 * w.bf * w.tf * in2, double(kind), w.J * in4, w.Cw * in6},
                       kind);
}

// The Manual's W14x132, W14x90 and W18x50.
constexpr TWShape kW14x132{14.7, 14.7, 0.645, 1.03, 1.63, 38.8, 1530, 234, 209, 0, 74.5, 113, 3.76, 12.3, 25500};
constexpr TWShape kW14x90{14.0, 14.5, 0.440, 0.710, 1.31, 26.5, 999, 157, 143, 0, 49.9, 75.6, 3.70, 4.06, 16000};
constexpr TWShape kW18x50{18.0, 7.50, 0.355, 0.570, 0.972, 14.7, 800, 101, 88.9, 0, 10.7, 16.6, 1.65, 1.24, 3040};

// A992 as grade 1, a member of the given length along x.
class AISCFixture : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        FillSteelGradeRecord("A992", SteelGradeTable[0], kFyA992, 65 * kKsiNmm2, kFyA992, 65 * kKsiNmm2);
    }
    int32_t Member(double lengthMm, const TFixedSectionRecord& section)
    {
        AddModelNode(0, 0, 0);
        AddModelNode(lengthMm / 1000, 0, 0);
        return Bar(1, 2, section);
    }
    // The forces of one position (N, Nmm), then the position prepared.
    static void Set(TAISCNorm& c, double N, double My, double Mz = 0, double Vy = 0, double Vz = 0, double T = 0)
    {
        c.N = N, c.My = My, c.Mz = Mz, c.Vy = Vy, c.Vz = Vz, c.Mt = T;
        c.MyStart = c.MyMid = c.MyEnd = My;
        c.PreparePosition();
    }
};

} // namespace veltrik::test

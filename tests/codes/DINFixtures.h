#pragma once
// Sections of the DIN 18800 tests with the values of the section tables (mm units, S235, E = 210000 N/mm²,
// classes imposed), and a member along x.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "CheckFixtures.h"
#include "codes/DINNorm.h"

namespace veltrik::test {

// A rolled I section with its stored properties (mm units): Iy, Wel,y, Wpl,y, i_y, Av,z, Iz, Wel,z, Wpl,z,
// i_z, Av,y, fabrication kind, It, Iw; imposed classes.
inline TFixedSectionRecord DinRolledI(std::vector<double> dims, double A, std::array<double, 13> props,
                                      uint8_t classY = 1, uint8_t classZ = 1, int16_t shape = 4)
{
    using Rec = TFixedSectionRecord;
    TFixedSectionRecord r = SectionRecord(shape, std::move(dims));
    r.Bytes[Rec::kCompute] = 0;
    byteimage::PutShortString(r.Bytes, Rec::kGroupName, Rec::kGroupNameLength, "HE");
    PutRecordReal(r, Rec::kA, A);
    for (int k = 0; k < 13; ++k)
        PutRecordReal(r, Rec::kProperties + 6 * k, props[static_cast<size_t>(k)]);
    r.Bytes[Rec::kImposedClassY] = classY;
    r.Bytes[Rec::kImposedClassZ] = classZ;
    return r;
}

// HE 200 A: A 5383 mm², i_y 82.8, i_z 49.8 mm, W_pl,y 429.5 cm³.
inline TFixedSectionRecord DinHea200(uint8_t classY = 1, uint8_t classZ = 1)
{
    return DinRolledI({200, 190, 6.5, 10, 18}, 5383,
                      {3692e4, 388.6e3, 429.5e3, 82.8, 1808, 1336e4, 133.6e3, 203.8e3, 49.8, 4000, 0, 20.98e4, 108.0e9},
                      classY, classZ);
}

// IPE 300: A 5381 mm², I_z 603.8 cm⁴, I_t 20.12 cm⁴, I_w 125.9 dm⁶, W_pl,y 628.4 cm³.
inline TFixedSectionRecord DinIpe300(uint8_t classY = 1, uint8_t classZ = 1, double kind = 0)
{
    return DinRolledI({150, 300, 7.1, 10.7, 15}, 5381,
                      {8356e4, 557.1e3, 628.4e3, 124.6, 2568, 603.8e4, 80.5e3, 125.2e3, 33.5, 3210, kind, 20.12e4,
                       125.9e9},
                      classY, classZ);
}

class DINFixture : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        // The imperfection factors follow the code in force.
        SteelCheckCode = scDIN;
    }
    // A member of the given length (m) along x.
    int32_t Member(double length, const TFixedSectionRecord& section)
    {
        AddModelNode(0, 0, 0);
        AddModelNode(length, 0, 0);
        return Bar(1, 2, section);
    }
    // Forces in N and Nmm, M_y from begin to end through a straight line unless Mid is given.
    static void Set(TDINNorm& c, double N, double My, double MyBegin, double MyEnd, double Mz = 0, double Vy = 0,
                    double Vz = 0)
    {
        c.N = N, c.My = My, c.Mz = Mz, c.Vy = Vy, c.Vz = Vz;
        c.MyStart = MyBegin, c.MyEnd = MyEnd, c.MyMid = (MyBegin + MyEnd) / 2;
        c.MzStart = c.MzMid = c.MzEnd = Mz;
        c.PreparePosition();
    }
};

} // namespace veltrik::test

#pragma once
// Rolled I sections with the values of EN 10365 (mm units, stored properties, compute flag off), shared by
// the member-check tests of several codes.

#include "CheckFixtures.h"

namespace veltrik::test {

// A rolled I section with its stored properties (mm units) and imposed classes.
inline TFixedSectionRecord RolledI(std::vector<double> dims, double A, std::array<double, 13> props,
                                   uint8_t classY = 1, uint8_t classZ = 1)
{
    using Rec = TFixedSectionRecord;
    TFixedSectionRecord r = SectionRecord(4, std::move(dims));
    r.Bytes[Rec::kCompute] = 0;
    byteimage::PutShortString(r.Bytes, Rec::kGroupName, Rec::kGroupNameLength, "HE");
    PutRecordReal(r, Rec::kA, A);
    for (int k = 0; k < 13; ++k)
        PutRecordReal(r, Rec::kProperties + 6 * k, props[static_cast<size_t>(k)]);
    r.Bytes[Rec::kImposedClassY] = classY;
    r.Bytes[Rec::kImposedClassZ] = classZ;
    return r;
}

// HE 200 A: Iy, Wel,y, Wpl,y, i_y, Av,z, Iz, Wel,z, Wpl,z, i_z, Av,y, fabrication, It, Iw.
inline TFixedSectionRecord Hea200(uint8_t classY = 1, uint8_t classZ = 1)
{
    return RolledI({200, 190, 6.5, 10, 18}, 5383,
                   {3692e4, 388.6e3, 429.5e3, 82.8, 1808, 1336e4, 133.6e3, 203.8e3, 49.8, 4000, 0, 20.98e4, 108.0e9},
                   classY, classZ);
}

inline TFixedSectionRecord Ipe300()
{
    return RolledI({150, 300, 7.1, 10.7, 15}, 5381,
                   {8356e4, 557.1e3, 628.4e3, 124.6, 2568, 603.8e4, 80.5e3, 125.2e3, 33.5, 3210, 0, 20.12e4, 125.9e9});
}

} // namespace veltrik::test

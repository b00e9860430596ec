#pragma once
// Sections of the BS 5950 tests with the values of the section tables (mm units, E = 205000 N/mm²).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CheckFixtures.h"
#include "GoldenNotes.h"

namespace veltrik::test {

// A section with its stored properties in mm (compute flag off): Iy, Zy, Sy, iy, Avz, Iz, Zz, Sz, iz, Avy,
// fabrication kind, J, H.
inline TFixedSectionRecord BSGivenSection(int16_t shape, std::vector<double> dims, double A,
                                          std::array<double, 13> props, const char* group = "UB",
                                          const char* name = "")
{
    using R = TFixedSectionRecord;
    TFixedSectionRecord r = SectionRecord(shape, std::move(dims));
    r.Bytes[R::kCompute] = 0;
    byteimage::PutShortString(r.Bytes, R::kGroupName, R::kGroupNameLength, group);
    byteimage::PutShortString(r.Bytes, R::kName, R::kNameLength, name);
    PutRecordReal(r, R::kA, A);
    for (int k = 0; k < 13; ++k)
        PutRecordReal(r, R::kProperties + 6 * k, props[static_cast<size_t>(k)]);
    PutRecordReal(r, R::kMaterial + TFixedMaterialRecord::kValues, 205000.0 * 1000);
    return r;
}

// UB 457x191x67: A 85.5 cm², I 29400 / 1450 cm⁴, J 37.1 cm⁴, H 0.705 dm⁶, S_x 1470 cm³; fabrication kind.
inline TFixedSectionRecord BSUb457(int kind = 0)
{
    return BSGivenSection(4, {189.9, 453.4, 8.5, 12.7, 10.2}, 8550,
                          {29400e4, 1300e3, 1470e3, 185, 3854, 1450e4, 153e3, 237e3, 41.2, 4823, double(kind), 37.1e4,
                           0.705e12},
                          "UB", "457x191x67");
}

} // namespace veltrik::test

#pragma once
// Rolled I sections with the values of EN 10365 (mm units, stored properties, compute flag off), shared by
// the member-check tests of several codes: the names the tests use for the section-table records of the
// check fixtures.

#include "CheckFixtures.h"

namespace veltrik::test {

inline TFixedSectionRecord RolledI(std::vector<double> dims, double A, std::array<double, 13> props,
                                   uint8_t classY = 1, uint8_t classZ = 1)
{
    return TableRolledI(std::move(dims), A, props, classY, classZ);
}

inline TFixedSectionRecord Hea200(uint8_t classY = 1, uint8_t classZ = 1)
{
    return TableHea200(classY, classZ);
}

inline TFixedSectionRecord Ipe300()
{
    return TableIpe300();
}

} // namespace veltrik::test

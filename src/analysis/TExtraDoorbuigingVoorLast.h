#pragma once
// A two-piece deflection polynomial that a load routine hands to the element's span lines: the first
// piece serves up to SwitchPosition, the second beyond it; each is w(x) = c0 + c1 x + ... + c5 x^5 with
// x measured from the element start.

#include <array>

namespace veltrik {

class TExtraDoorbuigingVoorLast {
public:
    double SwitchPosition = 0.0;
    std::array<double, 6> FirstPolynomial{};
    std::array<double, 6> SecondPolynomial{};
};

} // namespace veltrik

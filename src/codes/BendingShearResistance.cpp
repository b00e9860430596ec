#include "codes/BendingShearResistance.h"

#include <algorithm>

namespace veltrik {

namespace {
// What is left of rho below the value at which the shear plates would take all of W_pl.
constexpr double kRhoMargin = 0.01;
} // namespace

TBendingShearResistance MomentResistanceWithShear(double McRd, bool Plastic, double Wpl, const TShearPlates& Plates,
                                                  double Rho, double Fy, double GammaM0)
{
    if (!Plastic || Plates.Area <= 0 || Plates.Thickness <= 0)
        return {std::max(0.0, (1 - Rho) * McRd), Rho};
    const double platesModulus = Plates.Area * Plates.Area / (4 * Plates.Thickness);
    const double rho = std::min(Rho, Wpl / platesModulus - kRhoMargin);
    return {std::min(McRd, (Wpl - rho * platesModulus) * Fy / GammaM0), rho};
}

} // namespace veltrik

#pragma once
// The calculation buttons of the concrete and reinforcing-steel settings dialogs, and what a change of
// those settings does to reinforcement results that stand.

#include <cstdint>

namespace veltrik {

// The mean modulus Ecm (N/mm²) of a concrete of strength fck (N/mm²) by concrete code.
double ConcreteModulusByCode(int16_t Code, double Fck);
// The creep coefficient that makes the long-term modular ratio 15: (15 E / Es - 1) Ecm / E; E > 0.
double CreepForModularRatio15(double Ecm, double E, double Es);
// The minimum reinforcement ratio (a fraction) by concrete code.
double MinimumReinforcementRatioByCode(int16_t Code, double Fck, double Fyk);

// After a change of the settings: reinforcement results that stand are out of date (the model counts as
// changed, the results go, a view showing them is redrawn). Without such results nothing happens.
void DeclareReinforcementOutOfDate();

} // namespace veltrik

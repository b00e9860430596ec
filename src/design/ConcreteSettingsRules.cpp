#include "design/ConcreteSettingsRules.h"

#include <algorithm>
#include <cmath>

#include "base/MainWindowLink.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/ConcreteMaterialLaws.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/ShownResults.h"

namespace veltrik {

namespace {

// The result kinds of the reinforcement displays.
constexpr int32_t kFirstReinforcementDisplay = 16;
constexpr int32_t kLastReinforcementDisplay = 19;
constexpr int kReinforcementView = 3;

} // namespace

double ConcreteModulusByCode(int16_t Code, double Fck)
{
    using namespace concretecode;
    switch (Code) {
    case kBael91: return 11000.0 * std::cbrt(Fck);           // B.A.E.L. 91 A.2.1,21: Eij = 11000 fcj^(1/3)
    case kAci318: return 4700.0 * std::sqrt(Fck);            // ACI 318 19.2.2.1: Ec = 4700 √f'c
    case kBs8110: return 20000.0 + 200.0 * Fck;              // BS 8110-2 (7.2): Ec,28 = 20 + 0.2 fcu (kN/mm²)
    case kNen6720: return 22250.0 + 250.0 * Fck;             // NEN 6720: E'b = 22250 + 250 f'ck
    case kEn1992:
        return En1992SecantModulus(Fck);                     // EN 1992-1-1 Table 3.1
    default: return 9500.0 * std::cbrt(Fck + 8.0);           // ENV 1992-1-1 Table 3.2: 9.5 (fck + 8)^(1/3)
    }
}

double CreepForModularRatio15(double Ecm, double E, double Es) { return (15.0 * E / Es - 1.0) * Ecm / E; }

double MinimumReinforcementRatioByCode(int16_t Code, double Fck, double Fyk)
{
    using namespace concretecode;
    switch (Code) {
    case kNvnEnv1992: return (Fck + 20.0) * 0.019 / Fyk;
    case kDin1045E: return Fck > 51.0 ? 0.0018 : 0.0015;
    case kEn1992: // EN 1992-1-1 9.2.1.1 (9.1N): 0.26 fctm / fyk, at least 0.0013
        return std::max(0.26 * ConcreteMeanTensileStrength(kEn1992, Fck) / Fyk, 0.0013);
    default: return std::max(0.6 / Fyk, 0.0015);
    }
}

void DeclareReinforcementOutOfDate()
{
    if (!ReinforcementDesignDone)
        return;
    MarkModelChanged();
    ReinforcementDesignDone = false;
    if (ShownResultKind >= kFirstReinforcementDisplay && ShownResultKind <= kLastReinforcementDisplay)
        MainWindowLink().RedrawWindow(kReinforcementView);
    MainWindowLink().UpdateControls();
}

} // namespace veltrik

#include "model/ModelBlockSettings.h"

#include <algorithm>
#include <cstring>

namespace veltrik {

TModelViewState ModelViewState{};
TSteelDesignSettings SteelDesignSettings;
uint8_t TruePerspective = 0;
TPlotOptions PlotOptions;
TMemberDesignSettings MemberDesignSettings;
uint8_t LoadGroupLinks[LoadGroupTableSize] = {};
int16_t DefaultLoadGroupTypes[DesignCodeFamilyCount][LoadGroupTableSize] = {};
double LoadGroupDisplayFactors[LoadGroupTableSize] = {};
bool LoadGroupDisplayFlags[LoadGroupTableSize] = {};
std::vector<double> ModalDampingRatios;

bool TMemberDesignSettings::operator==(const TMemberDesignSettings& o) const
{
    const auto sameTypes = [](const std::vector<TDesignTypeRecord>& a, const std::vector<TDesignTypeRecord>& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    return Timber == o.Timber && ConcreteA == o.ConcreteA && ConcreteB == o.ConcreteB &&
           ConcreteFlags == o.ConcreteFlags && ConcreteFlag5 == o.ConcreteFlag5 &&
           ConcreteSetting == o.ConcreteSetting && MemberGroupCount == o.MemberGroupCount &&
           sameTypes(DesignTypes, o.DesignTypes);
}

void ResetModelBlockSettings()
{
    ModelViewState = {};
    SteelDesignSettings = {};
    TruePerspective = 0;
    PlotOptions = {};
    MemberDesignSettings = {};
    std::fill(std::begin(LoadGroupLinks), std::end(LoadGroupLinks), uint8_t{0});
    std::fill(std::begin(LoadGroupResultFlags), std::end(LoadGroupResultFlags), uint8_t{0});
    std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
    for (auto& types : DefaultLoadGroupTypes)
        std::fill(std::begin(types), std::end(types), int16_t{1});
    std::fill(std::begin(LoadGroupDisplayFactors), std::end(LoadGroupDisplayFactors), 1.0);
    std::fill(std::begin(LoadGroupDisplayFlags), std::end(LoadGroupDisplayFlags), false);
    SeismicCode = 1;
    ModalDampingRatios.clear();
}

} // namespace veltrik

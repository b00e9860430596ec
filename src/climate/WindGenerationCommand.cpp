#include "climate/WindGenerationCommand.h"

#include <exception>

#include "base/LanguageTable.h"
#include "climate/TContour.h"
#include "codes/SteelCheckRun.h"
#include "model/NationalCodeDefaults.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kNoWindFromSelection = 641;

void TellNoWind() { ShowMessage(GetLanguageText(0, kNoWindFromSelection, CurrentLanguage)); }

} // namespace

TWindVariant WindVariantOfMode(int Mode)
{
    TWindVariant v;
    v.NenEn = Mode == 1 || Mode == 4;
    v.En = Mode == 2;
    return v;
}

void RunWindGeneration(const TWindGeneratorOpener& Open)
{
    TContour contour;
    try {
        const TWindVariant variant = WindVariantOfMode(NationalCodeMode);
        if (!contour.CalculContour(true)) {
            TellNoWind();
            return;
        }
        if (Open)
            Open(contour, variant.SeAe, variant.En, variant.NenEn);
    } catch (const std::exception&) {
        TellNoWind();
    }
}

void RunWindCommand(const TWindGeneratorOpener& Open, const std::function<void()>& OpenLightingColumns)
{
    if (SteelCheckCode == steelcode::scNBN4033) {
        if (OpenLightingColumns)
            OpenLightingColumns();
        return;
    }
    RunWindGeneration(Open);
}

} // namespace veltrik

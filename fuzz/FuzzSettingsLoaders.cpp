// The settings the wind generators and the combination generator keep in the program ini file: the
// terrain of the Eurocode-family wind generator (both sections), its internal pressure, the altitude of
// the Italian wind map, the lighting-column wind and the choices of the combination generation. Whatever
// the file holds, a value that is missing or no number takes its default, the values the loaders promise
// to keep in range stay in range, and nothing escapes.
#include "FuzzSupport.h"

#include <cmath>

#include "climate/InternalPressure.h"
#include "climate/LightingColumnWind.h"
#include "climate/TParametreEurocodeTerrain.h"
#include "climate/WindMapChoices.h"
#include "input/CombinationGenerationSettings.h"
#include "model/StructureModel.h"

using namespace veltrik;

namespace {

bool PositiveFinite(double v)
{
    return std::isfinite(v) && v > 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    InitializeStructureModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("Halbek.ini");
    fuzz::WriteInputFile(path, data, size);

    for (bool second : {false, true}) {
        TParametreEurocodeTerrain terrain;
        terrain.LoadFromIni(second, path);
        // The pressure-to-speed relation divides by these.
        if (!PositiveFinite(terrain.GetCDir()) || !PositiveFinite(terrain.GetCtem()) ||
            !PositiveFinite(terrain.GetCAlt()) || !PositiveFinite(terrain.GetDensiteAir()))
            fuzz::Finding("a terrain factor or the air density read from the ini file is not a positive number");
    }
    TInternalPressure pressure;
    pressure.LoadFromIni(path);
    LoadItalianAltitude(path);

    TLightingColumnWind column;
    column.LoadPreferences(path);
    const TLightingColumnParameters& p = column.P;
    if (!PositiveFinite(p.VRef0) || !PositiveFinite(p.AirDensity) || !PositiveFinite(p.TopographyFactor) ||
        !PositiveFinite(p.Calt) || p.TerrainCategory < 1 || p.TerrainCategory > 4)
        fuzz::Finding("a lighting-column wind value read from the ini file is out of its range");

    const TGenerationDialogSettings generation = LoadGenerationSettings(path);
    for (bool panel : {false, true})
        GenerationOptionsFrom(generation, panel);
    return 0;
}

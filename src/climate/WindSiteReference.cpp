#include "climate/WindSiteReference.h"

#include <cmath>

#include "climate/TParametreEurocodeTerrain.h"

namespace veltrik {

const std::array<const char*, kWindCountryCount> WindCountryNames = {
    "België", "Denemarken", "Finland",   "Frankrijk", "Duitsland", "Griekenland", "Ierland",
    "Italië", "Luxemburg",  "Nederland", "Portugal",  "Zweden",    "Zwitserland", "Verenigd Koninkrijk"};

double ReferencePressure(double CDir, double Ctem, double CAlt, double DensiteAir, double VRef0)
{
    const double v = CDir * VRef0 * Ctem * CAlt;
    return v * v * DensiteAir / 2000.0;
}

double ReferencePressure(const TParametreEurocodeTerrain& t)
{
    return ReferencePressure(t.GetCDir(), t.GetCtem(), t.GetCAlt(), t.GetDensiteAir(), t.GetVRef0());
}

std::optional<double> ReferenceSpeedFromPressure(double CDir, double Ctem, double CAlt, double DensiteAir, double Qref)
{
    const double factors = CDir * Ctem * CAlt;
    if (!(DensiteAir > 0) || !(factors > 0) || !(Qref >= 0))
        return std::nullopt; // a stored zero would divide by zero; the speed stays
    return std::sqrt(2000.0 * Qref / DensiteAir) / factors;
}

std::optional<double> ReferenceSpeedFromPressure(const TParametreEurocodeTerrain& t)
{
    return ReferenceSpeedFromPressure(t.GetCDir(), t.GetCtem(), t.GetCAlt(), t.GetDensiteAir(), t.GetQref());
}

TEurocodeWindCode EurocodeWindCodeOf(bool CodeSEAE, bool CodeEN, bool CodeNENEN)
{
    if (CodeSEAE)
        return TEurocodeWindCode::SeAe;
    if (CodeEN)
        return TEurocodeWindCode::En;
    if (CodeNENEN)
        return TEurocodeWindCode::NenEn;
    return TEurocodeWindCode::NbnEnv;
}

void KeepSpeedAndPressureInStep(TParametreEurocodeTerrain& t, TEurocodeWindCode Code)
{
    TParametreEurocodeTerrain factors = t;
    if (Code != TEurocodeWindCode::NbnEnv)
        factors.SetCAlt(1.0);
    if (t.GetCalculApartirVRef0()) {
        t.SetQref(ReferencePressure(factors));
        return;
    }
    if (const auto v = ReferenceSpeedFromPressure(factors))
        t.SetVRef0(*v);
}

std::optional<double> FixedCountryWindSpeed(int Pays)
{
    switch (Pays) {
    case wcBelgium:
        return 26.2;
    case wcDenmark:
        return 27.0;
    case wcFinland:
        return 23.0;
    case wcLuxembourg:
        return 26.0;
    default:
        return std::nullopt;
    }
}

bool CountryHasWindMap(int Pays)
{
    return (Pays >= wcFrance && Pays <= wcItaly) || (Pays >= wcNetherlands && Pays <= wcUnitedKingdom);
}

bool MapButtonEnabled(TEurocodeWindCode Code, bool CalculApartirVRef0, int Pays)
{
    if (Code == TEurocodeWindCode::SeAe)
        return true;
    return CalculApartirVRef0 && CountryHasWindMap(Pays);
}

std::vector<std::string> TerrainCategoryList(TEurocodeWindCode Code)
{
    switch (Code) {
    case TEurocodeWindCode::SeAe:
        return {"I", "II", "III", "IV", "V"};
    case TEurocodeWindCode::En:
        return {"0", "I", "II", "III", "IV"};
    case TEurocodeWindCode::NenEn:
        return {"0", "II", "III"};
    case TEurocodeWindCode::NbnEnv:
        break;
    }
    return {"I", "II", "III", "IV"};
}

} // namespace veltrik

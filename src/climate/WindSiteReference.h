#pragma once
// The rules of the terrain dialog that hold without a window: the relation between the basic reference
// wind speed and its velocity pressure, the countries of the national choices with their fixed speeds,
// the terrain categories offered per code, and when the map button can be used.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace veltrik {

class TParametreEurocodeTerrain;

// The code the wind generator works to. NBN ENV 1991-2-4 is the one without a flag of its own.
enum class TEurocodeWindCode { NbnEnv, SeAe, En, NenEn };

// qref = (cdir · cseason · calt · vref,0)² · ρ / 2000 in kN/m² (EN 1991-1-4 (4.1) and (4.10), ρ in kg/m³).
double ReferencePressure(double CDir, double Ctem, double CAlt, double DensiteAir, double VRef0);
double ReferencePressure(const TParametreEurocodeTerrain& t);
// The speed whose pressure is Qref: √(2000 · Qref / ρ) / (cdir · cseason · calt); none when a divisor
// is not positive (the stored speed then stays as it was).
std::optional<double> ReferenceSpeedFromPressure(double CDir, double Ctem, double CAlt, double DensiteAir, double Qref);
std::optional<double> ReferenceSpeedFromPressure(const TParametreEurocodeTerrain& t);

// The code of the generator's flags; none set is NBN ENV 1991-2-4.
TEurocodeWindCode EurocodeWindCodeOf(bool CodeSEAE, bool CodeEN, bool CodeNENEN);
// Brings the speed and the pressure of T in step the way the terrain dialog keeps them: the quantity
// given (the speed while CalculApartirVRef0) stands, the other follows from it. The stored pair can be
// out of step (the first-run pressure belongs to 26.2 m/s whatever the code's default speed, and the
// altitude factor of one code stays stored under another), and the loads come from the pressure: without
// this the generator would load with a speed its terrain dialog does not show. Under the codes of the EN
// family the altitude factor takes no part (it is in their basic speed; the dialog hides it as 1).
void KeepSpeedAndPressureInStep(TParametreEurocodeTerrain& t, TEurocodeWindCode Code);

// The countries of the national choices, Pays 1..14 in this order.
constexpr int kWindCountryCount = 14;
extern const std::array<const char*, kWindCountryCount> WindCountryNames;
enum TWindCountry : int {
    wcBelgium = 1,
    wcDenmark,
    wcFinland,
    wcFrance,
    wcGermany,
    wcGreece,
    wcIreland,
    wcItaly,
    wcLuxembourg,
    wcNetherlands,
    wcPortugal,
    wcSweden,
    wcSwitzerland,
    wcUnitedKingdom
};
// The speed of a country without a wind map (Belgium 26.2, Denmark 27.0, Finland 23.0, Luxembourg 26.0);
// none for a country whose speed comes from its map.
std::optional<double> FixedCountryWindSpeed(int Pays);
bool CountryHasWindMap(int Pays);
// The map button: always under SE-AE (the Spanish zones); otherwise only while the speed is given and
// the country has a map.
bool MapButtonEnabled(TEurocodeWindCode Code, bool CalculApartirVRef0, int Pays);

// The terrain categories offered under a code, in order; TypeTerrain is a 1-based position in this list.
std::vector<std::string> TerrainCategoryList(TEurocodeWindCode Code);

// The extra height box takes 0 <= h < 200 m; the location factor box 0 <= s <= 0.8.
constexpr double kMaxExtraHeight = 200.0;
constexpr double kMaxLocationFactor = 0.8;

} // namespace veltrik

#include "base/UnitLists.h"

#include <array>

namespace veltrik {

namespace {

// Factors relate to g = 9.80665 m/s² (kilogram-force and tonne-force), 1 in. = 0.0254 m, 1 ft = 0.3048 m
// and 1 lbf = 4.4482216 N, rounded to the digits written.

constexpr TUnitChoice kPlain[] = {{"", "1"}};

constexpr TUnitChoice kLength[] = { // m
    {"mm", "0.001"},
    {"cm", "0.01"},
    {"m", "1"},
    {"in.", "0.0254"},
    {"ft", "0.3048"}};

constexpr TUnitChoice kAngle[] = { // rad
    {"°", "0.017453292519943"},
    {"rad", "1"},
    {"grad", "0.01570796"}};

// kN/m. One tonne-force per cm is 9.80665 kN / 0.01 m = 980.665 kN/m, per mm 9806.65 kN/m.
constexpr TUnitChoice kSpring[] = {{"kg/mm", "9.80665"},
                                   {"kg/cm", "0.980665"},
                                   {"kg/m", "0.00980665"},
                                   {"N/mm", "1"},
                                   {"N/cm", "0.1"},
                                   {"N/m", "0.001"},
                                   {"daN/mm", "10"},
                                   {"daN/cm", "1"},
                                   {"daN/m", "0.01"},
                                   {"kN/mm", "1000"},
                                   {"kN/cm", "100"},
                                   {"kN/m", "1"},
                                   {"T/m", "9.80665"},
                                   {"T/cm", "980.665"},
                                   {"T/mm", "9806.65"},
                                   {"lbf/in.", "0.1751268352"},
                                   {"lbf/ft", "0.01459390295"},
                                   {"kip/in.", "175.1268352"},
                                   {"kip/ft", "14.59390295"}};

constexpr TUnitChoice kRotationalSpring[] = { // kNm/rad
    {"kgm/rad", "0.00980665"},
    {"Tm/rad", "9.80665"},
    {"Nm/rad", "0.001"},
    {"daNm/rad", "0.01"},
    {"kNm/rad", "1"},
    {"kgm/°", "0.5618796561"},
    {"Tm/°", "561.8796561"},
    {"Nm/°", "0.057295779513082"},
    {"daNm/°", "0.57295779513082"},
    {"kNm/°", "57.295779513082"},
    {"lbf-in./rad", "0.00011298"},
    {"kip-in./rad", "0.11298"},
    {"lbf-ft/rad", "0.00135581795"},
    {"kip-ft/rad", "1.35581795"},
    {"lbf-in./°", "0.00647355"},
    {"kip-in./°", "6.47355"},
    {"lbf-ft/°", "0.07768265"},
    {"kip-ft/°", "77.68265"}};

constexpr TUnitChoice kSubgrade[] = { // kN/m³
    {"kg/mm³", "9806650"},       {"kg/cm³", "9806.65"},      {"kg/m³", "0.00980665"},     {"N/mm³", "1000000"},
    {"N/cm³", "1000"},           {"N/m³", "0.001"},          {"daN/mm³", "10000000"},     {"daN/cm³", "10000"},
    {"daN/m³", "0.01"},          {"kN/mm³", "1000000000"},   {"kN/cm³", "1000000"},       {"kN/m³", "1"},
    {"lbf/in.³", "271.4471378"}, {"lbf/ft³", "0.157087464"}, {"kip/in.³", "271447.1378"}, {"kip/ft³", "157.087464"}};

constexpr TUnitChoice kForce[] = { // kN
    {"kg", "0.00980665"}, {"T", "9.80665"},         {"N", "0.001"},       {"daN", "0.01"},
    {"kN", "1"},          {"lbf", "0.00444822162"}, {"kip", "4.44822162"}};

constexpr TUnitChoice kLineLoad[] = { // kN/m
    {"kg/m", "0.00980665"},    {"T/m", "9.80665"},      {"N/m", "0.001"},         {"daN/m", "0.01"},    {"kN/m", "1"},
    {"lbf/in.", "0.17512684"}, {"lbf/ft", "0.0145939"}, {"kip/in.", "175.12684"}, {"kip/ft", "14.5939"}};

constexpr TUnitChoice kMoment[] = { // kNm
    {"kgm", "0.00980665"},
    {"Tm", "9.80665"},
    {"Nm", "0.001"},
    {"daNm", "0.01"},
    {"kNm", "1"},
    {"lbf-in.", "0.00011298483"},
    {"lbf-ft", "0.00135582"},
    {"kip-in.", "0.11298483"},
    {"kip-ft", "1.35582"}};

// °C, as a difference: one degree Fahrenheit is 5/9 of a kelvin, so the factor is 1/1.8 (the full double
// precision of 5/9 keeps 20 K shown as 36 °F exactly).
constexpr TUnitChoice kTemperature[] = {{"°C", "1"}, {"°F", "0.5555555555555556"}};

constexpr TUnitChoice kSurfaceLoad[] = { // kN/m²
    {"kg/m²", "0.00980665"}, {"T/m²", "9.80665"},   {"N/m²", "0.001"},       {"daN/m²", "0.01"},   {"kN/m²", "1"},
    {"psi", "6.89475727"},   {"ksi", "6894.75727"}, {"psf", "0.0478802588"}, {"ksf", "47.8802588"}};

constexpr TUnitChoice kArea[] = { // mm²
    {"mm²", "1"},
    {"cm²", "100"},
    {"m²", "1000000"},
    {"in.²", "645.16"},
    {"ft²", "92903.04"}};

constexpr TUnitChoice kMassPerLength[] = { // daN/m
    {"kg/m", "0.980665"},
    {"T/m", "980.665"},
    {"kN/m", "100"},
    {"N/m", "0.1"},
    {"lbf/ft", "1.45939"}};

constexpr TUnitChoice kUnitWeight[] = { // kN/m³
    {"kg/m³", "0.00980665"},
    {"T/m³", "9.80665"},
    {"kN/m³", "1"},
    {"N/m³", "0.001"},
    {"lbf/ft³", "0.157087464"}};

// /°C: a coefficient per degree Fahrenheit is 1.8 times the same coefficient per kelvin.
constexpr TUnitChoice kExpansion[] = {{"/°C", "1"}, {"/°F", "1.8"}};

constexpr TUnitChoice kVolume[] = { // m³
    {"cm³", "0.000001"},
    {"dm³", "0.001"},
    {"m³", "1"},
    {"in.³", "0.000016387"},
    {"ft³", "0.02831685"}};

constexpr TUnitChoice kWeight[] = { // kN
    {"kg", "0.00980665"}, {"ton", "9.80665"},       {"kN", "1"},
    {"N", "0.001"},       {"lbf", "0.00444822162"}, {"kip", "4.44822162"}};

constexpr TUnitChoice kSectionDimension[] = { // mm
    {"mm", "1"},
    {"cm", "10"},
    {"m", "1000"},
    {"in.", "25.4"},
    {"ft", "304.8"}};

constexpr TUnitChoice kModulus[] = { // kN/m²
    {"MPa", "1000"},        {"kg/mm²", "9806.65"},  {"kg/cm²", "98.0665"}, {"kg/m²", "0.00980665"},
    {"ton/mm²", "9806650"}, {"ton/cm²", "98066.5"}, {"ton/m²", "9.80665"}, {"N/mm²", "1000"},
    {"N/cm²", "10"},        {"N/m²", "0.001"},      {"daN/mm²", "10000"},  {"daN/cm²", "100"},
    {"daN/m²", "0.01"},     {"kN/mm²", "1000000"},  {"kN/cm²", "10000"},   {"kN/m²", "1"},
    {"psi", "6.89475727"},  {"ksi", "6894.75727"},  {"psf", "0.04788026"}, {"ksf", "47.88026"}};

constexpr TUnitChoice kSecondMoment[] = { // mm4
    {"mm4", "1"},
    {"cm4", "10000"},
    {"in.4", "416231.4256"}};

constexpr TUnitChoice kSectionModulus[] = { // mm³
    {"mm³", "1"},
    {"cm³", "1000"},
    {"in.³", "16387.064"}};

constexpr TUnitChoice kRadiusOfGyration[] = { // mm
    {"mm", "1"},
    {"cm", "10"},
    {"in.", "25.4"}};

constexpr TUnitChoice kWarping[] = { // mm6
    {"mm6", "1"},
    {"cm6", "1000000"},
    {"in.6", "268535866.5"}};

constexpr TUnitChoice kStress[] = { // N/mm²
    {"MPa", "1"},           {"kg/mm²", "9.80665"},  {"kg/cm²", "0.0980665"},  {"kg/m²", "0.00000980665"},
    {"ton/mm²", "9806.65"}, {"ton/cm²", "98.0665"}, {"ton/m²", "0.00980665"}, {"N/mm²", "1"},
    {"N/cm²", "0.01"},      {"N/m²", "0.000001"},   {"daN/mm²", "10"},        {"daN/cm²", "0.1"},
    {"daN/m²", "0.00001"},  {"kN/mm²", "1000"},     {"kN/cm²", "10"},         {"kN/m²", "0.001"},
    {"psi", "0.00689476"},  {"ksi", "6.89476"},     {"psf", "0.00004788"},    {"ksf", "0.04788"}};

constexpr TUnitChoice kReinforcement[] = { // mm²
    {"mm²", "1"},
    {"cm²", "100"},
    {"in.²", "645.16"}};

constexpr TUnitChoice kReinforcementPerLength[] = { // mm²/m
    {"mm²/m", "1"},
    {"cm²/m", "100"},
    {"in.²/ft", "2116.6666667"},
    {"in.²/in.", "25400"}};

constexpr std::array<TUnitList, 28> kUnitLists{{
    {0, 1, 2, kPlain},
    {1, 2, 0, kLength},
    {2, 1, 0, kLength}, // displacement
    {3, 1, 2, kAngle},
    {6, 12, 1, kSpring},
    {7, 5, 1, kRotationalSpring},
    {8, 12, 1, kSubgrade},
    {11, 5, 1, kForce},
    {12, 5, 1, kLineLoad},
    {13, 5, 1, kMoment},
    {14, 1, 1, kTemperature},
    {15, 5, 1, kSurfaceLoad},
    {21, 2, 2, kArea},
    {22, 1, 1, kMassPerLength},
    {23, 3, 1, kUnitWeight},
    {24, 1, 6, kExpansion},
    {25, 3, 2, kVolume},
    {26, 3, 1, kWeight},
    {30, 1, 0, kSectionDimension},
    {31, 8, 0, kModulus},
    {32, 1, 1, kSecondMoment},
    {33, 1, 1, kSectionModulus},
    {34, 1, 1, kRadiusOfGyration},
    {35, 1, 1, kSecondMoment}, // torsion constant
    {36, 1, 1, kWarping},
    {41, 8, 2, kStress},
    {42, 1, 0, kReinforcement},
    {43, 2, 0, kReinforcementPerLength},
}};

// Every list fits in its 50 numbered texts: the count, then a label and a factor per choice.
constexpr bool ListsFitTheirTexts()
{
    for (const auto& list : kUnitLists)
        if (2 * static_cast<int>(list.Choices.size()) + 1 >= kTextsPerList || list.DefaultChoice < 1 ||
            list.DefaultChoice > static_cast<int>(list.Choices.size()))
            return false;
    return true;
}
static_assert(ListsFitTheirTexts());

} // namespace

std::span<const TUnitList> UnitLists()
{
    return kUnitLists;
}

const TUnitList* FindUnitList(int entry)
{
    for (const auto& list : kUnitLists)
        if (list.Entry == entry)
            return &list;
    return nullptr;
}

bool UnitListText(int number, std::string& text)
{
    text.clear();
    if (number < UnitListTextNumber(0, 0))
        return false;
    const int entry = number / kTextsPerList - kFirstUnitListNumber;
    const int k = number % kTextsPerList;
    const TUnitList* list = FindUnitList(entry);
    if (list == nullptr || k < 1)
        return false;
    const int count = static_cast<int>(list->Choices.size());
    if (k == 1) {
        text = std::to_string(count);
        return true;
    }
    const int choice = k / 2;
    if (choice > count)
        return false;
    const TUnitChoice& c = list->Choices[choice - 1];
    text = std::string(k % 2 == 0 ? c.Label : c.Factor);
    return true;
}

} // namespace veltrik

#include "base/UnitTable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

// ---- Independent values of every unit, in SI, from their definitions ----
constexpr double g = 9.80665;           // standard gravity, m/s²
constexpr double inch = 0.0254;         // m
constexpr double foot = 0.3048;         // m
constexpr double lbf = 4.4482216152605; // N: 0.45359237 kg × g
constexpr double kip = 1000 * lbf;
constexpr double mm = 1e-3, cm = 1e-2, dm = 1e-1, m = 1;
constexpr double N = 1, daN = 10, kN = 1000, kgf = g, tf = 1000 * g;
constexpr double deg = std::numbers::pi / 180, grad = std::numbers::pi / 200, rad = 1;

struct TUnitDefinition {
    const char* Label;
    double Si; // one of this unit in SI
};
struct TQuantityDefinition {
    int Entry;
    double InternalSi;                  // one internal unit in SI
    std::vector<TUnitDefinition> Units; // the choices in list order
};

const std::vector<TUnitDefinition> kLengths = {{"mm", mm}, {"cm", cm}, {"m", m}, {"in.", inch}, {"ft", foot}};
const std::vector<TUnitDefinition> kForces = {{"kg", kgf}, {"T", tf},    {"N", N},    {"daN", daN},
                                              {"kN", kN},  {"lbf", lbf}, {"kip", kip}};
const std::vector<TUnitDefinition> kPressures = {{"MPa", 1e6},
                                                 {"kg/mm²", kgf / (mm * mm)},
                                                 {"kg/cm²", kgf / (cm * cm)},
                                                 {"kg/m²", kgf},
                                                 {"ton/mm²", tf / (mm * mm)},
                                                 {"ton/cm²", tf / (cm * cm)},
                                                 {"ton/m²", tf},
                                                 {"N/mm²", N / (mm * mm)},
                                                 {"N/cm²", N / (cm * cm)},
                                                 {"N/m²", N},
                                                 {"daN/mm²", daN / (mm * mm)},
                                                 {"daN/cm²", daN / (cm * cm)},
                                                 {"daN/m²", daN},
                                                 {"kN/mm²", kN / (mm * mm)},
                                                 {"kN/cm²", kN / (cm * cm)},
                                                 {"kN/m²", kN},
                                                 {"psi", lbf / (inch * inch)},
                                                 {"ksi", kip / (inch * inch)},
                                                 {"psf", lbf / (foot * foot)},
                                                 {"ksf", kip / (foot * foot)}};
const std::vector<TUnitDefinition> kSecondMoments = {
    {"mm4", std::pow(mm, 4)}, {"cm4", std::pow(cm, 4)}, {"in.4", std::pow(inch, 4)}};

const std::vector<TQuantityDefinition>& Quantities()
{
    static const std::vector<TQuantityDefinition> q = {
        {0, 1, {{"", 1}}},
        {1, m, kLengths},
        {2, m, kLengths},
        {3, rad, {{"°", deg}, {"rad", rad}, {"grad", grad}}},
        {6,
         kN / m,
         {{"kg/mm", kgf / mm},
          {"kg/cm", kgf / cm},
          {"kg/m", kgf / m},
          {"N/mm", N / mm},
          {"N/cm", N / cm},
          {"N/m", N / m},
          {"daN/mm", daN / mm},
          {"daN/cm", daN / cm},
          {"daN/m", daN / m},
          {"kN/mm", kN / mm},
          {"kN/cm", kN / cm},
          {"kN/m", kN / m},
          {"T/m", tf / m},
          {"T/cm", tf / cm},
          {"T/mm", tf / mm},
          {"lbf/in.", lbf / inch},
          {"lbf/ft", lbf / foot},
          {"kip/in.", kip / inch},
          {"kip/ft", kip / foot}}},
        {7,
         kN * m / rad,
         {{"kgm/rad", kgf * m / rad},
          {"Tm/rad", tf * m / rad},
          {"Nm/rad", N * m / rad},
          {"daNm/rad", daN * m / rad},
          {"kNm/rad", kN * m / rad},
          {"kgm/°", kgf * m / deg},
          {"Tm/°", tf * m / deg},
          {"Nm/°", N * m / deg},
          {"daNm/°", daN * m / deg},
          {"kNm/°", kN * m / deg},
          {"lbf-in./rad", lbf * inch / rad},
          {"kip-in./rad", kip * inch / rad},
          {"lbf-ft/rad", lbf * foot / rad},
          {"kip-ft/rad", kip * foot / rad},
          {"lbf-in./°", lbf * inch / deg},
          {"kip-in./°", kip * inch / deg},
          {"lbf-ft/°", lbf * foot / deg},
          {"kip-ft/°", kip * foot / deg}}},
        {8,
         kN / (m * m * m),
         {{"kg/mm³", kgf / std::pow(mm, 3)},
          {"kg/cm³", kgf / std::pow(cm, 3)},
          {"kg/m³", kgf},
          {"N/mm³", N / std::pow(mm, 3)},
          {"N/cm³", N / std::pow(cm, 3)},
          {"N/m³", N},
          {"daN/mm³", daN / std::pow(mm, 3)},
          {"daN/cm³", daN / std::pow(cm, 3)},
          {"daN/m³", daN},
          {"kN/mm³", kN / std::pow(mm, 3)},
          {"kN/cm³", kN / std::pow(cm, 3)},
          {"kN/m³", kN},
          {"lbf/in.³", lbf / std::pow(inch, 3)},
          {"lbf/ft³", lbf / std::pow(foot, 3)},
          {"kip/in.³", kip / std::pow(inch, 3)},
          {"kip/ft³", kip / std::pow(foot, 3)}}},
        {11, kN, kForces},
        {12,
         kN / m,
         {{"kg/m", kgf},
          {"T/m", tf},
          {"N/m", N},
          {"daN/m", daN},
          {"kN/m", kN},
          {"lbf/in.", lbf / inch},
          {"lbf/ft", lbf / foot},
          {"kip/in.", kip / inch},
          {"kip/ft", kip / foot}}},
        {13,
         kN * m,
         {{"kgm", kgf},
          {"Tm", tf},
          {"Nm", N},
          {"daNm", daN},
          {"kNm", kN},
          {"lbf-in.", lbf * inch},
          {"lbf-ft", lbf * foot},
          {"kip-in.", kip * inch},
          {"kip-ft", kip * foot}}},
        // A temperature difference: one degree Fahrenheit is 5/9 kelvin.
        {14, 1, {{"°C", 1}, {"°F", 5.0 / 9.0}}},
        {15,
         kN,
         {{"kg/m²", kgf},
          {"T/m²", tf},
          {"N/m²", N},
          {"daN/m²", daN},
          {"kN/m²", kN},
          {"psi", lbf / (inch * inch)},
          {"ksi", kip / (inch * inch)},
          {"psf", lbf / (foot * foot)},
          {"ksf", kip / (foot * foot)}}},
        {21, mm * mm, {{"mm²", mm * mm}, {"cm²", cm * cm}, {"m²", 1}, {"in.²", inch * inch}, {"ft²", foot * foot}}},
        {22, daN / m, {{"kg/m", kgf}, {"T/m", tf}, {"kN/m", kN}, {"N/m", N}, {"lbf/ft", lbf / foot}}},
        {23, kN, {{"kg/m³", kgf}, {"T/m³", tf}, {"kN/m³", kN}, {"N/m³", N}, {"lbf/ft³", lbf / std::pow(foot, 3)}}},
        // A coefficient per degree Fahrenheit is 9/5 of the same coefficient per kelvin.
        {24, 1, {{"/°C", 1}, {"/°F", 9.0 / 5.0}}},
        {25,
         1,
         {{"cm³", std::pow(cm, 3)},
          {"dm³", std::pow(dm, 3)},
          {"m³", 1},
          {"in.³", std::pow(inch, 3)},
          {"ft³", std::pow(foot, 3)}}},
        {26, kN, {{"kg", kgf}, {"ton", tf}, {"kN", kN}, {"N", N}, {"lbf", lbf}, {"kip", kip}}},
        {30, mm, kLengths},
        {31, kN, kPressures},
        {32, std::pow(mm, 4), kSecondMoments},
        {33, std::pow(mm, 3), {{"mm³", std::pow(mm, 3)}, {"cm³", std::pow(cm, 3)}, {"in.³", std::pow(inch, 3)}}},
        {34, mm, {{"mm", mm}, {"cm", cm}, {"in.", inch}}},
        {35, std::pow(mm, 4), kSecondMoments},
        {36, std::pow(mm, 6), {{"mm6", std::pow(mm, 6)}, {"cm6", std::pow(cm, 6)}, {"in.6", std::pow(inch, 6)}}},
        {41, N / (mm * mm), kPressures},
        {42, mm * mm, {{"mm²", mm * mm}, {"cm²", cm * cm}, {"in.²", inch * inch}}},
        {43,
         mm * mm / m,
         {{"mm²/m", mm * mm / m},
          {"cm²/m", cm * cm / m},
          {"in.²/ft", inch * inch / foot},
          {"in.²/in.", inch * inch / inch}}},
    };
    return q;
}

// Half a unit of the last digit written: a factor is right when it is its definition rounded there.
double HalfUnitOfLastDigit(const std::string& text)
{
    const auto point = text.find('.');
    const int digits = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return 0.5 * std::pow(10.0, -digits);
}

class UnitTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetUnitTable();
        SetDefaultUnits();
        LoadUnitLabels();
    }
    void TearDown() override
    {
        ResetUnitTable();
        SetUnitsDialogHook(nullptr);
        SetUnitsChangedHook(nullptr);
    }
    static TUnitEntry& Entry(QuantityCode code) { return UnitTable[code - kFirstQuantityCode]; }
    static void Choose(QuantityCode code, int choice, int decimals)
    {
        Entry(code).Choice = choice;
        Entry(code).Decimals = decimals;
        LoadUnitLabels();
    }
};

TEST(UnitLists, EveryFactorMatchesItsDefinition)
{
    // Entries that the table above does not name have no list.
    std::vector<bool> hasList(kUnitEntryCount, false);
    for (const auto& q : Quantities()) {
        hasList[q.Entry] = true;
        const int list = 510 + q.Entry;
        ASSERT_EQ(LoadIndexedResText(list, 1), std::to_string(q.Units.size())) << "entry " << q.Entry;
        for (std::size_t c = 1; c <= q.Units.size(); ++c) {
            const TUnitDefinition& unit = q.Units[c - 1];
            SCOPED_TRACE("entry " + std::to_string(q.Entry) + " choice " + std::to_string(c) + " " + unit.Label);
            EXPECT_EQ(LoadIndexedResText(list, static_cast<int>(2 * c)), unit.Label);
            const std::string factorText = LoadIndexedResText(list, static_cast<int>(2 * c + 1));
            const double expected = unit.Si / q.InternalSi;
            // The pound-force factors of the lists were worked out from lbf = 4.44822162 N: they agree to
            // about 1e-9, all that the older constant holds.
            const double tolerance = std::max(HalfUnitOfLastDigit(factorText), 1e-8 * expected);
            EXPECT_NEAR(TextToRealShort(factorText), expected, tolerance) << factorText;
        }
        EXPECT_EQ(LoadIndexedResText(list, static_cast<int>(2 * q.Units.size() + 2)), "");
    }
    for (int entry = 0; entry < kUnitEntryCount; ++entry) {
        if (hasList[entry])
            continue;
        EXPECT_EQ(LoadIndexedResText(510 + entry, 1), "") << "entry " << entry;
    }
}

TEST_F(UnitTableTest, DefaultsOfEveryQuantity)
{
    struct TCase {
        QuantityCode Code;
        int Choice;
        const char* Label;
        double Factor;
        int Decimals;
    };
    const TCase cases[] = {
        {10000, 1, "", 1, 2},        {10001, 2, "cm", 0.01, 0},       {10002, 1, "mm", 0.001, 0},
        {10003, 1, "°", deg, 2},     {10006, 12, "kN/m", 1, 1},       {10007, 5, "kNm/rad", 1, 1},
        {10008, 12, "kN/m³", 1, 1},  {10011, 5, "kN", 1, 1},          {10012, 5, "kN/m", 1, 1},
        {10013, 5, "kNm", 1, 1},     {10014, 1, "°C", 1, 1},          {10015, 5, "kN/m²", 1, 1},
        {10021, 2, "cm²", 100, 2},   {10022, 1, "kg/m", 0.980665, 1}, {10023, 3, "kN/m³", 1, 1},
        {10024, 1, "/°C", 1, 6},     {10025, 3, "m³", 1, 2},          {10026, 3, "kN", 1, 1},
        {10030, 1, "mm", 1, 0},      {10031, 8, "N/mm²", 1000, 0},    {10032, 1, "mm4", 1, 1},
        {10033, 1, "mm³", 1, 1},     {10034, 1, "mm", 1, 1},          {10035, 1, "mm4", 1, 1},
        {10036, 1, "mm6", 1, 1},     {10041, 8, "N/mm²", 1, 2},       {10042, 1, "mm²", 1, 0},
        {10043, 2, "cm²/m", 100, 0},
    };
    std::vector<bool> listed(kUnitEntryCount, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        listed[c.Code - kFirstQuantityCode] = true;
        const TUnitEntry& e = Entry(c.Code);
        EXPECT_EQ(e.Choice, c.Choice);
        EXPECT_EQ(e.Label, c.Label);
        EXPECT_NEAR(e.Factor, c.Factor, 1e-13 * c.Factor); // the degree factor is written to 15 decimals
        EXPECT_EQ(e.Decimals, c.Decimals);
    }
    // Quantities without a list stay as they were: empty.
    for (int i = 0; i < kUnitEntryCount; ++i) {
        if (listed[i])
            continue;
        SCOPED_TRACE(10000 + i);
        EXPECT_EQ(UnitTable[i].Choice, 0);
        EXPECT_EQ(UnitTable[i].Label, "");
        EXPECT_EQ(UnitTable[i].Factor, 0);
        EXPECT_EQ(UnitTable[i].Decimals, 0);
    }
}

TEST_F(UnitTableTest, LabelsKeepTenCharactersAndForeignChoicesFallBack)
{
    Choose(10007, 11, 1);
    EXPECT_EQ(Entry(10007).Label, "lbf-in./ra");
    Choose(10007, 12, 1);
    EXPECT_EQ(Entry(10007).Label, "kip-in./ra");
    Choose(10007, 15, 1);
    EXPECT_EQ(Entry(10007).Label, "lbf-in./°");            // ten characters, eleven bytes
    EXPECT_EQ(LoadIndexedResText(517, 22), "lbf-in./rad"); // the dialog lists it whole

    // A choice that the list does not hold (a damaged preferences file) goes back to the default.
    for (int choice : {0, -1, 6, 1 << 30}) {
        SCOPED_TRACE(choice);
        Choose(10001, choice, 3);
        EXPECT_EQ(Entry(10001).Choice, 2);
        EXPECT_EQ(Entry(10001).Label, "cm");
        EXPECT_EQ(Entry(10001).Factor, 0.01);
        EXPECT_EQ(Entry(10001).Decimals, 3);
    }
}

TEST_F(UnitTableTest, TypedValuesBecomeInternalValues)
{
    struct TCase {
        const char* Name;
        QuantityCode Code;
        int Choice;
        const char* Text;
        double Internal;
    };
    const TCase cases[] = {
        {"1,5 cm", 10001, 2, "1,5", 0.015},
        {"1.5 cm", 10001, 2, "1.5", 0.015},
        {"empty", 10001, 2, "", 0},
        {"lone point", 10001, 2, ".", 0},
        {"lone comma", 10001, 2, ",", 0},
        {"-2,5 ft", 10001, 5, "-2,5", -0.762},
        {"250 kN/cm spring", 10006, 11, "250", 25000},
        {"2 T/cm spring", 10006, 14, "2", 1961.33},
        {"1 T/mm spring", 10006, 15, "1", 9806.65},
        {"12 kip-ft", 10013, 9, "12", 12 * 1.35582},
        {"90 degrees", 10003, 1, "90", std::numbers::pi / 2},
        {"plain number", 10000, 1, "3,25", 3.25},
        {"235 MPa as E", 10031, 1, "235", 235000},
        {"36 °F difference", 10014, 2, "36", 20},
        {"68 °F absolute", 10114, 2, "68", 20},
        {"-40 °F absolute", 10114, 2, "-40", -40},
        {"20 °C absolute", 10114, 1, "20", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Choose(c.Code == 10114 ? 10014 : c.Code, c.Choice, 2);
        EXPECT_NEAR(TextToQuantity(c.Code, c.Text), c.Internal, 1e-12 * std::max(1.0, std::abs(c.Internal)));
    }
    Choose(10001, 2, 0);
    EXPECT_DOUBLE_EQ(TextToQuantity(10001, "1,5"), 0.015);
}

// A value shown by the table: its quantity, unit choice and decimals, the internal value, the text shown.
struct TShownCase {
    const char* Name;
    QuantityCode Code;
    int Choice, Decimals;
    long double Internal;
    const char* Shown;
};

TEST_F(UnitTableTest, ValuesAreShownWithTheQuantitysDecimalsAndAPoint)
{
    const TShownCase cases[] = {
        {"1.25 m in cm", 10001, 2, 0, 1.25L, "125"},
        {"negative, two decimals", 10000, 1, 2, -0.5L, "-0.50"},
        {"no separators, no exponent", 10000, 1, 2, 1234567.891L, "1234567.89"},
        {"large value", 10000, 1, 1, 1e20L, "100000000000000000000.0"},
        {"rounded at the last digit", 10001, 1, 1, 0.01234L, "12.3"},
        {"rounded up", 10001, 1, 1, 0.01236L, "12.4"},
        {"negative rounding to zero", 10000, 1, 2, -0.001L, "0.00"},
        {"zero", 10002, 1, 0, 0.0L, "0"},
        {"right angle in degrees", 10003, 1, 2, std::numbers::pi_v<long double> / 2, "90.00"},
        {"section dimension in inches", 10030, 4, 3, 203.2L, "8.000"},
        {"stress in ksi", 10041, 18, 3, 355.0L, "51.488"},
        {"spring in T/cm", 10006, 14, 2, 980.665L, "1.00"},
        {"20 K as a difference in °F", 10014, 2, 1, 20.0L, "36.0"},
        {"20 °C absolute in °F", 10114, 2, 1, 20.0L, "68.0"},
        {"-40 °C absolute in °F", 10114, 2, 1, -40.0L, "-40.0"},
        {"20 °C absolute in °C", 10114, 1, 1, 20.0L, "20.0"},
        {"expansion per °F", 10024, 2, 7, 1.2e-5L, "0.0000067"},
        {"decimals from a damaged file", 10000, 1, -3, 2.4L, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Choose(c.Code == 10114 ? 10014 : c.Code, c.Choice, c.Decimals);
        EXPECT_EQ(FormatQuantity(c.Code, c.Internal), c.Shown);
        EXPECT_EQ(FormatQuantityShort(c.Code, c.Internal), c.Shown);
    }
    // Decimals are bounded: a damaged setting makes no text of any length.
    Choose(10000, 1, 1 << 30);
    EXPECT_LT(FormatQuantity(10000, 1.0L).size(), 30u);
    EXPECT_EQ(FormatQuantityShort(10000, 1e300L).size(), 255u);
}

// A value half a last digit between two shown values goes away from zero, as a hand calculation rounds it,
// and the last bits of the arithmetic that reached it do not decide: a quarter-point moment of -56.25 kNm
// (the three-quarter point of a 5 m cantilever column under 15 kN at its head, 15 x 3.75) comes out of one
// computation as -56.250000000000014 and of another as -56.249999999999993, and both read as the exact
// half does; a factor of 1.185 reads 1.19 whichever side of it the arithmetic lands.
TEST_F(UnitTableTest, AHalfReachedWithNoiseRoundsAsTheExactHalf)
{
    const long double ulp56 = std::nextafter(56.25, 100.0) - 56.25, ulp18 = std::nextafter(18.75, 100.0) - 18.75;
    const struct {
        const char* Name;
        int Decimals;
        long double Value;
        const char* Shown;
    } cases[] = {
        {"-56.25 exact", 1, -56.25L, "-56.3"},
        {"-56.25, beyond by the noise", 1, -56.25L - 64 * ulp56, "-56.3"},
        {"-56.25, short by the noise", 1, -56.25L + 64 * ulp56, "-56.3"},
        {"-18.75 exact", 1, -18.75L, "-18.8"},
        {"-18.75, beyond by the noise", 1, -18.75L - 64 * ulp18, "-18.8"},
        {"-18.75, short by the noise", 1, -18.75L + 64 * ulp18, "-18.8"},
        {"1.185 as a double", 2, static_cast<double>(1.185), "1.19"},
        {"1.185 a hair below", 2, 1.185L - 1e-15L, "1.19"},
        {"2.5 in whole units", 0, 2.5L, "3"},
        {"-0.05 to one decimal", 1, static_cast<double>(-0.05), "-0.1"},
        {"a millionth inside the half is no noise", 1, -56.25L + 1e-6L, "-56.2"},
        {"just below a half, off by more than noise", 1, 18.7499L, "18.7"},
        {"not a half at all", 1, 12.34L, "12.3"},
        {"a value too large for its noise to be told from a half", 1, 125900000000.0L + 1e-3L, "125900000000.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Choose(10000, 1, c.Decimals);
        EXPECT_EQ(FormatQuantity(10000, c.Value), c.Shown);
    }
}

// A coordinate shows the decimals it has: at least the quantity's own, more where the value has them, up
// to six, and none of the noise of its binary form. The values are what the arithmetic of a model gives
// (3.998 m is not exact in binary; 0.1 + 0.2 is 0.30000000000000004).
TEST_F(UnitTableTest, ExactValuesShowTheDecimalsTheyHave)
{
    const TShownCase cases[] = {
        {"399.8 cm in whole centimetres", 10001, 2, 0, static_cast<double>(3.998), "399.8"},
        {"602 cm", 10001, 2, 0, static_cast<double>(6.02), "602"},
        {"24.2 cm, negative", 10001, 2, 0, -static_cast<double>(0.242), "-24.2"},
        {"a sum with binary noise, in m", 10001, 3, 2, static_cast<double>(0.1) + static_cast<double>(0.2), "0.30"},
        {"the quantity's decimals at least", 10001, 2, 2, static_cast<double>(4.0), "400.00"},
        {"a third of a metre: six decimals at most", 10001, 2, 0, 1.0L / 3, "33.333333"},
        {"a hair below a whole centimetre", 10001, 2, 0, 4.0L - 1e-12L, "400"},
        {"in mm", 10001, 1, 0, static_cast<double>(1.2345), "1234.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Choose(c.Code, c.Choice, c.Decimals);
        EXPECT_EQ(FormatQuantityExact(c.Code, c.Internal), c.Shown);
        // Read back, the text gives the value to within the noise.
        EXPECT_NEAR(TextToQuantity(c.Code, FormatQuantityExact(c.Code, c.Internal)), static_cast<double>(c.Internal),
                    1e-6 * Entry(c.Code).Factor);
    }
}

TEST_F(UnitTableTest, ADecimalCommaInTheUsersLocaleChangesNothing)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // scripts/install-dependencies.sh generates de_DE.UTF-8: without it this test would prove nothing.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        << "no locale with a decimal comma on this system (run scripts/install-dependencies.sh)";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    Choose(10001, 2, 2);
    const std::string shown = FormatQuantity(10001, 0.01234L);
    const double typed = TextToQuantity(10001, "1,5");
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(shown, "1.23");
    EXPECT_DOUBLE_EQ(typed, 0.015);
}

TEST_F(UnitTableTest, CodesOutsideTheTableAreRefused)
{
    for (QuantityCode code : {9999, 10051, 10113, 10115, 0}) {
        SCOPED_TRACE(code);
        EXPECT_THROW(TextToQuantity(code, "1"), std::out_of_range);
        EXPECT_THROW(FormatQuantity(code, 1.0L), std::out_of_range);
    }
}

TEST_F(UnitTableTest, UnitCodesInTextsBecomeLabels)
{
    Choose(10013, 9, 1); // kip-ft
    struct TCase {
        const char* Text;
        const char* Expanded;
    };
    const TCase cases[] = {
        {"Moment [@10013] at @10001", "Moment [kip-ft] at cm"},
        {"@10001@10002", "cmmm"},
        {"No codes here", "No codes here"},
        {"", ""},
        {"@10004 has no list", " has no list"},
        {"@10114 is no code of the table", "@10114 is no code of the table"},
        {"@99999 and @abcde stay", "@99999 and @abcde stay"},
        {"mail@veltrik", "mail@veltrik"},
        {"short @1001", "short @1001"},
        {"@", "@"},
        {"@@10001", "@cm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        std::string s = c.Text;
        ExpandUnitCodes(s);
        EXPECT_EQ(s, c.Expanded);
    }
    std::string longText(250, 'x');
    longText += "@10013";
    ExpandUnitCodes(longText);
    std::string expected(250, 'x');
    expected += "kip-ft"; // the whole text, past 255 characters
    EXPECT_EQ(longText, expected);
}

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(UnitTableTest, StoredRecordsHaveTheirByteLayout)
{
    Choose(10001, 4, 3); // in.
    const TUnitTableBlock block = UnitTableToBlock();
    const uint8_t* r = block.data() + 1 * 28;
    const uint8_t expected[28] = {
        4,    0,    0,    0,                                     // Choice
        3,    'i',  'n',  '.',  0,    0,    0,    0,    0, 0, 0, // Label: length and ten characters
        0,                                                       // padding
        0xA6, 0x0A, 0x46, 0x25, 0x75, 0x02, 0x9A, 0x3F,          // Factor 0.0254
        3,    0,    0,    0,                                     // Decimals
    };
    EXPECT_EQ(std::vector<uint8_t>(r, r + 28), std::vector<uint8_t>(expected, expected + 28));
    // The degree sign is two bytes in UTF-8; records of the entries without a list are all zero.
    const uint8_t* angle = block.data() + 3 * 28;
    EXPECT_EQ(angle[4], 2);
    EXPECT_EQ(angle[5], 0xC2);
    EXPECT_EQ(angle[6], 0xB0);
    const uint8_t* none = block.data() + 4 * 28;
    EXPECT_TRUE(std::all_of(none, none + 28, [](uint8_t b) { return b == 0; }));
}

TEST_F(UnitTableTest, StoredBlockRoundTripsBitForBit)
{
    test::TTempFolder dir;
    Choose(10041, 18, 3);
    Choose(10007, 11, 4); // label cut to ten characters
    Choose(10014, 2, 2);
    const TUnitTableBlock written = UnitTableToBlock();
    const std::string path = dir.File("units.bin");
    {
        BlockFile f;
        f.OpenWrite(path);
        WriteUnitTableToFile(f);
    }
    ASSERT_EQ(FileBytes(path), std::vector<uint8_t>(written.begin(), written.end()));

    ResetUnitTable();
    {
        BlockFile f;
        f.OpenRead(path);
        ReadUnitTableFromFile(f);
    }
    LoadUnitLabels();
    EXPECT_EQ(UnitTableToBlock(), written);
    EXPECT_EQ(Entry(10041).Label, "ksi");
    EXPECT_EQ(Entry(10041).Decimals, 3);
    EXPECT_EQ(Entry(10007).Label, "lbf-in./ra");
}

TEST_F(UnitTableTest, ReadingReplacesTheTableAndLabelsFollowTheChoices)
{
    TUnitTableBlock block = UnitTableToBlock();
    uint8_t* length = block.data() + 1 * 28;
    length[0] = 3;  // Choice m
    length[4] = 10; // a stale label of ten characters
    std::memcpy(length + 5, "stale text", 10);
    length[15] = 0x7F; // padding of another program
    const double staleFactor = 7.0;
    std::memcpy(length + 16, &staleFactor, 8);
    length[24] = 4; // Decimals
    uint8_t* angle = block.data() + 3 * 28;
    angle[4] = 200;  // a length beyond ten reads ten characters
    angle[5] = 0xB0; // the degree sign in the older code page

    UnitTableFromBlock(block);
    EXPECT_EQ(Entry(10001).Label, "stale text");
    EXPECT_EQ(Entry(10001).Factor, 7.0);
    EXPECT_EQ(Entry(10003).Label.substr(0, 2), "°");
    LoadUnitLabels();
    EXPECT_EQ(Entry(10001).Choice, 3);
    EXPECT_EQ(Entry(10001).Label, "m");
    EXPECT_EQ(Entry(10001).Factor, 1.0);
    EXPECT_EQ(Entry(10001).Decimals, 4);
    EXPECT_EQ(Entry(10003).Label, "°");
}

TEST_F(UnitTableTest, ShortStoredBlockFailsAndLeavesTheTable)
{
    test::TTempFolder dir;
    const std::string path = dir.File("short.bin");
    std::ofstream(path, std::ios::binary) << std::string(1427, '\x01');
    const TUnitTableBlock before = UnitTableToBlock();
    BlockFile f;
    f.OpenRead(path);
    EXPECT_THROW(ReadUnitTableFromFile(f), EInOutError);
    EXPECT_EQ(UnitTableToBlock(), before);
}

TEST_F(UnitTableTest, UnitsDialogRefreshesTheWindowsOnlyAfterOk)
{
    TRecordingMessageUi ui;
    EXPECT_NE(ShowUnitsDialog(), mrOk); // no dialog in this build: reported, not OK
    EXPECT_EQ(ui.Shown.size(), 1u);

    int refreshed = 0;
    int answer = mrCancel;
    SetUnitsDialogHook([&] { return answer; });
    SetUnitsChangedHook([&] { ++refreshed; });
    EXPECT_EQ(ShowUnitsDialog(), mrCancel);
    EXPECT_EQ(refreshed, 0);
    answer = mrOk;
    EXPECT_EQ(ShowUnitsDialog(), mrOk);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(ui.Shown.size(), 1u);
}

} // namespace
} // namespace veltrik

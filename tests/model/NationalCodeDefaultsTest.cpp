#include "model/NationalCodeDefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "model/ConcreteStrength.h"
#include "model/ModelBlockSettings.h"
#include "model/TDataLastengroepen.h"
#include "model/TInstellingen.h"

namespace veltrik {
namespace {

class TMenuLink : public IMainWindowLink {
public:
    TMenuLink() { FPrevious = SetMainWindowLink(this); }
    ~TMenuLink() override { SetMainWindowLink(FPrevious); }
    void RefreshCodeMenu() override { ++MenuRefreshes; }
    void UpdateControls() override { ++ControlUpdates; }
    int MenuRefreshes = 0;
    int ControlUpdates = 0;

private:
    IMainWindowLink* FPrevious;
};

class NationalCode : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetNationalCodeDefaults();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        Instellingen = std::make_unique<TInstellingen>();
    }
    void TearDown() override
    {
        ResetNationalCodeDefaults();
        Instellingen.reset();
        ResetLanguageTable();
    }

    static void ExpectRow(const LastCC& e, double psi0, double psi1, double psi2)
    {
        EXPECT_EQ(e.GammaUnfavourable, 1.5);
        EXPECT_EQ(e.GammaFavourable, 0.0);
        EXPECT_EQ(e.ServiceFactor, 1.0);
        EXPECT_EQ(e.ExtraFactor, 0.0);
        EXPECT_EQ(e.Psi0, psi0);
        EXPECT_EQ(e.Psi1, psi1);
        EXPECT_EQ(e.Psi2, psi2);
    }
};

TEST_F(NationalCode, LoadGroupDefaultsByBuildingTypeAndFamily)
{
    TDataLastengroepen pairs;
    pairs.AddPair(1, 2);
    InitLoadGroupDefaults(3, &pairs);
    EXPECT_EQ(LoadGroupTable[0].GetName(), "Self weight");
    EXPECT_EQ(LoadGroupTable[2].GetName(), "Imposed load");
    EXPECT_EQ(LoadGroupTable[3].GetName(), "Snow 1");
    EXPECT_EQ(LoadGroupTable[8].GetName(), "Wind 4");
    ExpectRow(LoadGroupTable[2], 0.7, 0.7, 0.6);
    ExpectRow(LoadGroupTable[4], 0.5, 0.2, 0.3);
    ExpectRow(LoadGroupTable[5], 0.6, 0.2, 0.0);
    EXPECT_FALSE(pairs.Contains(1, 2));  // reset to exactly the default pairs
    EXPECT_TRUE(pairs.Contains(4, 5));

    // The NEN family with building type 1: NEN 6702 rows, snow and wind without combination factors.
    InitLoadGroupDefaults(1, nullptr);
    ApplyNationalCodeMode(true, NationalModeNEN, -1);
    ExpectRow(LoadGroupTable[2], 0.4, 0.0, 0.5);
    ExpectRow(LoadGroupTable[3], 0.0, 0.0, 0.0);
    ExpectRow(LoadGroupTable[7], 0.0, 0.0, 0.0);
}

TEST_F(NationalCode, FamiliesInstallGradesFactorsAndCodes)
{
    TMenuLink link;
    Instellingen->BuildingType = 1;
    InitLoadGroupDefaults(1, nullptr);

    NationalCodeMode = 1;  // a stored 1 is the NEN family
    ApplyNationalCodeMode(false, 0, -1);
    EXPECT_EQ(NationalCodeMode, NationalModeNEN);
    EXPECT_EQ(SteelCheckCode, 1);
    EXPECT_EQ(SteelCodeId, 1);
    EXPECT_EQ(DesignCodeNumber, 9);
    EXPECT_EQ(SteelGradeTable[0].GetName(), "S235 10025");
    EXPECT_EQ(SteelGradeTable[0].Fu2, 340.0);
    EXPECT_EQ(SteelGradeTable[4].Fu1, 450.0);
    EXPECT_EQ(SteelPartialFactors[2], 1.0);
    EXPECT_EQ(link.MenuRefreshes, 1);

    ApplyNationalCodeMode(true, 0, -1);
    EXPECT_EQ(NationalCodeMode, NationalModeENV);
    EXPECT_EQ(SteelCheckCode, 0);
    EXPECT_EQ(DesignCodeNumber, 1);
    EXPECT_EQ(SteelGradeTable[2].GetName(), "S355");
    EXPECT_EQ(SteelGradeTable[2].Fu2, 470.0);
    EXPECT_EQ(SteelGradeTable[3].GetName(), "S275 N");
    EXPECT_EQ(SteelPartialFactors[0], 1.1);
    EXPECT_EQ(SteelPartialFactors[2], 1.25);

    // EN with the Dutch annex: the annex rows; with the Belgian annex the wind keeps 0.6, 0.2, 0.
    ApplyNationalCodeMode(true, NationalModeEN, CountryNetherlands);
    EXPECT_EQ(SteelCheckCode, 9);
    EXPECT_EQ(SteelCodeId, 10);
    EXPECT_EQ(DesignCodeNumber, 10);
    EXPECT_EQ(DesignCodeVariant, 2);
    ExpectRow(LoadGroupTable[2], 0.4, 0.5, 0.3);
    ExpectRow(LoadGroupTable[6], 0.0, 0.2, 0.0);
    EXPECT_EQ(SteelPartialFactors[0], 1.0);
    ApplyNationalCodeMode(true, NationalModeEN, CountryBelgium);
    EXPECT_EQ(DesignCodeVariant, 1);
    ExpectRow(LoadGroupTable[2], 0.7, 0.5, 0.3);
    ExpectRow(LoadGroupTable[6], 0.6, 0.2, 0.0);

    // Country 2 is no national choice: the concrete code stays, the rest is installed.
    DesignCodeNumber = 4;
    ApplyNationalCodeMode(true, NationalModeEN, 2);
    EXPECT_EQ(DesignCodeNumber, 4);
    EXPECT_EQ(SteelCheckCode, 9);
    EXPECT_EQ(SteelCheckCountry, 2);
    // -1 keeps the country.
    ApplyNationalCodeMode(true, NationalModeEN, -1);
    EXPECT_EQ(SteelCheckCountry, 2);
}

// Each family makes the load-group kinds of its combination code live (ENV code 0, NEN code 1, EN code
// 10), as the defaults, the preferences or a model file set them: a family must not bring kinds nobody
// set (a bare 0 is no kind at all).
TEST_F(NationalCode, EachFamilyInstallsTheKindsOfItsCombinationCode)
{
    TMenuLink link;
    InitLoadGroupDefaults(1, nullptr);
    const struct {
        uint8_t Mode;
        int32_t Country;
        int Code;
    } cases[] = {{NationalModeENV, -1, 0}, {NationalModeNEN, -1, 1}, {NationalModeEN, CountryBelgium, 10},
                 {NationalModeEN, CountryNetherlands, 10}};
    for (int code = 0; code < DesignCodeFamilyCount; ++code)
        for (int g = 0; g < LoadGroupTableSize; ++g)
            DefaultLoadGroupTypes[code][g] = static_cast<int16_t>(1 + (g + code) % 9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        std::fill(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), int16_t{0});
        ApplyNationalCodeMode(true, c.Mode, c.Country);
        for (int g = 0; g < LoadGroupTableSize; ++g)
            ASSERT_EQ(LoadGroupKinds[g], DefaultLoadGroupTypes[c.Code][g]) << "group " << g;
    }
    ResetModelBlockSettings();
}

// After a reset the grade table holds five empty rows: no grade to list. A family installs its five; a row a
// file stored without a name (or with blanks only) is none, while the others keep their own numbers, and the
// rows a list is limited to are counted in the table, not among the grades.
TEST_F(NationalCode, OnlyRowsThatNameAGradeAreListed)
{
    EXPECT_TRUE(ListedSteelGrades().empty());
    for (const TSteelGradeRecord& row : SteelGradeTable)
        EXPECT_FALSE(IsSteelGradeRow(row));

    TMenuLink link;
    ApplyNationalCodeMode(true, NationalModeEN, CountryAnnexA);
    EXPECT_EQ(ListedSteelGrades(), (std::vector<int>{1, 2, 3, 4, 5}));

    FillSteelGradeRecord("", SteelGradeTable[1], 0, 0, 0, 0);
    FillSteelGradeRecord("  ", SteelGradeTable[3], 275, 390, 255, 370);
    SteelGradeTable[4].Name[0] = 2; // a stated length over zero bytes
    SteelGradeTable[4].Name[1] = SteelGradeTable[4].Name[2] = 0;
    EXPECT_EQ(ListedSteelGrades(), (std::vector<int>{1, 3}));
    EXPECT_EQ(ListedSteelGrades(2), (std::vector<int>{1}));
    EXPECT_EQ(ListedSteelGrades(0), std::vector<int>{});
}

TEST_F(NationalCode, ConcreteStrengthFollowsTheCode)
{
    struct TCase {
        double Start;
        double At35;
    };
    for (const TCase& c : {TCase{30, 31.5}, TCase{50, 42}, TCase{5, 7}, TCase{33.25, 35}}) {
        SCOPED_TRACE(c.Start);
        DesignCodeNumber = 1;
        ConcreteStrength = c.Start;
        SetDesignCode(35, -1);
        EXPECT_DOUBLE_EQ(ConcreteStrength, c.At35);
    }
    // Cube codes: 30 cylinder is 37 cube, and back.
    DesignCodeNumber = 1;
    ConcreteStrength = 30;
    SetDesignCode(9, -1);
    EXPECT_DOUBLE_EQ(ConcreteStrength, 37);
    SetDesignCode(1, -1);
    EXPECT_DOUBLE_EQ(ConcreteStrength, 30);
    SetDesignCode(8, -1);
    SetDesignCode(9, -1);  // from one cube code to the other: no conversion
    EXPECT_DOUBLE_EQ(ConcreteStrength, 37);
}

TEST_F(NationalCode, AChangedCodeDropsReinforcementResults)
{
    TMenuLink link;
    ReinforcementDesignDone = true;
    SetDesignCode(DesignCodeNumber, DesignCodeVariant);  // nothing changes
    EXPECT_TRUE(ReinforcementDesignDone);
    SetDesignCode(DesignCodeNumber, 3);
    EXPECT_FALSE(ReinforcementDesignDone);
    EXPECT_EQ(link.ControlUpdates, 1);
}

TEST_F(NationalCode, StrengthConversions)
{
    struct TCase {
        int Code;
        double Cylinder, Cube;
    };
    // Other codes: 20 -> 25, 25 -> 30, 30 -> 37, 40 -> 50; DIN 1045 gives the classes.
    const TCase up[] = {{1, 20, 25}, {1, 25, 30}, {1, 30, 37}, {1, 40, 50}, {7, 12, 15},
                        {7, 20, 25}, {7, 30, 35}, {7, 40, 45}, {7, 50, 55}};
    for (const auto& c : up) {
        SCOPED_TRACE(c.Cylinder);
        DesignCodeNumber = static_cast<int16_t>(c.Code);
        EXPECT_DOUBLE_EQ(CylinderToCubeStrength(c.Cylinder), c.Cube);
    }
    DesignCodeNumber = 1;
    EXPECT_DOUBLE_EQ(CubeToCylinderStrength(37), 30);
    EXPECT_DOUBLE_EQ(CubeToCylinderStrength(50), 40);
    EXPECT_DOUBLE_EQ(CubeToCylinderStrength(28.125), 22.5);
    DesignCodeNumber = 7;
    EXPECT_DOUBLE_EQ(CubeToCylinderStrength(45), 35);
    EXPECT_DOUBLE_EQ(CubeToCylinderStrength(59), 50);
}

TEST_F(NationalCode, SteelGradeBlockIs240BytesAndRoundTrips)
{
    ApplyNationalCodeMode(true, NationalModeNEN, -1);
    test::TTempFolder dir;
    {
        BlockFile f;
        f.OpenWrite(dir.File("g.bin"));
        WriteSteelGradeTable(f);
        EXPECT_EQ(f.Position(), 240);
    }
    ApplyNationalCodeMode(true, NationalModeENV, -1);
    BlockFile f;
    f.OpenRead(dir.File("g.bin"));
    ReadSteelGradeTable(f);
    EXPECT_EQ(SteelGradeTable[1].GetName(), "S275 10025");
}

}  // namespace
}  // namespace veltrik

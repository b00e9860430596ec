#include "model/NationalCodeDefaults.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "model/ConcreteStrength.h"
#include "model/LoadGroupUserInput.h"
#include "model/ModelBlockSettings.h"
#include "model/TDataLastengroepen.h"
#include "model/TInstellingen.h"

namespace veltrik {

uint8_t NationalCodeMode = NationalModeENV;
uint8_t SteelCheckCode = 0;
uint8_t SteelCodeId = 0;
int32_t SteelCheckCountry = CountryBelgium;
int16_t DesignCodeNumber = 1;
int16_t DesignCodeVariant = -1;
double ConcreteStrength = 25.0;
TSteelGradeRecord SteelGradeTable[SteelGradeCount] = {};
TSteelGradeRecord SecondSteelGradeTable[SteelGradeCount] = {};
double SteelPartialFactors[3] = {1.1, 1.1, 1.25};
int16_t LoadGroupKinds[LoadGroupTableSize] = {};
LastCC LoadGroupDefaultTables[LoadGroupDefaultTableCount][LoadGroupTableSize];
LastCC LoadGroupSpareTable[LoadGroupTableSize];

namespace {

// The tables the families install.
constexpr int kEnvTable = 0;
constexpr int kNenTable = 1;
constexpr int kEnTable = 10;

// Load-group entries with factor rows of their own.
constexpr int kImposedEntry = 2;
constexpr int kFirstSnowEntry = 3;
constexpr int kLastSnowEntry = 4;
constexpr int kFirstWindEntry = 5;
constexpr int kLastWindEntry = 8;

struct TPsiRow {
    double Psi0, Psi1, Psi2;
};

// Combination factors; every row has the partial factors 1.5, 0, 1.0, 0.
constexpr TPsiRow kImposed[4] = {{0.7, 0.5, 0.3}, {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}};
constexpr TPsiRow kSnow = {0.5, 0.2, 0.3};
constexpr TPsiRow kWind = {0.6, 0.2, 0.0};
// NEN 6702.
constexpr TPsiRow kNenImposed[4] = {{0.4, 0.0, 0.5}, {0.5, 0.0, 0.5}, {0.4, 0.0, 0.5}, {1.0, 0.0, 0.5}};
constexpr TPsiRow kNenSnowWind = {0.0, 0.0, 0.0};
// EN 1990 with the Dutch annex.
constexpr TPsiRow kNlImposed[4] = {{0.4, 0.5, 0.3}, {0.5, 0.5, 0.3}, {0.4, 0.7, 0.6}, {1.0, 0.9, 0.8}};
constexpr TPsiRow kNlSnowWind = {0.0, 0.2, 0.0};

void FillRow(LastCC& entry, const std::string& name, const TPsiRow& row)
{
    FillLoadGroupRecord(entry, name, 1.5, 0.0, 1.0, 0.0, row.Psi0, row.Psi1, row.Psi2);
}


bool ValidBuildingType(int32_t t) { return t >= 1 && t <= 4; }

void FillSnowAndWind(LastCC* table, const TPsiRow& snow, const TPsiRow& wind)
{
    for (int e = kFirstSnowEntry; e <= kLastSnowEntry; ++e)
        FillRow(table[e], DefaultLoadGroupName(e), snow);
    for (int e = kFirstWindEntry; e <= kLastWindEntry; ++e)
        FillRow(table[e], DefaultLoadGroupName(e), wind);
}

void CopyTable(LastCC* to, const LastCC* from)
{
    for (int g = 0; g < LoadGroupTableSize; ++g)
        to[g] = from[g];
}

void InstallGrades(bool nen)
{
    struct TGrade {
        const char* Name;
        double Fy1, Fu1, Fy2, Fu2;
    };
    static constexpr TGrade nenGrades[SteelGradeCount] = {{"S235 10025", 235, 360, 215, 340},
                                                          {"S275 10025", 275, 430, 255, 410},
                                                          {"S355 10025", 355, 510, 335, 490},
                                                          {"S275 10113", 275, 360, 255, 360},
                                                          {"S355 10113", 355, 450, 335, 450}};
    static constexpr TGrade enGrades[SteelGradeCount] = {{"S235", 235, 360, 215, 360},
                                                         {"S275", 275, 430, 255, 410},
                                                         {"S355", 355, 510, 335, 470},
                                                         {"S275 N", 275, 390, 255, 370},
                                                         {"S355 N", 355, 490, 335, 470}};
    const TGrade* grades = nen ? nenGrades : enGrades;
    for (int i = 0; i < SteelGradeCount; ++i)
        FillSteelGradeRecord(grades[i].Name, SteelGradeTable[i], grades[i].Fy1, grades[i].Fu1, grades[i].Fy2,
                             grades[i].Fu2);
}

void SetPartialFactors(double a, double b, double c)
{
    SteelPartialFactors[0] = a;
    SteelPartialFactors[1] = b;
    SteelPartialFactors[2] = c;
}

// The kinds of the family's code, as the preference defaults, the preferences file or the model file set
// them.
void InstallKinds(int table) { std::memcpy(LoadGroupKinds, DefaultLoadGroupTypes[table], sizeof(LoadGroupKinds)); }

// The EN table as the national choice and the building type make it.
void PrepareEnTable(int32_t buildingType)
{
    LastCC* table = LoadGroupDefaultTables[kEnTable];
    const std::string imposedName = GetIndexedText(351, 3);
    if (SteelCheckCountry == CountryNetherlands) {
        if (ValidBuildingType(buildingType))
            FillRow(table[kImposedEntry], imposedName, kNlImposed[buildingType - 1]);
        FillSnowAndWind(table, kNlSnowWind, kNlSnowWind);
        return;
    }
    if (ValidBuildingType(buildingType))
        FillRow(table[kImposedEntry], imposedName, kImposed[buildingType - 1]);
    // A table prepared for the Dutch annex before must not keep its snow and wind rows under another
    // national choice: those get the rows of EN 1990 Table A1.1 again.
    FillSnowAndWind(table, kSnow, kWind);
}

int32_t CurrentBuildingType() { return Instellingen ? Instellingen->BuildingType : 1; }

}  // namespace

void FillSteelGradeRecord(const std::string& name, TSteelGradeRecord& record, double Fy1, double Fu1, double Fy2,
                          double Fu2)
{
    std::memset(record.Name, 0, sizeof(record.Name));
    const size_t n = std::min<size_t>(name.size(), 10);
    record.Name[0] = static_cast<uint8_t>(n);
    std::memcpy(record.Name + 1, name.data(), n);
    record.Fy1 = Fy1;
    record.Fu1 = Fu1;
    record.Fy2 = Fy2;
    record.Fu2 = Fu2;
}

void FillLoadGroupRecord(LastCC& record, const std::string& name, double GammaUnfavourable, double GammaFavourable,
                         double ServiceFactor, double ExtraFactor, double Psi0, double Psi1, double Psi2)
{
    record.SetName(name);
    record.GammaUnfavourable = GammaUnfavourable;
    record.GammaFavourable = GammaFavourable;
    record.ServiceFactor = ServiceFactor;
    record.ExtraFactor = ExtraFactor;
    record.Psi0 = Psi0;
    record.Psi1 = Psi1;
    record.Psi2 = Psi2;
}

std::string LanguageText(int group, int number) { return GetLanguageText(group, number, CurrentLanguage); }

void SetDesignCode(int16_t Code, int16_t Variant)
{
    bool changed = false;
    if (Code != DesignCodeNumber) {
        const auto isCube = [](int16_t c) { return c == 8 || c == 9; };
        // The conversions read the code in force, so they run before the new code is made current.
        if (isCube(DesignCodeNumber) && !isCube(Code))
            ConcreteStrength = CubeToCylinderStrength(ConcreteStrength);
        else if (isCube(Code) && !isCube(DesignCodeNumber))
            ConcreteStrength = CylinderToCubeStrength(ConcreteStrength);
        if (Code == 35 && DesignCodeNumber != 35) {
            // Strength classes of that code step by 3.5 N/mm² between 7 and 42.
            ConcreteStrength = 3.5 * std::nearbyint(ConcreteStrength / 3.5);
            ConcreteStrength = std::clamp(ConcreteStrength, 7.0, 42.0);
        }
        DesignCodeNumber = Code;
        changed = true;
    }
    if (Variant >= 0 && Variant != DesignCodeVariant) {
        DesignCodeVariant = Variant;
        changed = true;
    }
    if (changed && ReinforcementDesignDone) {
        ReinforcementDesignDone = false;
        MainWindowLink().UpdateControls();
    }
}

void ApplyNationalCodeMode(bool Apply, uint8_t Mode, int32_t Country)
{
    if (Apply)
        NationalCodeMode = Mode;
    if (NationalCodeMode == 1 || NationalCodeMode == NationalModeNEN) {
        NationalCodeMode = NationalModeNEN;
        SteelCheckCode = 1;
        SteelCodeId = 1;
        SetDesignCode(9, -1);
        CopyTable(LoadGroupTable, LoadGroupDefaultTables[kNenTable]);
        InstallGrades(true);
        SetPartialFactors(1.0, 1.0, 1.0);
        InstallKinds(kNenTable);
    } else if (NationalCodeMode == 0 || NationalCodeMode == NationalModeENV) {
        NationalCodeMode = NationalModeENV;
        SteelCheckCode = 0;
        SteelCodeId = 0;
        SetDesignCode(1, -1);
        CopyTable(LoadGroupTable, LoadGroupDefaultTables[kEnvTable]);
        InstallGrades(false);
        SetPartialFactors(1.1, 1.1, 1.25);
        InstallKinds(kEnvTable);
    } else if (NationalCodeMode == NationalModeEN) {
        SteelCheckCode = 9;
        if (Country > -1)
            SteelCheckCountry = Country;
        SteelCodeId = 10;
        switch (SteelCheckCountry) {
        case CountryBelgium: SetDesignCode(10, 1); break;
        case CountryAnnexA:
        case CountryAnnexB: SetDesignCode(10, 0); break;
        case CountryNetherlands: SetDesignCode(10, 2); break;
        default: break;
        }
        PrepareEnTable(CurrentBuildingType());
        CopyTable(LoadGroupTable, LoadGroupDefaultTables[kEnTable]);
        InstallGrades(false);
        SetPartialFactors(1.0, 1.0, 1.0);
        InstallKinds(kEnTable);
    }
    MainWindowLink().RefreshCodeMenu();
}

bool SteelCodePartialFactors(uint8_t Code, int32_t Country, double (&Factors)[3])
{
    (void)Country; // every national choice of EN 1993-1-1 offered keeps the recommended 1.00 and 1.00
    auto set = [&Factors](double a, double b, double c) {
        Factors[0] = a;
        Factors[1] = b;
        Factors[2] = c;
        return true;
    };
    switch (Code) {
    case 0: return set(1.1, 1.1, 1.25); // ENV 1993-1-1, as the ENV family installs them
    case 1: return set(1.0, 1.0, 1.0);  // NEN 6770 / 6771, as the NEN family installs them
    case 9: return set(1.0, 1.0, 1.0);  // EN 1993-1-1 6.1 (1), as the EN family installs them
    case 10:                            // CTE DB SE-A 2.3.3
    case 11: return set(1.05, 1.05, 1.25); // EAE 15.3
    default: return false;
    }
}

void InstallSteelCodePartialFactors(uint8_t Code, int32_t Country)
{
    double factors[3];
    if (SteelCodePartialFactors(Code, Country, factors))
        SetPartialFactors(factors[0], factors[1], factors[2]);
}

bool SteelCheckPartialFactors(uint8_t Code, double& GammaM0, double& GammaM1)
{
    switch (Code) {
    case 0:
    case 9:
    case 10:
    case 11:
        GammaM0 = SteelPartialFactors[0];
        GammaM1 = SteelPartialFactors[1];
        return true;
    case 4: // EA-95 and NBN EN 40-3-3: one factor for both
    case 8:
        GammaM0 = GammaM1 = SteelPartialFactors[0];
        return true;
    case 1: // NEN 6770 / 6771: gamma_M = 1.0 in the check itself
        GammaM0 = GammaM1 = 1.0;
        return true;
    case 2: // DIN 18800: gamma_M = 1.1 in the check itself
        GammaM0 = GammaM1 = 1.1;
        return true;
    default: // their checks set 1.0 and work with resistance factors or permissible stresses
        GammaM0 = GammaM1 = 1.0;
        return false;
    }
}

std::string CombinationCodeText(int32_t Id)
{
    static const char* const kNames[] = {
        "EN 1990 (EU)",   "NEN 6702 (NL)", "DIN (DE)",  "CM66 add. 80 (FR)", "EA95 (ES)",
        "ASCE 7-10 (US)", "BS (UK)",       "CM66 (FR)", "BAEL91(FR)",        "NBN EN 40-3-3 (B)",
        "EN 1990 + NB",   "EAE (ES)",      "CTE (ES)",
    };
    constexpr int32_t listed = static_cast<int32_t>(std::size(kNames));
    // The code the national code mode sets: EN 1990 with a national annex, said in the user's language.
    constexpr int32_t kNationalAnnexCode = 10;
    constexpr int kNationalAnnexText = 29230;
    if (Id == kNationalAnnexCode)
        if (const std::string text = LanguageText(0, kNationalAnnexText); !text.empty())
            return text;
    if (Id >= 0 && Id < listed)
        return kNames[Id];
    if (Id == 14)
        return "NSR-10 (CO)";
    return {};
}

void InitLoadGroupDefaults(int32_t buildingType, TDataLastengroepen* pairs)
{
    LastCC* nen = LoadGroupDefaultTables[kNenTable];
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        const std::string name = GetIndexedText(351, g + 1);
        LoadGroupTable[g].SetName(name);
        nen[g].SetName(name);
    }
    const std::string imposedName = GetIndexedText(351, 3);
    if (ValidBuildingType(buildingType)) {
        FillRow(LoadGroupTable[kImposedEntry], imposedName, kImposed[buildingType - 1]);
        FillRow(nen[kImposedEntry], imposedName, kNenImposed[buildingType - 1]);
    }
    FillSnowAndWind(LoadGroupTable, kSnow, kWind);
    FillSnowAndWind(nen, kNenSnowWind, kNenSnowWind);
    for (int k : {0, 2, 4, 5, 6, 9, 10, 11, 12})
        CopyTable(LoadGroupDefaultTables[k], LoadGroupTable);
    CopyTable(LoadGroupSpareTable, LoadGroupTable);
    PrepareEnTable(buildingType);
    if (NationalCodeMode == 1 || NationalCodeMode == NationalModeNEN)
        CopyTable(LoadGroupTable, nen);
    else if (NationalCodeMode == NationalModeEN)
        CopyTable(LoadGroupTable, LoadGroupDefaultTables[kEnTable]);
    if (pairs)
        pairs->SetDefaultPairs();
    MainWindowLink().UpdateControls();
}

bool IsSteelGradeRow(const TSteelGradeRecord& Row)
{
    // Zero bytes within the stated length show as nothing too.
    static const std::string kBlank(" \t\0", 3);
    return Row.GetName().find_first_not_of(kBlank) != std::string::npos;
}

std::vector<int> ListedSteelGrades(int Rows)
{
    std::vector<int> grades;
    for (int g = 1; g <= std::min(Rows, SteelGradeCount); ++g)
        if (IsSteelGradeRow(SteelGradeTable[g - 1]))
            grades.push_back(g);
    return grades;
}

void ResetNationalCodeDefaults()
{
    NationalCodeMode = NationalModeENV;
    SteelCheckCode = 0;
    SteelCodeId = 0;
    SteelCheckCountry = CountryBelgium;
    DesignCodeNumber = 1;
    DesignCodeVariant = -1;
    ConcreteStrength = 25.0;
    std::memset(SteelGradeTable, 0, sizeof(SteelGradeTable));
    std::memset(SecondSteelGradeTable, 0, sizeof(SecondSteelGradeTable));
    SetPartialFactors(1.1, 1.1, 1.25);
    std::fill(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), int16_t{1});
    for (auto& table : LoadGroupDefaultTables)
        for (auto& e : table)
            e = LastCC();
    for (auto& e : LoadGroupSpareTable)
        e = LastCC();
    for (auto& e : LoadGroupTable)
        e = LastCC();
    ReinforcementDesignDone = false;
}

void WriteSteelGradeTable(BlockFile& F) { WriteBlockChecked(F, sizeof(SteelGradeTable), SteelGradeTable); }

void ReadSteelGradeTable(BlockFile& F)
{
    TSteelGradeRecord grades[SteelGradeCount];
    ReadBlockChecked(F, sizeof(grades), grades);
    std::memcpy(SteelGradeTable, grades, sizeof(grades));
}

}  // namespace veltrik

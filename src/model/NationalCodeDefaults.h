#pragma once
// The family of design codes in force (national code mode) and the defaults each family installs: the
// load-group table, the load-group kinds, the steel grades, the partial factors of the steel checks, the
// steel-check code and the concrete design code.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/StructureTables.h"

namespace veltrik {

#pragma pack(push, 1)
struct TSteelGradeRecord {
    uint8_t Name[11];  // short string of at most 10 characters
    uint8_t Reserved11[5];
    double Fy1;  // N/mm², smaller thickness range
    double Fu1;
    double Fy2;  // larger thickness range
    double Fu2;
    std::string GetName() const { return std::string(reinterpret_cast<const char*>(Name + 1), Name[0] > 10 ? 10 : Name[0]); }
};
#pragma pack(pop)
static_assert(sizeof(TSteelGradeRecord) == 48);
static_assert(offsetof(TSteelGradeRecord, Fy1) == 16 && offsetof(TSteelGradeRecord, Fu2) == 40);

constexpr int SteelGradeCount = 5;

// Code families: 3 ENV, 4 NEN, 2 EN (a stored 1 counts as 4, 0 as 3).
constexpr uint8_t NationalModeEN = 2;
constexpr uint8_t NationalModeENV = 3;
constexpr uint8_t NationalModeNEN = 4;
// National choices of the EN family.
constexpr int32_t CountryBelgium = 1;
constexpr int32_t CountryAnnexA = 3;
constexpr int32_t CountryAnnexB = 4;
constexpr int32_t CountryNetherlands = 5;

extern uint8_t NationalCodeMode;
extern uint8_t SteelCheckCode;
extern uint8_t SteelCodeId;
extern int32_t SteelCheckCountry;
extern int16_t DesignCodeNumber;
extern int16_t DesignCodeVariant;
extern double ConcreteStrength;
extern TSteelGradeRecord SteelGradeTable[SteelGradeCount];
// Read by the section and check routines; nothing fills it, so it holds zeros.
extern TSteelGradeRecord SecondSteelGradeTable[SteelGradeCount];
extern double SteelPartialFactors[3];
extern int16_t LoadGroupKinds[LoadGroupTableSize];

// The default load-group tables of the combination codes of the load-group dialog (0 "EN 1990", 1
// "NEN 6702", ..., 12) and the spare table stored with models and preferences. The NEN family installs
// table 1, the EN family table 10 and the ENV family table 0.
constexpr int LoadGroupDefaultTableCount = 13;
extern LastCC LoadGroupDefaultTables[LoadGroupDefaultTableCount][LoadGroupTableSize];
extern LastCC LoadGroupSpareTable[LoadGroupTableSize];

void FillSteelGradeRecord(const std::string& name, TSteelGradeRecord& record, double Fy1, double Fu1, double Fy2,
                          double Fu2);
void FillLoadGroupRecord(LastCC& record, const std::string& name, double GammaUnfavourable, double GammaFavourable,
                         double ServiceFactor, double ExtraFactor, double Psi0, double Psi1, double Psi2);
// Text (group, number) of the numbered text table.
std::string LanguageText(int group, int number);

// Installs the defaults of the family in force (after making Mode the family when Apply is set). A
// country of -1 keeps SteelCheckCountry. The load-group table and kinds come from the default tables of
// the family's combination code (LoadGroupDefaultTables, DefaultLoadGroupTypes): 0 ENV, 1 NEN, 10 EN.
void ApplyNationalCodeMode(bool Apply, uint8_t Mode, int32_t Country);
// Makes Code the concrete design code and, when Variant >= 0, Variant its variant.
void SetDesignCode(int16_t Code, int16_t Variant);

// Fills the live load-group table and the default tables with the names of the current language and
// the factor rows of the code families and the building type, and resets the incompatible pairs
// (passed in: the analysis model owns them) to the default pairs.
class TDataLastengroepen;
void InitLoadGroupDefaults(int32_t buildingType, TDataLastengroepen* pairs);

// The partial factors gamma_M0, gamma_M1 and gamma_M2 that choosing steel-check code Code (with the
// national choice Country) installs in SteelPartialFactors: those of the family that code belongs to, or
// of the national choice where it has its own. False for a code whose check keeps fixed factors of its
// own or takes the settings as they stand; Factors is then left alone.
bool SteelCodePartialFactors(uint8_t Code, int32_t Country, double (&Factors)[3]);
// Installs them (nothing for a code without factors of its own).
void InstallSteelCodePartialFactors(uint8_t Code, int32_t Country);
// The factors the check of Code uses with the settings in force: gamma_M0 of the cross-section checks and
// gamma_M1 of the member checks (equal for a code with one factor). False for a code whose checks divide
// by no material factor (resistance factors or permissible stresses take their place): both are then 1.0,
// as those checks set them.
bool SteelCheckPartialFactors(uint8_t Code, double& GammaM0, double& GammaM1);

// The name of the code the load-group factors and the generated combinations follow, by its number
// (SteelCodeId): the entries 0 to 12 of the load-group dialog's list, and 14 for the NSR-10 rules; empty
// for any other number.
std::string CombinationCodeText(int32_t Id);

// Whether a row of the grade table holds a grade: a name that is not blank. A row left empty (the table
// before the preferences are read or after a reset, or a file that stored fewer grades) is none, and the
// lists of grades leave it out.
bool IsSteelGradeRow(const TSteelGradeRecord& Row);
// The numbers (from 1) of the grades among the first Rows rows of SteelGradeTable, in table order: what a
// list of grades offers. A grade keeps its number in the table and in files, whatever rows it skips.
std::vector<int> ListedSteelGrades(int Rows = SteelGradeCount);

// Back to the state at program start (tests).
void ResetNationalCodeDefaults();

// The five steel grades as one 240-byte block of the model file.
void WriteSteelGradeTable(BlockFile& F);
void ReadSteelGradeTable(BlockFile& F);

}  // namespace veltrik

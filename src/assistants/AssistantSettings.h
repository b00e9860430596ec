#pragma once
// What every structure assistant keeps while it runs: the material and drawing settings of the shared
// settings file "kvr.ini" (read when a wizard opens, written back when it closes, finished or cancelled),
// the options copied into the structure file, the project names, the remarks, and the four section slots.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

struct TMaterialSettings {
    uint8_t MaterialClass = 1; // 0 timber, 1 steel, 2 concrete, 3 other
    uint8_t Grade = 0;
    float EModul = 10000; // kN/cm²
    float AlphaT = 4;     // mantissa of the thermal expansion coefficient
    int32_t AlphaTExp = 6;
    std::array<float, 10> Spannungen{0, 0, 0, 0, 240, 1.1f, 0, 0, 0, 0};
    std::array<float, 2> Bewehrung{4, 4};
    int32_t BewehrungInt = 500;
    bool BewehrungFlag = true;
    bool DIN18800 = true;
    bool EuroCode = false;
};

struct TGraphicSettings {
    std::array<float, 6> Faktoren{1, 1, 1, 1, 1, 1};
    bool MasstabAuto = true;
};

// The options of the structure file that have no key in the settings file.
struct TStructureFileOptions {
    bool UeberRechnen = false;
    int32_t Masstab = 100;
    int32_t StdTeilung = 1;
    bool MaxWerte = false;
    bool MaxMomWerte = true;
    bool MaxVWerte = true;
    std::array<bool, 2> Ausgabe{true, true};
    bool UeMaxM = false, UeMaxN = false, UeMaxQ = false, UeMaxAlle = false;
    int32_t Th2Teilung = 0;
    bool Th2Rechnen = false;
    float FaktKnoten = 1.0f;
};

// What the section library gave for one slot of the wizard.
struct TSectionSlot {
    std::string LibraryName;
    int32_t SteelGrade = 0;
    double FabricationKind = 0;
    int32_t MaterialKind = 0;
};

struct TAssistantState {
    TMaterialSettings Material;
    TGraphicSettings Graphic;
    TStructureFileOptions Options;
    std::vector<std::string> ProjectNames;
    std::string ProjectName; // at most 100 characters
    std::string Position;    // at most 100 characters
    std::string RemarkText;  // line breaks as CR LF
    bool PrintRemarks = true;
    std::string RemarkFontName = "Arial";
    int32_t RemarkFontSize = 10;
    unsigned RemarkFontStyle = 0;
    std::array<TSectionSlot, 4> Slots;
    std::string SteelGradeList;      // at most 255 characters
    std::string FabricationKindList; // at most 255 characters
    int32_t LengthUnit = 0;
    int32_t LengthDecimals = 0;
    int32_t AngleUnit = 0;
    int32_t AngleDecimals = 0;
    uint8_t SectionPageFlag = 0;
    bool HideIntermediateNodes = false;
    int32_t AssistantResult = 0;
    // The folder the files are handed over in (with a trailing '/').
    std::string RunFolder;
};

// The state of the running assistant; ResetAssistantState puts back the values of a fresh start, which
// every run begins with.
TAssistantState& AssistantState();
void ResetAssistantState();

// "kvr.ini" in the preference folder.
std::string AssistantSettingsFile();
// Reads the settings keys into State (the defaults for what is missing). An exponent of the thermal
// expansion that is no whole number is told and ends the reading: later keys keep their start values.
void LoadAssistantSettings(const std::string& FileName, TAssistantState& State);
// Writes the settings keys back; raises EIniFileException ("Unable to write to ...") on a refused write.
void SaveAssistantSettings(const std::string& FileName, const TAssistantState& State);
// The combination and second-order options of the structure file.
void CopyStructureFileOptions(TStructureFileOptions& Options);
// Puts Name (cut to 100 characters, trimmed) first in Names unless it is empty or listed as it stands.
void AddProjectName(std::vector<std::string>& Names, std::string Name);

// The modulus of elasticity and the stresses of the material class and grade.
void SetModulusDefaults(TMaterialSettings& Material);
void SetStressDefaults(TMaterialSettings& Material);
// The modulus as the frame and truss assistants set it: concrete always by its five older grades, its
// thermal expansion left as it is.
void SetFrameModulusDefaults(TMaterialSettings& Material);

// The length in metres of one unit: 1 mm, 2 cm, 3 m, 4 in, 5 ft; false for any other unit.
bool LengthUnitFactor(int32_t LengthUnit, double& Factor);
// A length typed in the unit as metres, in single precision as the structure stores it.
float LengthInMetres(float Length, double Factor);
// The degrees of one unit: 1 degree, 2 rad, 3 grad (90 / 99.9999, as the program has always taken it);
// false for any other unit.
bool AngleUnitFactor(int32_t AngleUnit, double& Factor);

} // namespace veltrik

#pragma once
// The choices of the dialog that generates combinations, kept in the program's ini file (section
// "Generating combinations"), and the check of its number fields.

#include <cstdint>
#include <string>

#include "model/TCombinationGenerator.h"

namespace veltrik {

extern const char* const GeneratingCombinationsSection; // "Generating combinations"

struct TGenerationDialogSettings {
    int32_t Code = 0; // 0 "Eurocode 1", 1 "NEN 6702"
    bool LoadCases = true;
    bool UGT = true;
    bool GGTZC = true;
    bool GGTFC = false;
    bool GGTQP = true;
    bool UGTAC = false;
    double PsiK = 1.0;
    int32_t Tref = 50;
    double Ksi = 0.85;
    int32_t Eq = 0; // 1: (6.10a) and (6.10b)
};

TGenerationDialogSettings LoadGenerationSettings(const std::string& IniFileName);
// With the equation panel hidden "Ksi" is written 0.85 and "Eq_6_10_a_b" 0.
void SaveGenerationSettings(const std::string& IniFileName, const TGenerationDialogSettings& Settings,
                            bool EquationPanelShown);

// Which field of the dialog is wrong, and the message for it.
enum class TGenerationField { None, PsiK, Tref, Ksi };
struct TGenerationInputError {
    TGenerationField Field = TGenerationField::None;
    int Message = 0; // 128 not a whole number, 129 not a valid number
};
// Tref must be a whole number of at least 1 year, PsiK a number not below 0 and, with the equation
// panel shown, xi a number in (0, 1].
TGenerationInputError CheckGenerationInput(const std::string& PsiK, const std::string& Tref, const std::string& Ksi,
                                           bool EquationPanelShown);

// The options the generator receives from the dialog's choices.
TGenerationOptions GenerationOptionsFrom(const TGenerationDialogSettings& Settings, bool EquationPanelShown);
// The dialog offers the choice of the EN 1990 equations (and xi) under the Eurocode codes (0 and 10) only.
bool GenerationEquationsOffered();
// The options the engineer last chose in the dialog (kept in the program's ini file in the preference
// folder), as the dialog would hand them over under the code in force now: the program makes its
// combinations again by code with these. The defaults without a preference folder.
TGenerationOptions KeptGenerationOptions();

} // namespace veltrik

#pragma once
// The steel-check settings the two settings dialogs edit: the five steel grades with the default grade,
// the three material partial factors and the sway imperfection of the structure, and the sway
// imperfection phi itself. The dialogs live with the forms and install themselves here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace veltrik {

// The sway imperfection phi of the structure from its three integers, or nothing when the form's
// denominators are not all at least 1 (the value cannot be formed; the stored phi stays).
// First-edition form (ENV 1993-1-1 5.2.4.3): Count1 = nc columns per storey, Count2 = ns storeys;
//   kc = sqrt(0.5 + 1/nc) <= 1, ks = sqrt(0.2 + 1/ns) <= 1, phi = kc ks / Phi0Inverse.
// EN form (EN 1993-1-1 5.3.2 (3)): Count1 = h, the height in m, Count2 = m columns in a row;
//   alpha_h = 2 / sqrt(h) within [2/3, 1] (1 when h < 1e-5), alpha_m = sqrt(0.5 (1 + 1/m)) (1 when m < 1e-5),
//   phi = alpha_h alpha_m / Phi0Inverse.
std::optional<double> SwayImperfectionPhi(bool ENForm, int32_t Phi0Inverse, int32_t Count1, int32_t Count2);
// "1/" and 1/phi rounded to the nearest integer; "1/?" without a value.
std::string SwayPhiText(std::optional<double> Phi);
// The EN form is the one of check code 9 (EN 1993-1-1); every other code shows the first-edition form.
bool SwayImperfectionFollowsEN();

// What the dialogs store on OK.
struct TSteelGradeEntry {
    std::string Name; // cut to 10 characters on storing
    double FyThin = 0, FuThin = 0, FyThick = 0, FuThick = 0;
    bool operator==(const TSteelGradeEntry&) const = default;
};
struct TSteelGradeSettings {
    TSteelGradeEntry Grades[5];
    int16_t DefaultGrade = 1;
    double PartialFactors[3] = {};
    bool operator==(const TSteelGradeSettings&) const = default;
};
struct TSwaySettings {
    int16_t Phi0Inverse = 0;
    int16_t Count1 = 0;
    int16_t Count2 = 0;
    double Phi = 0;
    bool Apply = false;
    bool operator==(const TSwaySettings&) const = default;
};
TSteelGradeSettings CurrentSteelGradeSettings();
TSwaySettings CurrentSwaySettings();
// Store the values; the model changed, and the analysis and design results that depend on them go. Values
// as they stand change nothing: the project stays unchanged and the results stay.
void StoreSteelGradeSettings(const TSteelGradeSettings& Settings);
void StoreSwaySettings(const TSwaySettings& Settings);

// The dialogs ("Instellingen staal..." and "Struktuurfouten..."), installed by the forms: each returns the
// modal result, mrCancel (after saying so) when none is installed.
using TSteelSettingsDialogHook = std::function<int()>;
void SetSteelSettingsDialogHooks(TSteelSettingsDialogHook Grades, TSteelSettingsDialogHook Sway);
int ShowDefaultSteelGradeDialog();
int ShowStructureImperfectionDialog();

} // namespace veltrik

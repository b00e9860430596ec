#pragma once
// What each structure assistant plug-in ("<name>wiz.so") gives the exports that every plug-in shares
// (WizardExports.cpp, built into each plug-in): its names, a fresh start of its own inputs, the structure
// its list picture shows, and the run of its wizard form.

#include <QApplication>

#include <cstdint>

namespace veltrik {

class TSystem;
class TWizardForm;

// The values of a run as the program hands them over.
struct TWizardRun {
    int HideIntermediateNodes = 0;
    int Language = 0;
    const char* SteelGradeList = nullptr;
    const char* FabricationKindList = nullptr;
    int LengthUnit = 0;
    int LengthDecimals = 0;
    int AngleUnit = 0;
    int AngleDecimals = 0;
    uint8_t SectionPageFlag = 0;
    const char* RunFolder = nullptr;
    bool Full = false; // StartAss2: lists, units and section page given
};

// The texts a plug-in shows when its wizard cannot be run; each plug-in has its own.
inline constexpr const char* kStartError = "Fehler beim Laden des Assistenten";
inline constexpr const char* kShortStartError = "Unable to execute the wizzard.";

struct TWizardPlugin {
    // German, Dutch, French, English, Spanish.
    const char* Names[5] = {};
    // Puts the plug-in's inputs back to those of a freshly loaded plug-in.
    void (*ResetInputs)() = nullptr;
    // Builds the structure the plug-in list shows for this assistant.
    void (*BuildListStructure)(TSystem& System) = nullptr;
    // Shows the wizard modally for a run whose common state is set; the wizard leaves its result in the
    // assistant state.
    void (*RunForm)(const TWizardRun& Run) = nullptr;
    // What the plug-in shows when its wizard cannot be run.
    const char* StartError = kStartError;
};

// Defined once by each plug-in.
const TWizardPlugin& ThisWizardPlugin();

// The lists of a full run (StartAss2), cut to the length the program allows, into the assistant state.
void StoreRunLists(const TWizardRun& Run);

// Readies a wizard for the run: modal over the program, in the run's language, and for a full run the
// lists, the section-page flag and the units in the assistant state and on its inputs.
void PrepareWizardRun(TWizardForm& Form, const TWizardRun& Run);

// The run of a plug-in whose wizard is TForm: readied, shown modally; the result is left in the state.
template <class TForm>
void RunWizardForm(const TWizardRun& Run)
{
    TForm form(QApplication::activeWindow());
    PrepareWizardRun(form, Run);
    form.exec();
}

} // namespace veltrik

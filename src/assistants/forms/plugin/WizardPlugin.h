#pragma once
// What each structure assistant plug-in ("<name>wiz.so") gives the exports that every plug-in shares
// (WizardExports.cpp, built into each plug-in): its names, a fresh start of its own inputs, the structure
// its list picture shows, and the run of its wizard form.

#include <cstdint>

namespace veltrik {

class TSystem;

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
};

// Defined once by each plug-in.
const TWizardPlugin& ThisWizardPlugin();

// The lists of a full run (StartAss2), cut to the length the program allows, into the assistant state.
void StoreRunLists(const TWizardRun& Run);

} // namespace veltrik

#pragma once
// The section tools besides the section dialog: taking a section over from the project, the lighting
// column's pole, and drawing or changing a polygon section in the outside section tool.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/UnitTable.h"
#include "platform/ServiceSlot.h"

namespace veltrik {

class TSectie;

// Lets the user pick a section of the live project and fills Section with it; true when one was taken
// (the dialog is installed by the forms layer; without it nothing is taken).
bool AddSectionFromProject(TSectie& Section);
void SetProjectSectionDialogHook(std::function<bool(TSectie&)> Hook);

// The lighting-column dialog on Pole (none: a new pole); true, with Pole the pole made, when the user
// confirmed it. The dialog is installed by the forms layer; without it nothing is made.
bool EditLightingPoleSection(std::unique_ptr<TSectie>& Pole);
bool LightingPoleDialogInstalled();
void SetLightingPoleDialogHook(std::function<bool(std::unique_ptr<TSectie>&)> Hook);

// What the outside section tool is handed: values only.
struct TQuarvexArguments {
    int Language = 1;
    std::vector<TUnitEntry> Units;
    std::string MaterialLibrary;
    std::string SectionFolder; // with its final separator
};

// The outside section tool. No such tool comes with this build: the installed form reports it missing.
class TQuarvexTool {
public:
    enum TState { tsMissing, tsNotStartable, tsReady };
    virtual ~TQuarvexTool() = default;
    virtual TState Locate() { return tsMissing; }
    // Edits Section (none: makes a new one); afterwards Section is the result, or none when cancelled.
    virtual void Run(std::unique_ptr<TSectie>& Section, const TQuarvexArguments& Arguments) {}
};
extern TServiceSlot<TQuarvexTool> QuarvexTool;

// Opens Section (none: a new one) in the outside section tool. Afterwards Section holds the drawn
// section; it is none when the user declined or cancelled; it is untouched when the tool is missing or
// could not be started (which is reported).
void EditSectionWithQuarvex(std::unique_ptr<TSectie>& Section);

} // namespace veltrik

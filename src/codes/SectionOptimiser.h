#pragma once
// The section optimiser: for each checked bar the section that uses the bar best within a target unity
// ratio, found by re-checking trial sections on the bar's check object with its stored governing forces
// (no new analysis). A library section steps through the sections of its library group ordered by I_y; a
// parametric section ("@P@") steps one dimension.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/TFixedSectionRecord.h"

namespace veltrik {

class TSectie;
class TSektieBibliotheek;

class TCheckNorm;

// The parametric setting of one section kind.
struct TOptimisationSetting {
    bool KeepProportions = false; // kept for the dialog; the search does not read it
    double Minimum = -1;          // mm; -1 none
    double Maximum = -1;          // mm; -1 none
    double Step = 0;              // mm
    uint8_t DimensionChoice = 0;  // 1 width, 2 height, 3 web thickness, 4 flange thickness
};
// Kinds 1 to 13 (index kind - 1).
using TOptimisationSettings = std::array<TOptimisationSetting, 13>;

// Criterion: the larger of both ratios, the section ratio, the stability ratio.
enum : uint8_t { ocBoth = 0, ocSection = 1, ocStability = 2 };
// Scope: all bars, the selected, the visible.
enum : uint8_t { osAll = 1, osSelected = 2, osVisible = 3 };

// The section kind (1..13) of a shape code; 0 for a shape without one.
int SectionKindOf(int Shape);

// One bounded step: Value + Delta, kept within Lower and Upper (-1: no bound) and above 0; Free false when a
// bound stopped it.
void StepDimension(double& Value, bool& Free, double Delta, double Upper, double Lower);

// The sections of one library group, in library order.
struct TSectionFamily {
    std::string GroupName;
    std::vector<TFixedSectionRecord> Sections;
    // Parallel to Sections: a copy of each user polygon section's object (its outline, which the check
    // reads), nullptr for the others.
    std::vector<std::shared_ptr<TSectie>> Objects;
    bool Loaded = false;
};
extern TSectionFamily SectionFamily;
// Whether a single-bar search asks when it reaches the largest (smallest) section of its family: cleared
// by the question's "do not ask again" box. The preferences file has no field for them, so they hold for
// the program run.
extern bool AskAtLargestSection;
extern bool AskAtSmallestSection;
// Reads the group of the current section library file; false when the file or the group is missing.
bool LoadSectionFamily(const std::string& GroupName);
void FreeSectionFamily();

// Gives bar Bar the section. A user polygon other than the bar's own is described by its object beside the
// record: the bar also gets its own copy of the library's object, registered with the model (Library, when
// given, keeps the library read for further calls). False, the bar unchanged and text 127 shown, when the
// library does not hold that polygon. Reading a damaged library raises its error.
bool GiveBarSection(int32_t Bar, const TFixedSectionRecord& Section,
                    std::unique_ptr<TSektieBibliotheek>* Library = nullptr);

// The next larger (Up) or smaller section: by I_y within the family, or a dimension step of a parametric
// section by Setting (its properties computed again when its compute flag is set). Done false when no step
// was possible; Failed when the section's group is not the family's (text 127 shown).
void StepSection(bool Up, const TFixedSectionRecord& Current, bool& Done, TFixedSectionRecord& Next, bool& Failed,
                 const TOptimisationSetting& Setting);

// Result := A when B's I_y is smaller than A's, else B.
void KeepLargerSection(const TFixedSectionRecord& A, const TFixedSectionRecord& B, TFixedSectionRecord& Result);
void GetOptimalSection(const TCheckNorm& Check, TFixedSectionRecord& Section);

// The re-check of one bar over every ultimate combination with the forces of the results, as the member
// check run checks it (its station ratios end in the bar's result block); it raises what the check raises.
// With one installed a trial section is judged by what that check gives it, so that the section found
// holds its target when the members are checked again; without one (or without check results) a trial
// is judged on the governing forces each station kept, which miss the combinations that govern another
// section's stability. The program installs the design run's re-check at start-up.
using TOptimiserBarRecheck = std::function<void(int32_t Bar)>;
TOptimiserBarRecheck SetOptimiserBarRecheck(TOptimiserBarRecheck Recheck);

// Runs the search for every check object of BarCheckList in scope; writes the results into the bars
// (ReplaceAutomatically) or leaves them in OptimalSection. True when a bar was optimised or no search
// failed, and the user did not stop.
bool OptimiseStructure(uint8_t Criterion, uint8_t Scope, const TOptimisationSettings& Settings,
                       bool ReplaceAutomatically, bool SameSectionPerType, bool KeepEqualSections, double Target);

// Whether the optimiser takes bar Bar in Scope: steel or timber, a section it may search, equal end heights.
bool OptimiserTakesBar(int32_t Bar, uint8_t Scope);
// The bar's largest section and stability ratios over its stations as the member check left them in the
// bar's result block; a check that could not be computed counts as failed (a ratio far above 1).
void CheckedBarRatios(int32_t Bar, double& SectionMax, double& StabilityMax);

// "%.0f %" of Ratio x 100; "INF %" when that is not a finite number of at most 15 digits.
std::string RatioPercentText(double Ratio);

} // namespace veltrik

#pragma once
// The quantities of material the designed structures of a project need: steel sections (length, weight,
// surface), timber and concrete (length, volume) and reinforcing steel (length, weight per diameter).
// One collector per material walks the structures, makes each taking part the live model for a moment
// and turns its bars into table rows keyed by structure, class and section. The estimate dialog shows
// one table with its totals per class; the printed report prints them as its material summary.
//
// Material 1 steel, 2 timber, 3 concrete, 4 reinforcing steel; scope 1 every structure, 2 the structures
// whose flag (index 0 = structure 1) is set.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "report/ReportProject.h"

namespace veltrik {

// Rows of cells, the header first (six cells for steel, five for the other materials).
using TEstimateGrid = std::vector<std::vector<std::string>>;

// Density of reinforcing steel (kg/m³) and the weight of one metre of a bar of diameter D (mm) in kN.
constexpr double RebarDensity = 7850.0;
double RebarWeightPerMetre(double D);
// Length (m) of one closed stirrup of diameter StirrupD around N longitudinal-bar cages of a b × h section
// (mm) with the main bars' axis at AxisDistance from the surface and the largest bar LargestD: the bars'
// axis less half the bar and the stirrup gives the stirrup's inner line; 80 mm of hooks.
double StirrupLength(double b, double h, double AxisDistance, double LargestD, double StirrupD, int32_t N);
// Stirrups along a bar of L metres at Spacing mm: one at each end of every interval.
int32_t StirrupsAlong(double L, double Spacing);
// The label of a structure in the tables and the factor its quantities take: the name; a repeating
// structure "(3x)" times its count; a concrete slab "(width unit)" times its width.
std::string EstimateStructureLabel(const TReportStructureInfo& Info, double& Multiplier);

// The live structure's design is not complete and satisfied (then it adds nothing to an estimate):
// AnyBarFailsDesign, unless a test installed a stand-in (nullptr removes it).
void SetDesignIncompleteTest(std::function<bool()> Test);
bool IsDesignIncomplete();
// The outer surface of a bar (mm², the outer perimeter times its length) for the steel estimate: the
// bar's surface area unless a test puts a stand-in here (nullptr restores it).
void SetBarSurfaceSource(std::function<double(int32_t Bar)> Source);

// The texts that say why a structure in scope adds nothing: "%s is not counted: ..." without results, and
// with the bars whose design is missing or failed.
constexpr int kEstimateNoResultsText = 32400;
constexpr int kEstimateDesignFailsText = 32401;

// Collects the table of Material over the structures of Scope. HeaderIfEmpty: without any detail row the
// table is the header alone (with AddEmptyRow followed by one empty row); otherwise it is empty. Each
// structure collected is stored back, and the active structure is live again afterwards. LeftOut, when given,
// receives one line for each structure in scope that adds nothing because it has no results or its design
// is not complete and satisfied, so that an empty table never goes without its reason.
void CollectMaterialEstimate(int32_t Material, TEstimateGrid& Rows, int32_t Scope, const std::vector<bool>& Flags,
                             bool AddEmptyRow, bool HeaderIfEmpty, IReportProject& Project,
                             std::vector<std::string>* LeftOut = nullptr);

// The tables of the calculation report's quantity estimate over the flagged structures: as above, but a
// stirrup is as long as the section's outline, round(L · 1000 / spacing) of them, and the side bars count
// once.
void CollectQuantityEstimate(int32_t Material, TEstimateGrid& Rows, const std::vector<bool>& Flags,
                             IReportProject& Project, std::vector<std::string>* LeftOut = nullptr);

// Appends a total row per class (text 2) below the detail rows: weight or volume (text 5) and for steel
// the surface (text 6) summed, the first total row labelled with text 628. SkipEmptyRows: rows of empty
// texts count for nothing (the dialog); the printed summary passes false.
void AddEstimateTotals(TEstimateGrid& Rows, bool Steel, bool SkipEmptyRows = true);

// The table of the estimate dialog: keeps the live structure ActiveIndex, collects, restores it (also when
// the collection fails) and appends the totals. LeftOut as for CollectMaterialEstimate.
void FillMaterialEstimateGrid(int32_t ActiveIndex, int32_t Material, TEstimateGrid& Grid, int32_t Scope,
                              const std::vector<bool>& Flags, std::vector<std::string>* LeftOut = nullptr);

} // namespace veltrik

#pragma once
// Sections enlarged until the governing relative deflection holds its limit. A unit force at the point
// and in the direction of the governing displacement gives, by the unit-load method, each bar's share of
// that displacement; the bars are grouped by member group and section, and the groups that together make
// up most of the displacement get the smallest section of their library group whose second moment of
// area is large enough.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/DeflectionResize.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

class TResultatenReeks;

// The unit-load part: each bar's share of the displacement of one load series at one node.
class TOptimalisatieDoorbuiging {
public:
    // Shares sized to the bar count of LoadSeries (not owned).
    TOptimalisatieDoorbuiging(const TResultatenReeks* LoadSeries, int32_t UnitLoadNode);
    virtual ~TOptimalisatieDoorbuiging() = default;

    void SetUnitLoad(double X, double Y, double Z);
    // Runs the unit-load analysis into a results container of its own (ModelResults comes back on every
    // way out) and fills the shares; all shares stay 0 when the bars contribute nothing. False when the
    // unit-load analysis gave no series.
    bool ComputeShares();
    int32_t ShareCount() const { return static_cast<int32_t>(FShares.size()); }
    double Share(int32_t Bar) const { return FShares.at(static_cast<size_t>(Bar - 1)); }
    // ∫ M m / EI along the bar by the trapezoidal rule over its 11 stations (L/10 apart), about both axes;
    // the unit series must be set (during ComputeShares, or by a test).
    double BarDeflectionContribution(int32_t Bar) const;

private:
    const TResultatenReeks* FLoadSeries = nullptr;
    const TResultatenReeks* FUnitSeries = nullptr;
    int32_t FUnitLoadNode = 0;
    double FUnitLoad[3] = {};
    std::vector<double> FShares;
};

// Bars of one member group that share one section.
struct TGewijzigdProfiel {
    TFixedSectionRecord OldSection;
    TFixedSectionRecord NewSection;
    double Share = 0.0;
    std::vector<int32_t> Bars;
    int32_t Group = 0;
};
using TGewijzigdProfielLijst = std::vector<TGewijzigdProfiel>;

// Group name, name, compute flag, shape, grade and material kind equal; dimensions, fabrication kind and
// the four material values within 1e-10.
bool IsSameSection(const TFixedSectionRecord& A, const TFixedSectionRecord& B);

// The entries treated for shares sorted largest first: entries are added while the sum before them is
// below CoverFactor; Covered is their sum.
size_t CoveredEntryCount(const std::vector<double>& SortedShares, double CoverFactor, double& Covered);

// The smallest section whose I_y exceeds Q times the old one: from the library group of the section's
// name in LibraryFile, or for a hand-made section ("@P@") by stepping dimension Option (1 width, 2 height,
// 3 web, 4 flange; 0 none) by Step within Minimum..Maximum (-1: no bound). False, with NewSection the old
// section, when none is large enough or the section cannot be enlarged (the reason shown).
bool EnlargeSection(TGewijzigdProfiel& Entry, double Q, const std::string& LibraryFile, uint8_t Option,
                    double Step, double Maximum, double Minimum);

// The node of the unit load at X (m) along Bar: its start or end node, or a new node that splits the bar.
int32_t AddUnitLoadNode(int32_t Bar, double X, bool& Inserted);

// Reduces the displacement of combination Combination at X along Bar in Direction from CurrentDisplacement
// to AllowedDisplacement (both positive). True when some bar got a new section; the model is analysed
// again then. The undo state is cleared.
bool OptimiseForDeflection(int32_t Bar, const double Direction[3], int32_t Combination, double X,
                           double CurrentDisplacement, double AllowedDisplacement, double CoverFactor,
                           uint8_t Option, double Step, double Maximum, double Minimum,
                           const std::string& LibraryFile, int32_t SelectedOnly);

// The governing relative deflection of the serviceability combinations of kind Combination (0
// characteristic, 1 quasi-permanent) against the limit L/Limit: when it does not hold,
// OptimiseForDeflection on its bar, station and direction. False when nothing was changed.
bool OptimiseGoverningDeflection(uint8_t Combination, uint8_t Option, const std::string& LibraryFile,
                                 double Limit, double Step, double Maximum, double Minimum, bool SelectedOnly);

// The design dialogs' request: OptimiseGoverningDeflection with their mode as the hand-made option.
// True when it changed a section.
bool DeflectionResize(const TDeflectionResizeRequest& Request);

} // namespace veltrik

#pragma once
// What the analysis driver asks of the main window before and after a run: which analysis the
// combinations ask for each load group (and the combinations brought in line with it), how many load
// cases the static solution and the alternating and moving loads make, and whether the computed
// displacements are plausible for the size of the structure.

#include <cstdint>
#include <vector>

namespace veltrik {

class TCombinaties;
class TResultaten;

// The group is not left out of the analysis.
bool IsLoadGroupIncluded(int32_t Group);

// The analysis the combinations ask for load group Group (0..50): 0 one combined case, 1 alternating,
// 2 separate, 3 multimodal, 4 dynamic, 5 moving load. The mode bytes of the group in every combination
// are brought in line with the answer.
uint8_t GetLoadGroupAnalysisMode(TCombinaties& Combinations, int32_t Group);

// The number of load items of Group over every node and bar of the live structure (the self weight,
// group 0, counts one per bar).
int64_t LoadItemCount(int32_t Group);

// The load cases of the static solution; LoadedGroups is the number of included groups that carry load.
int32_t CountAnalysedLoadGroups(TCombinaties& Combinations, int32_t& LoadedGroups);

// The variants the alternating groups (2^n for n items; two for a group of mode 3 when combinations
// exist) and the moving loads (one per position) make, summed in 64 bits; -1 when a group has more
// than 31 items. MovingLoads tells whether moving loads take part. The driver takes -1 or a total
// above 2^31 - 1 as too many.
int64_t CountAlternatingLoadCases(TCombinaties& Combinations, bool& MovingLoads);

// The eigenmode runs the combinations ask for before the ordinary analysis, in load-group order: one
// multimodal run for all groups, for the first group the combinations use multimodally (and no run after
// it), and one dynamic run per group used dynamically. Every group's mode bytes are brought in line.
struct TEigenmodeRun {
    int32_t Group = -1; // -1: all groups (the multimodal run)
    bool Multimodal = false;
};
std::vector<TEigenmodeRun> PlanEigenmodeRuns(TCombinaties& Combinations);
// The modal damping per mode (fractions) is lengthened to Eigenvectors entries, the new ones Damping (a
// fraction); the entries held keep their values.
void LengthenModalDamping(std::vector<double>& Ratios, int32_t Eigenvectors, double Damping);

// The largest translation of any node in the result series that count (the limit-state envelopes when
// there are any, else the load-group and combination series), and the largest extent of the structure
// along x, y or z. A displacement beyond the extent means a mechanism or a wrong unit.
double LargestDisplacement(const TResultaten& Results);
double StructureExtent();
bool DisplacementsPlausible(const TResultaten& Results);

} // namespace veltrik

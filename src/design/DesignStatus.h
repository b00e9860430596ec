#pragma once
// Whether the live structure passes its design after a design run: the verdict of the design dialogs,
// the structure window's summary and the report pages.

#include <cstdint>
#include <string>

namespace veltrik {

// A bar passes when analysis results are present, it has a section and
// - concrete: the reinforcement run has completed and the bar has a solution at every station;
// - steel or timber: the member checks have completed, every station ratio was computed, at least one
//   check applied, and the largest section or stability ratio is strictly below 1.0.
// Every other bar fails. Bar numbers outside the table fail too.
bool BarPassesDesign(int32_t Bar);
// True without analysis results, or when some bar fails; false for a structure without bars.
bool AnyBarFailsDesign();
// The numbers of the failing bars, ", " between them; empty when AnyBarFailsDesign is false.
void ListFailingBars(std::string& Text);

} // namespace veltrik

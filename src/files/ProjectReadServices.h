#pragma once
// What reading a project asks of the layers above the files: the re-analysis of old projects that carry
// results, the design runs that bring member checks and reinforcement up to date after a read, and the
// deflection bar groups. The analysis and design runs are only asked for when a structure was read with
// results.

namespace veltrik {

class TProjectReadProgress;

// A linear static analysis of the live structure without its dialog, its status hidden. The analysis
// driver lives above this layer and installs itself; without it nothing runs.
void RunAnalysisAfterRead(TProjectReadProgress& Progress);
void SetAnalysisAfterReadHook(void (*Hook)());
// Recomputes the deflection bar groups of the active structure.
void RecalculateDeflectionGroups();
// The design runs after a read, their progress in the reading dialog.
void CalculateSteelAndTimber(TProjectReadProgress& Progress);
void CalculateReinforcement(TProjectReadProgress& Progress);
// Whether the combinations of the live structure have valid ultimate factors.
bool CombinationsUltimateFactorsValid();

} // namespace veltrik

#pragma once
// The life of the structure model's global objects: the live model, its undo copy and the settings,
// created in that order before the main window exists and freed in the same order when the program ends.

namespace veltrik {

// Creates AnalyseModel, UndoAnalyseModel, Instellingen and CurrentCombinaties (in this order) when they do
// not exist yet.
void InitializeStructureModel();
// Frees AnalyseModel, UndoAnalyseModel, Instellingen and CurrentCombinaties, in this order.
void FinalizeStructureModel();
// Back to the state after start-up: empty tables, no undo snapshot, fresh global objects (tests).
void ResetStructureModel();

} // namespace veltrik

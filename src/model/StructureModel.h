#pragma once
// The life of the structure model's global objects: the live model, its undo copy and the settings,
// created in that order before the main window exists and freed in the same order when the program ends.

namespace veltrik {

// Creates AnalyseModel, UndoAnalyseModel and Instellingen (in this order) when they do not exist yet.
void InitializeStructureModel();
// Frees AnalyseModel, UndoAnalyseModel and Instellingen, in this order.
void FinalizeStructureModel();
// Back to the state after start-up: empty tables, no undo snapshot, fresh global objects (tests).
void ResetStructureModel();

} // namespace veltrik

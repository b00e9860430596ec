#pragma once
// Installs every dialog and window that the lower layers open through their hooks (units, steel settings,
// input dialogs, design runs, plot choice, check dialogs, buckling lengths, save questions, read progress).
// The program does this once at start-up; a test that drives the whole program does the same.

namespace veltrik {

void InstallProgramDialogs();

} // namespace veltrik

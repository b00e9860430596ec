#pragma once
// The project file: every structure of the project (its model block, name, window block and settings
// block) followed by the project's print settings, in one binary container. The save and open commands,
// the swap file and the restart file all hold it.

#include <cstdint>

namespace veltrik {

class BlockFile;

// The container version written.
constexpr int32_t ProjectContainerVersion = 107;

// Writes the whole project at the current position of F (open for writing). A failed write raises
// EInOutError.
void WriteProjectContainer(BlockFile& F, bool WithResults);
// Reads a project into the live model, which the caller has reduced to one empty structure. A failure
// raises EInOutError (or the model block's own error), after the progress window was closed.
void ReadProjectContainer(BlockFile& F, bool NoRecalculation, bool PreviewOnly);
bool WriteProjectPrintBlock(BlockFile& F);
bool ReadProjectPrintBlock(BlockFile& F, int32_t ContainerVersion);

} // namespace veltrik

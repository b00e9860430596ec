#pragma once
// The actions of a structure window that the main window's palettes and view buttons start (the
// selection arrow, drawing bars, loads, the design runs, 2D, 3D and rendered view). The structure
// window's editing is not in this build yet: each action reports so and does nothing else.

#include <string>

namespace veltrik {

class TStructureW;

void ExecuteStructureAction(TStructureW* Window, const std::string& Action);

} // namespace veltrik

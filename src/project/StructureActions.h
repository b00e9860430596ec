#pragma once
// The actions of a structure window that the main window's palettes and view buttons start (the
// selection arrow, drawing bars, loads, the design runs, 2D, 3D and rendered view). The forms layer
// installs the actions by name; an action not installed (tests, runs without windows) reports that it is
// missing and does nothing else.

#include <functional>
#include <string>

namespace veltrik {

class TStructureW;

using TStructureAction = std::function<void(TStructureW* Window)>;
// Installs Handler for the action of that name (an empty handler removes it).
void SetStructureActionHandler(const std::string& Action, TStructureAction Handler);
void ExecuteStructureAction(TStructureW* Window, const std::string& Action);

} // namespace veltrik

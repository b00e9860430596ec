#pragma once
// The model checks that run before every analysis (bars without a section or a material, bars and nodes
// that are too short, too few supports) and the check of the time signals of dynamic load groups. Both
// come with the design calculation run; until then every model passes them, and the calculation core's
// own checks still refuse a model it cannot solve.

namespace veltrik {

// False stops the run; with ShowDialogs false the checks' dialogs stay closed.
bool RunPreCalculationChecks(bool ShowDialogs);
// False after naming the used signal load groups whose value tables cannot drive a time integration.
bool CheckSignalLoadGroups();

} // namespace veltrik

#pragma once
// F1 is never silent: a window that does not answer the help key itself opens its own page of the help
// (the topic of its name; a window without one opens the top of the contents), in the chosen language.
// The key first goes where it always went, to the focused control, its parents and the window with its own
// handlers; only when none of them took it does the window's page open.

namespace veltrik {

// Installs the application-wide filter (once).
void InstallHelpKeyFallback();
void RemoveHelpKeyFallback();

} // namespace veltrik

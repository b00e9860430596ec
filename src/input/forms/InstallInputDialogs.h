#pragma once
// Installs the openers through which the menu commands reach the design-type and graph-definition
// dialogs.

namespace veltrik {

void InstallInputDialogs();

} // namespace veltrik

#pragma once
// The load tools of the structure window's palette: "PaletLastPunt" (node point load),
// "PaletLastPuntOpLijn" (bar point load), "PaletLastLijn" (global line load) and "PaletLastLijnLokaal"
// (local line load). Each opens its dialog when no combination is shown, a load group is current and a
// node or bar carries the load flag, then brings the main window's controls in line.

#include <string>

namespace veltrik {

// True when Action is one of the four (whether or not its dialog could open).
bool RunLoadPaletteAction(const std::string& Action);

} // namespace veltrik

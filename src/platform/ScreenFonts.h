#pragma once
// The system's list of screen fonts, numbered from 0. The program's start-up installs the list of the
// window system; tests install their own.

#include <string>
#include <vector>

namespace veltrik {

const std::vector<std::string>& ScreenFonts();
void SetScreenFonts(std::vector<std::string> names);

} // namespace veltrik

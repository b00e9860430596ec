#pragma once
// Repaints the structure window of every structure of the project.

namespace veltrik {

void RepaintAllWindows();

} // namespace veltrik

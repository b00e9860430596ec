#pragma once
// The font command of the views: the font dialog, and on OK every structure window repainted.

namespace veltrik {

void ShowFontDialog();

} // namespace veltrik

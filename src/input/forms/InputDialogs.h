#pragma once
// Installs the model-input dialogs into the commands of the lower layers that open them (grid, drawing
// depth, perspective, display data, timber settings, the number prompt and the section taken from the
// project), and feeds the free screen area from a Qt screen.

class QScreen;

namespace veltrik {

void InstallInputDialogs();
// The free screen area of Screen (the primary screen when none): the task bar is what the window
// system keeps off the available geometry.
void ScreenAreaBesideTaskBar(QScreen* Screen, int& Left, int& Top, int& Width, int& Height);

} // namespace veltrik
